/*
 * Builds a sign's letters out of box objects on waking, one box per run of cells from the block
 * font, under a single child object. The fields are read at that moment, so changing them later
 * leaves the existing boxes as they were.
 */
#include "engine/scene3d/BlockText.h"

#include "engine/core/GameObject.h"
#include "engine/scene3d/BlockFont.h"
#include "engine/scene3d/MeshRenderer.h"

namespace engine {

void BlockText::awake() {
    GameObject* self = gameObject();
    if (!self || self->find(kLettersName)) return;
    GameObject* letters = GameObject::create(kLettersName, self);
    const float half = 0.5f * static_cast<float>(blockfont::width(text));
    // Rows 0 to 4 have their middle at row 2, so row 0 lies two cells above the origin.
    const float middleRow = 0.5f * static_cast<float>(blockfont::kGlyphHeight - 1);
    int n = 0;
    for (const blockfont::Run& run : blockfont::runs(text)) {
        GameObject* block = GameObject::create("Block " + std::to_string(n++), letters);
        // For "AB" half is 3.5; a run at column 4 of length 3 has its centre at 5.5 and lands at x
        // = -2 cells.
        const float centre = static_cast<float>(run.column) + 0.5f * static_cast<float>(run.length);
        // Seen from +Z, the reader's right is -X.
        block->transform().setLocalPosition(
            {-(centre - half) * cellSize, (middleRow - static_cast<float>(run.row)) * cellSize, 0.0f});
        block->transform().setLocalScale({static_cast<float>(run.length) * cellSize, cellSize, depth});
        auto* mesh = block->addComponent<MeshRenderer>();
        mesh->primitive = PrimitiveKind::Box;
        mesh->color = color;
        mesh->emission = emission;
        mesh->castShadows = false;
    }
}

void BlockText::reflect(TypeBuilder<BlockText>& b) {
    b.field("text", &BlockText::text)
        .field("cellSize", &BlockText::cellSize)
        .field("depth", &BlockText::depth)
        .field("color", &BlockText::color)
        .field("emission", &BlockText::emission);
}

}  // namespace engine
