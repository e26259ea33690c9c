#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Rows of an image bottom-up (as OpenGL reads them) turned top-down, as image files
// store them.
void flipRows(std::vector<uint8_t>& pixels, int width, int height, int channels);

// Writes what the current framebuffer shows (read before the swap) as an RGB PNG.
// Returns an empty string on success, else what went wrong, in one line.
std::string saveScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace engine
