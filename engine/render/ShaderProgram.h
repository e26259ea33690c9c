#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A linked GLSL program (needs a current GL context). Compile and link errors throw
// std::runtime_error with the driver's log, naming `name`.
class ShaderProgram {
public:
    ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    // Setting a uniform the program does not have (optimised away) does nothing.
    void set(const char* uniform, int value);
    void set(const char* uniform, float value);
    void set(const char* uniform, const glm::vec2& value);
    void set(const char* uniform, const glm::vec3& value);
    void set(const char* uniform, const glm::vec4& value);
    void set(const char* uniform, const glm::mat4& value);

private:
    int location(const char* uniform);
    std::string name_;
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
