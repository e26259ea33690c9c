#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "game/flow/Scenes.h"

namespace game {

class AdsManager;

// The mode and level selection. Choosing a mode stores it for the gameplay scene and
// starts level 0; modes 3 and 4 stay locked until their unlock action. The numbered
// level buttons are ordered by the number in their object names and start the level of
// their position, subject to the unlocked-level count.
class OV_LevelSelection : public engine::Component {
public:
    static OV_LevelSelection* instance();

    Scenes PreviousScene = Scenes::OV_PlayerSelection;
    Scenes NextScene = Scenes::OV_Gameplay;
    bool Locked = true;
    int32_t PlayableLevels = 6;
    engine::ObjRef LoadingScreen;
    engine::ObjRef LevelsPanel;
    engine::ObjRef ModeSelection;
    engine::ObjRef LevelSelection;
    engine::ObjRef LikeAdsPanel;
    engine::ObjRef mode3Locked;
    engine::ObjRef mode4locked;

    void playMode(int modeID);
    void unlockMode(int modeNumber);
    void PlayLevel(int level);
    void BackBtn();
    void BackToMode();
    void RemoveAds();
    void ShowInt();
    void checkMode();
    void CacheButtons();
    void LevelsInit();

    const std::vector<engine::Ref<engine::Button>>& levelButtons() const { return LevelButtons; }
    // Button names in the order their levels run; a name that is not a number has no
    // place in that order and is left out.
    static std::vector<size_t> orderByNumber(const std::vector<std::string>& names);

    void awake() override;
    void start() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<OV_LevelSelection>& b);

private:
    std::vector<engine::Ref<engine::Button>> LevelButtons;
    std::vector<engine::Ref<engine::Button>> wired_;
    AdsManager* Handler = nullptr;
};

}  // namespace game
