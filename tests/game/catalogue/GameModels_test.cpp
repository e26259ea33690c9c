/*
 * Checks the model library after the game has registered its models. One test looks up names, the
 * other walks through the listed models and recomputes the corners of their parts to compare them
 * with the stored bounds. Both register first, so neither depends on the other having run.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/scene3d/ModelLibrary.h"
#include "game/models/GameModels.h"

using namespace engine;

// The bodies, vehicles and places the game shows must all exist under these names.
TEST(GameModels, TheLibraryHasEveryModelTheGameShows) {
    game::registerGameModels();
    const ModelLibrary& lib = ModelLibrary::instance();
    for (const char* name : {"Character", "Pedestrian", "PedestrianFemale", "Guard", "Auctioneer", "Dog", "Penguin",
                             "Truck", "PickupTruck", "Car", "Tank", "TankHull", "TankTurret", "QuadBike", "Motorbike", "Helicopter",
                             "HelicopterMainRotor", "Hoverboard", "Building", "House", "Garage", "PawnShop", "Tree", "LampPost",
                             "RouteArrow", "Crate"}) {
        EXPECT_NE(lib.find(name), nullptr) << name;
    }
    EXPECT_EQ(lib.find("truck"), nullptr) << "names compare exactly";
    EXPECT_EQ(lib.find(""), nullptr);
}

TEST(GameModels, EveryModelStandsOnTheGroundInsideItsBounds) {
    game::registerGameModels();
    std::set<std::string> names;
    for (const Model& m : ModelLibrary::instance().models()) {
        SCOPED_TRACE(m.name);
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(names.insert(m.name).second) << "listed twice";
        ASSERT_FALSE(m.parts.empty());
        for (const ModelPart& p : m.parts) {
            EXPECT_TRUE(glm::all(glm::greaterThan(p.size, glm::vec3(0.0f)))) << "a part without size";
            const glm::quat r = Transform::fromEuler(p.rotation);
            // The bits of i pick the corner's side on x, y and z: i = 5 sets bits 0 and 2 and
            // gives (0.5, -h, 0.5).
            for (int i = 0; i < 8; ++i) {
                // A plane has no thickness, so its corners lie at height 0 whatever its size.y
                // says.
                const float h = p.shape == PrimitiveKind::Plane ? 0.0f : 0.5f;
            const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? h : -h, (i & 4) ? 0.5f : -0.5f);
                // Scaled first, then turned, then moved; scaling after the turn would skew a
                // rotated part and give wrong corners.
                const glm::vec3 w = p.position + r * (corner * p.size);
                EXPECT_TRUE(glm::all(glm::lessThanEqual(m.boundsMin, w + 1e-4f)));
                EXPECT_TRUE(glm::all(glm::lessThanEqual(w - 1e-4f, m.boundsMax)));
            }
        }
        // Rotors, wheels and a phone are placed by their hub or hand, and a hoverboard
        // hovers; everything else rests on y = 0.
        const bool floats = m.name.find("Rotor") != std::string::npos || m.name == "Wheel" || m.name == "Phone" ||
                            m.name == "Hoverboard";
        if (!floats) {
            EXPECT_NEAR(m.boundsMin.y, 0.0f, 0.05f) << "floats or sinks";
        }
        EXPECT_GT(m.boundsRadius(), 0.0f);
    }
}
