#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// A path over the navigation mesh as the corners to walk through, start first. A
// partial path ends at the reachable point nearest the destination.
struct NavPath {
    enum class Status { Invalid, Partial, Complete };

    Status status = Status::Invalid;
    std::vector<glm::vec3> corners;

    bool found() const { return status != Status::Invalid; }
    float length() const;
};

}  // namespace engine
