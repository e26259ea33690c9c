/*
 * Builds a GL program from two source strings and sets its uniforms by name. The constructor
 * compiles both stages, links them and throws on failure with no GL object left behind. The
 * setters look locations up through a cache and act on the program that is bound at that moment,
 * so use() has to come before set().
 */
#include "engine/render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The buffer has at least one zero byte, so an empty log still reads as a valid empty string.
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

GLuint compile(const std::string& name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed explicitly because a string_view need not end in a zero byte.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log has to be read before the shader is deleted.
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
    const GLuint vs = compile(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    // A destructor does not run when its constructor throws, so the vertex shader has to be
    // released here if the fragment stage fails.
    try {
        fs = compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are just marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error("shader '" + name_ + "' does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::use() const { glUseProgram(program_); }

int ShaderProgram::location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // A missing uniform gives -1, which is cached as well and which glUniform calls ignore
    // silently.
    const int loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

void ShaderProgram::set(const char* u, int v) { glUniform1i(location(u), v); }
void ShaderProgram::set(const char* u, float v) { glUniform1f(location(u), v); }
void ShaderProgram::set(const char* u, const glm::vec2& v) { glUniform2fv(location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* u, const glm::vec3& v) { glUniform3fv(location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* u, const glm::vec4& v) { glUniform4fv(location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* u, const glm::mat4& v) {
    // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace engine
