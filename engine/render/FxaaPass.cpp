#include "engine/render/FxaaPass.h"

#include <GL/glew.h>

#include "engine/render/OffscreenPicture.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {

const char* const kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The light form of FXAA. The four diagonal neighbours, read as they are (a software
// renderer filters texture reads slowly), tell an edge from a flat area and give the
// edge's direction; two filtered taps along the edge blend the pixel. The full form's
// two wider taps, which smooth long shallow edges a little further, would cost as much
// again on a software renderer, where this pass already adds some 15 % to a frame.
const char* const kFxaaFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uColor;
uniform vec2 uTexel;
out vec4 fragColor;

const float kEdgeMin = 1.0 / 24.0;    // a contrast below this is no edge
const float kEdgeShare = 1.0 / 8.0;   // nor is one below this share of the brightest
const float kReduceMul = 1.0 / 8.0;
const float kReduceMin = 1.0 / 128.0;
const float kSpanMax = 8.0;

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 m = texelFetch(uColor, p, 0).rgb;
    // The diagonal neighbours: below left and right, above left and right.
    float lBL = luma(texelFetch(uColor, p + ivec2(-1, -1), 0).rgb);
    float lBR = luma(texelFetch(uColor, p + ivec2(1, -1), 0).rgb);
    float lTL = luma(texelFetch(uColor, p + ivec2(-1, 1), 0).rgb);
    float lTR = luma(texelFetch(uColor, p + ivec2(1, 1), 0).rgb);
    float lM = luma(m);
    float lo = min(lM, min(min(lBL, lBR), min(lTL, lTR)));
    float hi = max(lM, max(max(lBL, lBR), max(lTL, lTR)));
    // A graphics card skips the rest here; a software renderer runs it anyway.
    if (hi - lo < max(kEdgeMin, hi * kEdgeShare)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    // At right angles to the brightness gradient: along the edge.
    vec2 dir = vec2((lTL + lTR) - (lBL + lBR), (lBL + lTL) - (lBR + lTR));
    float reduce = max((lBL + lBR + lTL + lTR) * 0.25 * kReduceMul, kReduceMin);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-kSpanMax), vec2(kSpanMax)) * uTexel;
    vec3 near = 0.5 * (texture(uColor, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                       texture(uColor, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
    fragColor = vec4(near, 1.0);
}
)";

}  // namespace

FxaaPass::FxaaPass() {
    filter_ = std::make_unique<ShaderProgram>("fxaa", kFullScreenVertex, kFxaaFragment);
    glGenVertexArrays(1, &vao_);
}

FxaaPass::~FxaaPass() { glDeleteVertexArrays(1, &vao_); }

void FxaaPass::resolve(const OffscreenPicture& picture) {
    const glm::ivec2 size = picture.size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    filter_->use();
    filter_->set("uColor", 0);
    filter_->set("uTexel", glm::vec2(1.0f / float(size.x), 1.0f / float(size.y)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.colorTexture());
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
