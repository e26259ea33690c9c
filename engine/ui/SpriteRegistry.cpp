/*
 * Built-in shapes take precedence both when a name is defined and when it is resolved, so the two
 * always agree.
 */
#include "engine/ui/SpriteRegistry.h"

#include "engine/scene3d/ModelLibrary.h"

namespace engine {

SpriteRegistry::Resolved SpriteRegistry::resolve(std::string_view sprite) const {
    Resolved r;
    if (const auto shape = builtInShape(sprite)) {
        r.kind = Resolved::Kind::Shape;
        r.shape = *shape;
    } else if (const auto it = pictures_.find(sprite); it != pictures_.end()) {
        r.kind = Resolved::Kind::Model;
        r.picture = &it->second;
    }
    return r;
}

SpriteRegistry::Outcome SpriteRegistry::define(std::string sprite, ModelPicture picture) {
    if (builtInShape(sprite)) return Outcome::ShapeName;
    if (!ModelLibrary::instance().find(picture.model)) return Outcome::UnknownModel;
    // The picture is copied here, not moved, because it is still needed below for the comparison
    // and the replacement.
    auto [it, added] = pictures_.try_emplace(std::move(sprite), picture);
    if (!added) {
        if (it->second == picture) return Outcome::Unchanged;
        it->second = std::move(picture);
    }
    // Reached only after a real addition or change.
    ++revision_;
    return Outcome::Defined;
}

}  // namespace engine
