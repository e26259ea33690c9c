#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// A sign's lettering in the world: `text` in block letters (see BlockFont), centred on
// this object and read from its +Z side, `cellSize` metres a block and `depth` thick, in
// `color` with `emission` added. It adds the blocks when it wakes, as boxes under one
// child named "Letters"; an object that already has that child (a copy of a sign) keeps
// the blocks it has.
class BlockText : public Component {
public:
    std::string text;
    float cellSize = 0.1f;
    float depth = 0.05f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};

    static constexpr const char* kLettersName = "Letters";

    void awake() override;

    static void reflect(TypeBuilder<BlockText>& b);
};

}  // namespace engine
