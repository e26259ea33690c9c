/*
 * Passes the entries to the run-wide SpriteRegistry in list order. A refused entry is only logged
 * and the loop goes on, so one bad name does not cost the scene its other pictures.
 */
#include "engine/ui/SpriteCatalog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

void SpriteCatalog::awake() {
    SpriteRegistry& sprites = Runtime::current().service<SpriteRegistry>();
    for (const Entry& e : models) {
        // If two entries share a name but differ in picture, the later one replaces the earlier.
        switch (sprites.define(e.sprite, ModelPicture{e.model, e.color, e.yaw})) {
            case SpriteRegistry::Outcome::Defined:
            // Unchanged is normal when a scene is loaded again, so it stays silent.
            case SpriteRegistry::Outcome::Unchanged: break;
            case SpriteRegistry::Outcome::ShapeName:
                log::warn("'{}' names a picture '{}', which is a built-in shape's name; the shape stays",
                          gameObject()->path(), e.sprite);
                break;
            case SpriteRegistry::Outcome::UnknownModel:
                log::warn("'{}' shows model '{}' as picture '{}', but the model library does not have it",
                          gameObject()->path(), e.model, e.sprite);
                break;
        }
    }
}

void SpriteCatalog::reflect(TypeBuilder<SpriteCatalog>& b) { b.field("models", &SpriteCatalog::models); }

}  // namespace engine
