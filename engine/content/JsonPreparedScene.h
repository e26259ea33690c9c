#pragma once

#include "engine/content/SceneSpec.h"
#include "engine/core/ContentLoader.h"

namespace engine {

// A scene file read and checked off the main thread; building it makes the objects.
class JsonPreparedScene : public PreparedScene {
public:
    explicit JsonPreparedScene(SceneSpec spec) : spec_(std::move(spec)) {}
    void build(Scene& scene) const override;
    const SceneSpec& spec() const { return spec_; }

private:
    SceneSpec spec_;
};

}  // namespace engine
