#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/MeshData.h"

namespace engine {

// A mesh on the GPU, drawn instanced: vertices at attributes 0-2, InstanceData at
// 3-12 from an instance buffer chosen per draw. Needs a current GL context.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws `count` instances read from `instanceBuffer` starting at `firstInstance`.
    void drawInstanced(unsigned instanceBuffer, size_t firstInstance, size_t count) const;

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    int32_t indexCount_ = 0;
};

}  // namespace engine
