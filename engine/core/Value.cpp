/*
 * Turns a Value into the plain type a caller wants, or into readable text. The numeric converters
 * test one alternative after another and write to out only on success, so a default the caller put
 * there survives a false return.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// Ints beyond 2^24 may be rounded, as a float has 24 bits of precision: 16777217 becomes 16777216.
bool valueToFloat(const Value& v, float& out) {
    if (auto* i = std::get_if<int32_t>(&v)) { out = static_cast<float>(*i); return true; }
    if (auto* f = std::get_if<float>(&v)) { out = *f; return true; }
    if (auto* b = std::get_if<bool>(&v)) { out = *b ? 1.0f : 0.0f; return true; }
    return false;
}

bool valueToInt(const Value& v, int32_t& out) {
    if (auto* i = std::get_if<int32_t>(&v)) { out = *i; return true; }
    if (auto* f = std::get_if<float>(&v)) {
        // 3.0 from a script or a JSON file is an int; 2.5 is not, and truncating it
        // would quietly store a different number than the one written.
        if (!std::isfinite(*f) || std::fabs(*f) > 2147483520.0f || std::trunc(*f) != *f) return false;
        // The limit tested above, 2147483520, is the largest float below 2^31; casting anything
        // from 2^31 up would be undefined behaviour.
        out = static_cast<int32_t>(*f);
        return true;
    }
    if (auto* b = std::get_if<bool>(&v)) { out = *b ? 1 : 0; return true; }
    return false;
}

// Floats are not converted: 1.0f returns false and leaves out as it was.
bool valueToBool(const Value& v, bool& out) {
    if (auto* b = std::get_if<bool>(&v)) { out = *b; return true; }
    if (auto* i = std::get_if<int32_t>(&v)) { out = *i != 0; return true; }
    return false;
}

std::string valueToString(const Value& v) {
    std::ostringstream s;
    // Each alternative needs its own overload. A pointer to an unrelated type added without one
    // would convert to bool and print as true or false. Non-null objects and components are
    // dereferenced for their path, so they must still be alive.
    struct Visitor {
        std::ostringstream& s;
        void operator()(std::monostate) const { s << "null"; }
        void operator()(int32_t i) const { s << i; }
        void operator()(float f) const { s << f; }
        void operator()(bool b) const { s << (b ? "true" : "false"); }
        void operator()(const std::string& t) const { s << '"' << t << '"'; }
        void operator()(const glm::vec2& a) const { s << '(' << a.x << ", " << a.y << ')'; }
        void operator()(const glm::vec3& a) const { s << '(' << a.x << ", " << a.y << ", " << a.z << ')'; }
        void operator()(const glm::vec4& a) const {
            s << '(' << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ')';
        }
        void operator()(GameObject* o) const { s << (o ? "object " + o->path() : std::string("null")); }
        void operator()(Component* c) const {
            if (!c) {
                s << "null";
            } else if (!c->gameObject()) {
                s << "component on no object";
            } else {
                s << "component on " << c->gameObject()->path();
            }
        }
    };
    std::visit(Visitor{s}, v);
    return s.str();
}

}  // namespace engine
