/*
 * Builds the objects of a stored scene spec, with no parent above its roots.
 */
#include "engine/content/JsonPreparedScene.h"

#include "engine/content/TreeBuilder.h"

namespace engine {

void JsonPreparedScene::build(Scene& scene) const {
    TreeBuilder builder(scene, nullptr);
    builder.addScene(spec_);
    builder.finish();
}

}  // namespace engine
