#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"

namespace game {

// The desktop pages of the settings dialogue: display, sound, mouse and keys. Each
// button changes one setting, which applies at once and is stored (PcSettings,
// KeyActions); the labels show what is in force whenever the dialogue shows.
//
// Rebinding: pressing an action's button waits for the next key; Escape cancels, a key
// that is reserved or already another action's is refused and the message label says
// why. `keyTexts` are the actions' key labels in KeyActions::all() order.
class OV_PcSettings : public engine::Component {
public:
    engine::Ref<engine::Text> displayModeText;
    engine::Ref<engine::Text> windowSizeText;
    engine::Ref<engine::Text> vsyncText;
    engine::Ref<engine::Text> frameCapText;
    engine::Ref<engine::Text> musicText;
    engine::Ref<engine::Text> effectsText;
    engine::Ref<engine::Text> voicesText;
    engine::Ref<engine::Text> sensitivityText;
    engine::Ref<engine::Text> invertText;
    engine::Ref<engine::Text> messageText;
    std::vector<engine::Ref<engine::Text>> keyTexts;

    void ToggleFullscreen();
    void NextWindowSize();
    void PreviousWindowSize();
    void ToggleVsync();
    void NextFrameCap();
    void PreviousFrameCap();
    void MusicUp();
    void MusicDown();
    void EffectsUp();
    void EffectsDown();
    void VoicesUp();
    void VoicesDown();
    void LookUp();
    void LookDown();
    void ToggleInvertLook();
    // Waits for the key for action `index` of KeyActions::all().
    void Rebind(int index);
    // The key the player pressed while a rebind waits (what update hears from the
    // keyboard), by its name; scenarios press keys through it.
    void PressKey(const std::string& keyName);
    void ResetKeys();

    // "" while nothing was refused.
    const std::string& message() const { return message_; }
    int waitingFor() const { return waiting_ ? *waiting_ : -1; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void reflect(engine::TypeBuilder<OV_PcSettings>& b);

private:
    void refresh();
    void pressed(engine::KeyCode key);
    void stepWindowSize(int by);
    void stepFrameCap(int by);

    std::optional<int> waiting_;
    std::string message_;
};

}  // namespace game
