#pragma once

#include <stdexcept>

namespace engine {

// No window can be opened here: no display, or no OpenGL 3.3 context. The message
// says which, in one line.
class WindowUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
