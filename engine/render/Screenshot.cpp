/*
 * Reads the back buffer into memory, turns the rows over and writes them as a PNG, reporting
 * failures as text and not by exceptions of its own.
 */
#include "engine/render/Screenshot.h"

#include <cstring>
#include <system_error>

#include <GL/glew.h>
#include <stb_image_write.h>

namespace engine {

void flipRows(std::vector<uint8_t>& pixels, int width, int height, int channels) {
    const size_t stride = size_t(width) * size_t(channels);
    // A buffer too short for the stated size is left untouched, as the swaps would run past its
    // end.
    if (pixels.size() < stride * size_t(height)) return;
    std::vector<uint8_t> row(stride);
    // Rows swap in pairs from the outside in; an odd height leaves the middle row in place.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + size_t(y) * stride;
        uint8_t* b = pixels.data() + size_t(height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

std::string saveScreenshot(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return "the window has no pixels to save";
    const std::filesystem::path dir = file.parent_path();
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        return "cannot write screenshot " + file.string() + ": folder " + dir.string() + " does not exist";
    }
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3);
    // The default alignment of 4 would pad a 5-pixel row from 15 to 16 bytes and overrun the
    // tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    flipRows(pixels, width, height, 3);
    if (!stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3)) {
        return "cannot write screenshot " + file.string();
    }
    return {};
}

}  // namespace engine
