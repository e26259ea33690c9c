/*
 * Checks how a named animation state bends a figure, first as bare rotations and then as seen in
 * the draw list. limbRotation() takes a state, a part name and a time and gives the turn of that
 * limb; the tests apply it to a vector pointing down to see where the hand or foot goes. The last
 * test runs the whole path, from Animator state through DrawCollector to the positions of the
 * parts.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "RenderFixture.h"
#include "engine/media/Animator.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/FigurePose.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneRenderables.h"

using namespace engine;

namespace {
// Where a hanging limb's free end points after the turn.
glm::vec3 reach(const glm::quat& q) { return q * glm::vec3(0, -1, 0); }
}  // namespace

TEST(FigurePose, StatesMoveTheLimbsTheyAreAbout) {
    // A quarter into a stride, the legs swing opposite ways and the arms against them.
    const float t = 0.25f / 1.8f;
    // A negative product means that the two z values have opposite signs: one limb is forward
    // while the other is back, whichever of them leads.
    EXPECT_LT(reach(limbRotation("walking", "LegL", t)).z * reach(limbRotation("walking", "LegR", t)).z, 0.0f);
    EXPECT_LT(reach(limbRotation("Walking", "LegL", t)).z * reach(limbRotation("Walking", "ArmL", t)).z, 0.0f)
        << "state names ignore case";
    EXPECT_GT(reach(limbRotation("bid", "ArmR", 0.0f)).y, 0.8f) << "a bidder's right arm goes up";
    EXPECT_NEAR(reach(limbRotation("pointing", "ArmR", 3.0f)).z, 1.0f, 1e-4f) << "pointing ahead";
    EXPECT_GT(reach(limbRotation("winner", "ArmL", 0.0f)).y, 0.8f);
    EXPECT_GT(reach(limbRotation("winner", "ArmR", 0.0f)).y, 0.8f);

    for (auto [state, part] : {std::pair{"idle", "ArmR"}, std::pair{"bid", "ArmL"}, std::pair{"walking", "Torso"},
                               std::pair{"walking", ""}}) {
        // A part that a state does not move gets exactly the identity, and so does an empty or
        // unsuitable part name. Callers can thus apply the result without asking first.
        EXPECT_EQ(limbRotation(state, part, 0.3f), glm::quat(1, 0, 0, 0)) << state << " " << part;
    }
    EXPECT_FALSE(stateMovesLimbs("Idle"));
    EXPECT_TRUE(stateMovesLimbs("claps"));
}

namespace {
class PosedFigureTest : public rendertest::RuntimeTest {};
}  // namespace

TEST_F(PosedFigureTest, AnimatorStateTurnsTheFiguresLimbsAboutTheirJoints) {
    GameObject* o = make("Bidder");
    o->addComponent<MeshRenderer>()->model = "Character";
    auto* animator = o->addComponent<Animator>();
    AnimatorController c;
    c.name = "Figure";
    c.states = {AnimatorController::State{"idle", {}}, AnimatorController::State{"bid", {}}};
    c.defaultState = "idle";
    animator->setController(c);
    rt.tick(0.02f);

    DrawCollector collector;
    std::vector<DrawItem> still, posed;
    // Two lists are taken, before and after the change of state. They match index by index because
    // the same parts are collected in the same order, which the size check below guards.
    collector.collect(SceneRenderables::current().meshes(), still);
    ASSERT_TRUE(animator->play("bid"));
    rt.tick(0.02f);
    collector.collect(SceneRenderables::current().meshes(), posed);
    ASSERT_EQ(still.size(), posed.size());

    int moved = 0;
    // The object sits at the origin without a turn, so the joint's place in the model is also its
    // place in the world.
    const glm::vec3 shoulder{-0.29f, 1.53f, 0.0f};
    for (size_t i = 0; i < still.size(); ++i) {
        // Exact comparison works because a part with the identity turn goes through the same
        // arithmetic both times.
        if (still[i].center == posed[i].center) continue;
        ++moved;
        // A turn about the shoulder keeps every part of the arm at its distance from it.
        EXPECT_NEAR(glm::length(posed[i].center - shoulder), glm::length(still[i].center - shoulder), 1e-3f);
        EXPECT_GT(posed[i].center.y, still[i].center.y) << "the arm goes up";
    }
    EXPECT_EQ(moved, 2) << "the right sleeve and hand, nothing else";
}
