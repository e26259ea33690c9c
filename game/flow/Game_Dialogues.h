/*
 * Groups the references behind the end-of-level, pause, loading, timer, objective, store, repair
 * and fuel displays into one record, which the controller holds by value as Game_Elements. It has
 * no behaviour beyond reflect, which ties each member to the name that scene data uses for it.
 * Panels are object references to switch on or off, while labels are typed text references. A
 * reference can be empty, so test it before use.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeDesc.h"
#include "engine/ui/Text.h"

namespace game {

// The HUD panels of the gameplay scene that the level cycle opens and closes.
struct Game_Dialogues {
    engine::ObjRef levelCompleteText;  // short "completed" banner
    engine::ObjRef LevelComplete;
    engine::ObjRef levelFailedText;  // short "failed" banner
    engine::ObjRef LevelFailed;
    engine::ObjRef RateUsPanel;
    // A label refers to the text component, so hiding it goes through its owning object, as
    // gcshow::objectOf does.
    engine::Ref<engine::Text> levelCompleteGem;
    engine::Ref<engine::Text> levelCompleteReward;
    engine::ObjRef gameCompleteRewardCoinsObj;
    engine::ObjRef gameCompleteRewardGemsObj;
    engine::ObjRef doubleRewardBtn;
    engine::ObjRef PauseMenu;
    // If this is empty, passing the resulting null to LoadScene::showLoading requests the target
    // scene directly.
    engine::ObjRef LoadingScreen;  // its loader changes the scene once shown
    engine::ObjRef Timer;
    engine::Ref<engine::Text> Timer_txt;
    engine::ObjRef objectivePanel;
    engine::Ref<engine::Text> objectiveText;
    engine::ObjRef ItemStorePanel;
    engine::ObjRef ItemStorePanelOnline;
    engine::ObjRef RepairPanel;
    engine::ObjRef FuelPanel;
    engine::Ref<engine::Text> RepairPanelText;
    // The position selects the vehicle kind, so index 2 is the tank. The scene sets the length;
    // check it before indexing.
    std::vector<engine::ObjRef> RepairVehicleIcon;  // truck, car, tank, bike

    // Registers every member under its exact C++ name. A new member needs its own entry here, and
    // changing a string breaks the match with scene data that uses the old name.
    static void reflect(engine::RecordBuilder<Game_Dialogues>& r) {
        r.field("levelCompleteText", &Game_Dialogues::levelCompleteText)
            .field("LevelComplete", &Game_Dialogues::LevelComplete)
            .field("levelFailedText", &Game_Dialogues::levelFailedText)
            .field("LevelFailed", &Game_Dialogues::LevelFailed)
            .field("RateUsPanel", &Game_Dialogues::RateUsPanel)
            .field("levelCompleteGem", &Game_Dialogues::levelCompleteGem)
            .field("levelCompleteReward", &Game_Dialogues::levelCompleteReward)
            .field("gameCompleteRewardCoinsObj", &Game_Dialogues::gameCompleteRewardCoinsObj)
            .field("gameCompleteRewardGemsObj", &Game_Dialogues::gameCompleteRewardGemsObj)
            .field("doubleRewardBtn", &Game_Dialogues::doubleRewardBtn)
            .field("PauseMenu", &Game_Dialogues::PauseMenu)
            .field("LoadingScreen", &Game_Dialogues::LoadingScreen)
            .field("Timer", &Game_Dialogues::Timer)
            .field("Timer_txt", &Game_Dialogues::Timer_txt)
            .field("objectivePanel", &Game_Dialogues::objectivePanel)
            .field("objectiveText", &Game_Dialogues::objectiveText)
            .field("ItemStorePanel", &Game_Dialogues::ItemStorePanel)
            .field("ItemStorePanelOnline", &Game_Dialogues::ItemStorePanelOnline)
            .field("RepairPanel", &Game_Dialogues::RepairPanel)
            .field("FuelPanel", &Game_Dialogues::FuelPanel)
            .field("RepairPanelText", &Game_Dialogues::RepairPanelText)
            .field("RepairVehicleIcon", &Game_Dialogues::RepairVehicleIcon);
    }
};

}  // namespace game
