#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"
#include "engine/ui/TextRun.h"

namespace engine {

// A label. `text` holds the markup as written (what scenarios compare); `runs()` is
// what the renderer draws.
class Text : public Component {
public:
    enum class Alignment : int32_t {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    std::string text;
    Color color{0.196f, 0.196f, 0.196f, 1.0f};
    int32_t fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;
    bool bold = false;

    void setText(std::string value) { text = std::move(value); }

    // The label split into styled runs: markup resolved when richText is on, otherwise
    // the whole text (tags included) in the label's own style.
    std::vector<TextRun> runs() const;
    TextStyle baseStyle() const;

    static void reflect(TypeBuilder<Text>& b);
};

template <>
struct EnumNames<Text::Alignment> {
    static std::vector<std::string> names() {
        return {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    }
};

}  // namespace engine
