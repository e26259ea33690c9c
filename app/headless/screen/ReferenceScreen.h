#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/ads/AdKinds.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace frontend {

// The 1280×720 screen the layout expectations measure on: the UI canvases with their
// scalers applied and the drawn ads, both from the functions the window draws with.
// Boxes are pixels with the origin at the top-left corner.
class ReferenceScreen {
public:
    struct Box {
        glm::vec2 min{0.0f}, max{0.0f};

        bool within(const Box& outer) const;
        // Shares some area (touching edges do not count).
        bool overlaps(const Box& other) const;
        // "x 10 y 20 w 300 h 40"
        std::string describe() const;
    };

    explicit ReferenceScreen(engine::Runtime& rt);

    // The object's rectangle; none when it is not drawn on a screen canvas now.
    std::optional<Box> element(const engine::GameObject& object) const;
    // The banners or medium rectangles of that network drawn now.
    static std::vector<Box> ads(engine::AdFormat format, engine::AdNetwork network);

private:
    engine::Runtime& rt_;
};

}  // namespace frontend
