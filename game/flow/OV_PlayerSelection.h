#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/UiEvent.h"
#include "game/flow/PlayerAttributes.h"
#include "game/flow/Scenes.h"
#include "game/flow/Selection_Elements.h"

namespace game {

// The vehicle and character selection: one entry of `Players` at a time with three stat
// bars, paging, unlocking for cash, gems or a video, and play. The chosen index is stored
// for the gameplay scene, whose player list has the same order.
class OV_PlayerSelection : public engine::Component {
public:
    static constexpr float kBarRate = 0.3f;
    static constexpr float kCameraRate = 0.5f;

    static OV_PlayerSelection* instance();

    Scenes PreviousScene = Scenes::OV_MainMenu;
    Scenes NextScene = Scenes::OV_LevelSelection;
    Selection_Elements Selection_UI;
    std::vector<PlayerAttributes> Players;
    int32_t current = 0;
    engine::ObjRef mainCamera;
    engine::ObjRef cameraDefaultPosition;
    bool defaultPosition = false;
    bool ifCustomization = false;
    engine::UiEvent<> onCustomization;

    void Next();
    void Previous();
    void buyPlayer();
    void buyWithWatchVideo();
    void Play();
    void BackBtn();
    void cutmizationActive();
    void GetPlayerInfo();
    void checkPlayerPurchasing();
    void playBtnSound();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<OV_PlayerSelection>& b);

private:
    void LevelStart();
    void unlockCurrent();
    bool hasCurrent() const { return current >= 0 && current < static_cast<int32_t>(Players.size()); }
};

}  // namespace game
