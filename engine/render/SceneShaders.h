#pragma once

#include <string_view>

// GLSL sources of the scene passes (OpenGL 3.3 core).
namespace engine::shaders {

extern const std::string_view kLitVertex;
extern const std::string_view kLitFragment;
extern const std::string_view kDepthVertex;
extern const std::string_view kDepthFragment;
extern const std::string_view kLineVertex;
extern const std::string_view kLineFragment;
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;

}  // namespace engine::shaders
