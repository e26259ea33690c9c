#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/ui/ModelPicture.h"

namespace engine {

class SceneRenderer;
class SpriteRegistry;
struct Model;

// The textures of the model pictures a SpriteRegistry names: each model rendered once,
// lit, on a transparent background, into a square texture with mipmaps (so a small
// picture is smooth), straight after the registry gains or changes it. A frame with
// nothing new costs a comparison of one number. The colours are premultiplied by
// their opacity. Needs a current GL 3.3 context for its whole life.
class SpriteTextures {
public:
    static constexpr int kPixels = 256;

    SpriteTextures();
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Renders the pictures new or changed since the last call with `renderer`'s
    // meshes and shaders, and lets go of the ones the registry no longer names.
    // Leaves the framebuffer and viewport as it found them.
    void update(const SpriteRegistry& registry, SceneRenderer& renderer);

    // The GL texture of a model picture; 0 for any other name.
    unsigned texture(std::string_view sprite) const;
    size_t count() const { return textures_.size(); }

private:
    struct Entry {
        ModelPicture picture;
        unsigned texture = 0;
    };

    void render(const Model& model, const ModelPicture& picture, unsigned texture, SceneRenderer& renderer);

    std::map<std::string, Entry, std::less<>> textures_;
    const SpriteRegistry* registry_ = nullptr;
    uint64_t revision_ = 0;
    int samples_ = 0;
    unsigned drawFbo_ = 0, colour_ = 0, depth_ = 0, resolveFbo_ = 0;
    std::vector<DrawItem> items_;
    std::vector<uint32_t> all_;
};

}  // namespace engine
