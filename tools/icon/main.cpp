// Renders a model of the game's catalogue to a PNG on the CPU, as the game pictures its
// models (tools/icon/ModelRaster.h): the build makes the desktop icons with it.
//   model_icon MODEL PIXELS OUT.png
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>
#include <stb_image_write.h>

#include "ModelRaster.h"
#include "engine/render/ThumbnailCamera.h"
#include "engine/scene3d/ModelLibrary.h"

namespace {

// The studio light of the game's model pictures (engine/render/SpriteTextures.cpp):
// from above, over the camera's left shoulder, a bright sky and a darker floor.
icon::ModelRaster::Light studioLight() {
    return {glm::normalize(glm::vec3(0.55f, -0.75f, -0.35f)), glm::vec3(0.8f), glm::vec3(0.5f), glm::vec3(0.28f)};
}

int usage(std::string_view why) {
    std::cerr << "model_icon: " << why << "\nusage: model_icon MODEL PIXELS OUT.png\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return usage("three arguments expected");
    const std::string name = argv[1], out = argv[3];
    const std::string_view size = argv[2];
    int pixels = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), pixels);
    if (error != std::errc() || end != size.data() + size.size() || pixels < 8 || pixels > 4096) {
        return usage("PIXELS is a whole number from 8 to 4096");
    }
    const engine::Model* model = engine::ModelLibrary::instance().find(name);
    if (!model) return usage("no model is called " + name);

    // Four by four points a pixel: small icons stay smooth at their edges.
    icon::ModelRaster raster(pixels, 4, studioLight());
    raster.draw(*model, engine::ThumbnailCamera::frame(model->boundsMin, model->boundsMax, 0.0f, pixels));
    const auto rgba = raster.rgba();
    // A camera or model fault shows as an empty or a speck of a picture: such an icon
    // fails the build instead of being installed.
    size_t opaque = 0;
    for (size_t i = 3; i < rgba.size(); i += 4) opaque += rgba[i] >= 128 ? 1 : 0;
    if (opaque * 10 < size_t(pixels) * size_t(pixels)) {
        std::cerr << "model_icon: " << name << " covers only " << opaque << " of " << pixels * pixels
                  << " pixels: the picture is not worth an icon\n";
        return 1;
    }
    if (!stbi_write_png(out.c_str(), pixels, pixels, 4, rgba.data(), pixels * 4)) {
        std::cerr << "model_icon: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
