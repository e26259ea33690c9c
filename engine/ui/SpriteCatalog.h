#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// Names pictures of models for the UI: once woken, every Image whose sprite is one of
// `models` shows that model, for the rest of the run. A scene carries one wherever its
// content names such pictures; loading it again changes nothing.
class SpriteCatalog : public Component {
public:
    struct Entry {
        std::string sprite;
        std::string model;
        Color color{1.0f};  // the paint of its painted parts; white keeps the model's own
        float yaw = 0.0f;   // degrees turned from the usual three-quarter view

        static void reflect(RecordBuilder<Entry>& r) {
            r.field("sprite", &Entry::sprite)
                .field("model", &Entry::model)
                .field("color", &Entry::color)
                .field("yaw", &Entry::yaw);
        }
    };

    std::vector<Entry> models;

    void awake() override;

    static void reflect(TypeBuilder<SpriteCatalog>& b);
};

}  // namespace engine
