/*
 * Publishes the terrain detail values under text names; the class only stores them, so a new value
 * matters once something reads it.
 */
#include "game/flow/TerrainSettings.h"

namespace game {

void TerrainSettings::reflect(engine::TypeBuilder<TerrainSettings>& b) {
    b.field("heightmapPixelError", &TerrainSettings::heightmapPixelError)
        .field("treeDistance", &TerrainSettings::treeDistance)
        .field("treeBillboardDistance", &TerrainSettings::treeBillboardDistance)
        .field("drawTreesAndFoliage", &TerrainSettings::drawTreesAndFoliage)
        .field("drawInstanced", &TerrainSettings::drawInstanced);
}

}  // namespace game
