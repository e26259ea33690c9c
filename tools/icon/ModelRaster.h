#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/MeshData.h"
#include "engine/render/ViewSetup.h"
#include "engine/scene3d/Model.h"

namespace icon {

// Draws a model of the engine's catalogue into a square RGBA picture on the CPU, with
// the camera and the lighting of the game's own model pictures, so the desktop icon
// can be made where there is no display and no GPU (a packaging machine). Each pixel
// averages `samples` x `samples` points, which smooths the edges as the game's
// multisampling does. Surface patterns are not drawn: an icon is too small for them.
class ModelRaster {
public:
    struct Light {
        glm::vec3 sunDirection;  // where the light travels, normalised
        glm::vec3 sunColor;
        glm::vec3 ambientSky;
        glm::vec3 ambientGround;
    };

    ModelRaster(int pixels, int samples, Light light);

    // Draws the model over what is there (the picture starts transparent).
    void draw(const engine::Model& model, const engine::ViewSetup& view);
    // Rows from the top, four bytes a pixel, straight (not premultiplied) alpha.
    std::vector<uint8_t> rgba() const;

private:
    struct Corner {
        glm::vec3 screen;  // x, y in fine pixels from the top left; z the depth, -1..1
        float inverseW;
        glm::vec3 world, normal;
    };
    void triangle(const Corner& a, const Corner& b, const Corner& c, glm::vec3 faceNormal, glm::vec3 eye,
                  glm::vec3 color, glm::vec3 emission);
    glm::vec3 shade(glm::vec3 normal, glm::vec3 color, glm::vec3 emission) const;

    int pixels_, samples_, fine_;
    Light light_;
    std::vector<glm::vec3> color_;  // of each fine pixel
    std::vector<float> coverage_;
    std::vector<float> depth_;
    std::vector<engine::MeshData> meshes_;  // by PrimitiveKind
};

}  // namespace icon
