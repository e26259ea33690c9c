/*
 * Puts both switchers on one character with an Animator and checks that their calls reach it: one
 * replaces the controller, the other moves weight between layers 1 and 2. Each is also reachable
 * through a static instance().
 */
#include <gtest/gtest.h>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "game/GameTypes.h"
#include "game/character/AnimatorControllerSwitcher.h"
#include "game/character/AvatarMaskSwitcher.h"
#include "support/TestRuntime.h"

TEST(AnimationSwitchers, TheCharacterSwapsItsAnimationSetAndItsUpperBodyLayers) {
    engine::registerEngineTypes();
    game::registerGameTypes();
    testsupport::TestRuntime run;
    engine::GameObject* o = engine::GameObject::create("Character");
    // Inactive during setup, so that activation finds the controller names and the layer weight
    // already in place.
    o->setActive(false);
    auto* anim = o->addComponent<engine::Animator>();
    auto* sets = o->addComponent<game::AnimatorControllerSwitcher>();
    sets->controller1.name = "Walk";
    sets->controller2.name = "Carry";
    auto* masks = o->addComponent<game::AvatarMaskSwitcher>();
    // Raised first, so that the zero read after activation shows the layer was really switched
    // off.
    anim->setLayerWeight(1, 1.0f);
    o->setActive(true);
    run.frames(1);

    EXPECT_EQ(game::AnimatorControllerSwitcher::instance(), sets);
    EXPECT_EQ(game::AvatarMaskSwitcher::instance(), masks);
    EXPECT_FLOAT_EQ(anim->layerWeight(1), 0.0f) << "both layers start off";

    sets->SwitchToController2();
    EXPECT_EQ(anim->controller().name, "Carry");
    sets->SwitchToController1();
    EXPECT_EQ(anim->controller().name, "Walk");
    // Uses controller2 as well. Coming from "Walk" makes the change visible.
    sets->SwitchToControllerHeli();
    EXPECT_EQ(anim->controller().name, "Carry");

    masks->ActivateLayer2();
    EXPECT_FLOAT_EQ(anim->layerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(anim->layerWeight(2), 1.0f);
    masks->ActivateLayer1();
    EXPECT_FLOAT_EQ(anim->layerWeight(1), 1.0f);
    EXPECT_FLOAT_EQ(anim->layerWeight(2), 0.0f);

    engine::destroy(o);
    // The frame lets the destruction finish before instance() is expected to be null.
    run.frames(1);
    EXPECT_EQ(game::AnimatorControllerSwitcher::instance(), nullptr);
}
