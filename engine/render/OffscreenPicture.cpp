/*
 * Owns a framebuffer with a colour texture and a depth-stencil buffer, and copies its picture to
 * the window. The constructor only makes the GL names; storage comes with the first begin, and
 * again when the size changes. Draw between begin and stretchTo, which reads whatever the last
 * begin's size holds.
 */
#include "engine/render/OffscreenPicture.h"

#include <stdexcept>

#include <GL/glew.h>

namespace engine {

OffscreenPicture::OffscreenPicture() {
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glGenRenderbuffers(1, &depth_);
}

OffscreenPicture::~OffscreenPicture() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &color_);
    glDeleteFramebuffers(1, &fbo_);
}

// Gives the existing names new storage, so the id from colorTexture stays the same across sizes.
void OffscreenPicture::resize(glm::ivec2 size) {
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The edge filter reads between texels on purpose: bilinear taps blend two at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, a filter tap past the border would blend in texels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Forgetting the size makes the next begin try again instead of taking the broken target
        // as ready.
        size_ = {0, 0};
        throw std::runtime_error("the offscreen framebuffer is incomplete");
    }
}

void OffscreenPicture::begin(glm::ivec2 size, const float clear[3]) {
    if (size != size_) resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size.x, size.y);
    // Clears obey the scissor box and the depth mask, so a leftover state from an earlier pass
    // would leave part of the old picture or depth.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear[0], clear[1], clear[2], 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void OffscreenPicture::stretchTo(glm::ivec2 window) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit is cut by the scissor box too.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
