/*
 * Works out limb rotations from a state name and a time, with nothing stored between calls, so
 * equal inputs give equal poses. motionOf reduces the name to a Motion, limbRotation picks angles
 * for the part under that motion, and turn builds the quaternion from them. stateMovesLimbs goes
 * through the same lookup, so both agree on which states move. Parts a motion does not address get
 * the exact identity, which a caller can compare against to skip work.
 */
#include "engine/render/FigurePose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

namespace engine {

namespace {

enum class Motion { None, Walk, Run, Bid, Point, Clap, Win, Defeat, Throw };

Motion motionOf(std::string_view state) {
    std::string s;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold outside ASCII.
    for (char c : state) s += char(std::tolower(static_cast<unsigned char>(c)));
    if (s == "walking" || s == "walk") return Motion::Walk;
    if (s == "running" || s == "run") return Motion::Run;
    if (s == "bid" || s == "bidding") return Motion::Bid;
    if (s == "pointing" || s == "point") return Motion::Point;
    if (s == "claps" || s == "clapping") return Motion::Clap;
    if (s == "winner" || s == "win") return Motion::Win;
    if (s == "defeat" || s == "lose") return Motion::Defeat;
    if (s == "throwing" || s == "throw") return Motion::Throw;
    return Motion::None;
}

// A swing forward (negative: the limb's free end comes up in front) and a spread
// sideways, in degrees.
glm::quat turn(float forwardDegrees, float sideDegrees = 0.0f) {
    // The sideways spread is applied first and the forward swing second; swapping the factors
    // would change any pose that uses both.
    return glm::angleAxis(glm::radians(forwardDegrees), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(sideDegrees), glm::vec3(0, 0, 1));
}

bool is(std::string_view part, std::string_view name) { return part == name; }
bool starts(std::string_view part, std::string_view prefix) { return part.substr(0, prefix.size()) == prefix; }
// Every name not ending in a capital L counts as -1, "Tail" included. The opposite signs put left
// and right limbs half a cycle apart.
float side(std::string_view part) { return !part.empty() && part.back() == 'L' ? 1.0f : -1.0f; }

}  // namespace

bool stateMovesLimbs(std::string_view state) { return motionOf(state) != Motion::None; }

glm::quat limbRotation(std::string_view state, std::string_view part, float t) {
    const Motion m = motionOf(state);
    if (m == Motion::None || part.empty()) return glm::quat(1, 0, 0, 0);
    const float tau = 6.2831853f;
    // Legs are matched by full name so that a pet's "LegFrontL" does not count as a figure's leg.
    const bool arm = starts(part, "Arm"), leg = is(part, "LegL") || is(part, "LegR");
    const bool petLeg = starts(part, "LegFront") || starts(part, "LegBack");
    switch (m) {
        case Motion::Walk:
        case Motion::Run: {
            const float hz = m == Motion::Walk ? 1.8f : 3.0f;
            const float reach = m == Motion::Walk ? 25.0f : 45.0f;
            const float phase = std::sin(t * hz * tau) * side(part);
            if (leg) return turn(reach * phase);
            // Arms swing against the leg on their own side: at the peak of a walk LegL is at 25
            // degrees and ArmL at -20.
            if (arm) return turn(-reach * 0.8f * phase, m == Motion::Run ? side(part) * 8.0f : 0.0f);
            // A trotting pet moves its diagonal legs together.
            if (petLeg) return turn(reach * phase * (starts(part, "LegFront") ? 1.0f : -1.0f));
            if (is(part, "Tail")) return turn(0.0f, 20.0f * std::sin(t * hz * 2.0f * tau));
            return glm::quat(1, 0, 0, 0);
        }
        case Motion::Bid:
            if (is(part, "ArmR")) return turn(-160.0f + 8.0f * std::sin(t * 2.0f * tau));
            return glm::quat(1, 0, 0, 0);
        case Motion::Point:
            if (is(part, "ArmR")) return turn(-90.0f);
            return glm::quat(1, 0, 0, 0);
        case Motion::Clap:
            // The arms stay raised 75 degrees while the sideways angle runs between 12 and 24,
            // mirrored left to right. Taking the absolute value folds the 2.5 Hz sine into five
            // claps a second.
            if (arm) return turn(-75.0f, side(part) * -(12.0f + 12.0f * std::abs(std::sin(t * 2.5f * tau))));
            return glm::quat(1, 0, 0, 0);
        case Motion::Win:
            if (arm) return turn(-170.0f + 10.0f * std::sin(t * 2.0f * tau), side(part) * 15.0f);
            return glm::quat(1, 0, 0, 0);
        case Motion::Defeat:
            if (is(part, "Head")) return turn(25.0f);
            if (arm) return turn(8.0f);
            return glm::quat(1, 0, 0, 0);
        case Motion::Throw:
            // Wind up from in front to behind the head, then fling forward, once a second.
            if (is(part, "ArmR")) {
                // A negative time would make fmod return a negative fraction, so it is clamped to
                // the start of the throw.
                const float f = std::fmod(std::max(t, 0.0f), 1.0f);
                // The angle goes from -60 to -200 degrees over the first 0.6 of the second and
                // back to -60 over the rest. The two pieces meet at both ends, so the loop has no
                // jump.
                return turn(f < 0.6f ? -60.0f - 140.0f * (f / 0.6f) : -200.0f + 140.0f * ((f - 0.6f) / 0.4f));
            }
            return glm::quat(1, 0, 0, 0);
        case Motion::None: break;
    }
    return glm::quat(1, 0, 0, 0);
}

}  // namespace engine
