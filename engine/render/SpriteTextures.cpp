/*
 * Keeps one GL texture per model picture in step with a sprite registry. An update compares the
 * registry's revision, drops textures whose names are gone, then draws the new and changed
 * pictures through the shared scene renderer. Each is drawn into one multisampled framebuffer that
 * they all reuse, then resolved into its own texture and given mipmaps. If that framebuffer cannot
 * be made, drawFbo_ stays 0 and lookups return 0.
 */
#include "engine/render/SpriteTextures.h"

#include <algorithm>
#include <numeric>

#include <GL/glew.h>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/ModelPartItem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ThumbnailCamera.h"
#include "engine/scene3d/ModelLibrary.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

namespace {

// A studio light: from above, over the camera's left shoulder, with a bright sky and a
// darker floor so every side of the model reads.
SceneLighting studio() {
    SceneLighting l;
    // The direction is the way the light travels, hence the negative y for light from above.
    l.sunDirection = glm::normalize(glm::vec3(0.55f, -0.75f, -0.35f));
    l.sunColor = glm::vec3(0.8f);
    l.ambientSky = glm::vec3(0.5f);
    l.ambientGround = glm::vec3(0.28f);
    return l;
}

// Allocates storage without contents and leaves the texture bound. The minifying filter reads
// mipmaps, so the texture is incomplete until render() has generated them.
unsigned newTexture() {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SpriteTextures::kPixels, SpriteTextures::kPixels, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace

SpriteTextures::SpriteTextures() {
    // Smooth edges straight from the drawing where the driver can; otherwise the
    // mipmaps alone soften the picture when it is shown smaller.
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::min(4, int(most));
    glGenFramebuffers(1, &drawFbo_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, kPixels, kPixels);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, kPixels, kPixels);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Completeness can only be judged once both attachments are in place. On failure the zeroed
    // drawFbo_ is the flag update() and the destructor test.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::warn("model pictures cannot be drawn on this OpenGL driver; they stay blank");
        glDeleteFramebuffers(1, &drawFbo_);
        drawFbo_ = 0;
    }
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

SpriteTextures::~SpriteTextures() {
    for (auto& [name, e] : textures_) glDeleteTextures(1, &e.texture);
    glDeleteFramebuffers(1, &resolveFbo_);
    if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &colour_);
}

unsigned SpriteTextures::texture(std::string_view sprite) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto it = textures_.find(sprite);
    return it == textures_.end() ? 0u : it->second.texture;
}

void SpriteTextures::update(const SpriteRegistry& registry, SceneRenderer& renderer) {
    // The address is compared too, since two registries could share a revision number.
    if (&registry == registry_ && registry.revision() == revision_) return;
    registry_ = &registry;
    revision_ = registry.revision();
    if (!drawFbo_) return;
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (registry.pictures().count(it->first)) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = textures_.erase(it);
    }
    // Drawing pictures binds other framebuffers, so the caller's binding and viewport are noted
    // here and put back after the loop.
    GLint framebuffer = 0, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (const auto& [name, picture] : registry.pictures()) {
        auto [it, added] = textures_.try_emplace(name);
        Entry& e = it->second;
        // A new entry is drawn even if its picture equals a default one, because it has no texture
        // yet.
        if (!added && e.picture == picture) continue;
        const Model* model = ModelLibrary::instance().find(picture.model);
        if (!model) continue;  // the registry names only models the library has
        // A changed picture is redrawn into the texture it already has, so its GL name stays the
        // same.
        if (!e.texture) e.texture = newTexture();
        e.picture = picture;
        render(*model, picture, e.texture, renderer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void SpriteTextures::render(const Model& model, const ModelPicture& picture, unsigned texture,
                            SceneRenderer& renderer) {
    DrawItem base;
    base.color = picture.paint;
    base.castShadows = false;
    // The same rule as a mesh renderer's: white keeps the model's own paint.
    const bool repaint = picture.paint.r < 1.0f || picture.paint.g < 1.0f || picture.paint.b < 1.0f;
    items_.clear();
    for (const ModelPart& p : model.parts) {
        items_.push_back(modelPartItem(base, p, modelPartMatrix(p), repaint, glm::vec2(1.0f)));
    }
    // Lists every index from 0 up as visible, so no part is culled.
    all_.resize(items_.size());
    std::iota(all_.begin(), all_.end(), 0u);
    const ViewSetup view = ThumbnailCamera::frame(model.boundsMin, model.boundsMax, picture.yaw, kPixels);

    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    // glClear obeys the scissor box and colour mask, so settings left by earlier drawing could
    // keep parts of the previous picture.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.drawView(view, studio(), items_, all_, {});

    // A multisampled renderbuffer cannot be sampled as a texture, so the blit resolves it into
    // one. An edge pixel with two of four samples covered by opaque 0.8 averages to 0.4 with alpha
    // 0.5. Source and target sizes must match for such a resolve.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBlitFramebuffer(0, 0, kPixels, kPixels, 0, 0, kPixels, kPixels, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Detaching matters because a texture still attached to an unbound framebuffer would keep its
    // storage after being deleted.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The blit fills only level 0, so the smaller levels must be rebuilt after each drawing.
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
