#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t nextObjectId() {
    // Ids only need to be unique within the process; single-threaded by design.
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : id_(nextObjectId()), token_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
