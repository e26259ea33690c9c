/*
 * Uploads a mesh once into static buffers and then draws it any number of times with per-instance
 * data from a buffer the caller names. The constructor records the vertex layout and index buffer
 * in a vertex array and enables the instance attributes without giving them a source.
 * drawInstanced supplies that source for each batch just before drawing. Both unbind the vertex
 * array at the end, so later GL calls do not alter it by accident.
 */
#include "engine/render/GpuMesh.h"

#include <GL/glew.h>

#include "engine/render/InstanceData.h"

namespace engine {

GpuMesh::GpuMesh(const MeshData& data) : indexCount_(static_cast<int32_t>(data.indices.size())) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so this has to happen while vao_ is
    // bound. The vertex buffer is instead captured by each glVertexAttribPointer call below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    for (GLuint a = 3; a <= 12; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 advances these attributes once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::drawInstanced(unsigned instanceBuffer, size_t firstInstance, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // GL 3.3 has no base instance, so the instance attributes point at the batch instead.
    const size_t base = firstInstance * sizeof(InstanceData);
    const GLsizei stride = sizeof(InstanceData);
    auto at = [base](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    for (GLuint col = 0; col < 4; ++col) {
        // A shader's mat4 input takes four consecutive locations, one per column of 16 bytes. The
        // pointer argument is really a byte offset into the bound instance buffer.
        glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, world) + col * 16));
    }
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, emission)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, uv)));
    for (GLuint col = 0; col < 3; ++col) {
        // The normal matrix is packed as three columns of 12 bytes without padding, at locations
        // 10 to 12.
        glVertexAttribPointer(10 + col, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, normal) + col * 12));
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, GLsizei(count));
    glBindVertexArray(0);
}

}  // namespace engine
