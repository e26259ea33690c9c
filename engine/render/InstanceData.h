#pragma once

namespace engine {

// What the GPU gets per drawn item: world matrix, colour, emission (rgb, pattern id
// in w), texture scale and offset, and the normal matrix (columns), all floats.
struct InstanceData {
    float world[16];
    float color[4];
    float emission[4];
    float uv[4];
    float normal[9];
};

}  // namespace engine
