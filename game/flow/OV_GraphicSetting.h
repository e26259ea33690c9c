#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/flow/GraphicsQuality.h"

namespace game {

// The three graphics options of the settings dialogue. Each option is a pair of
// objects: element 0 its "selected" look, element 1 its "not selected" look. The
// choice is applied to the device's quality level and stored as text (GraphicsQuality),
// and restored every time the dialogue is shown.
class OV_GraphicSetting : public engine::Component {
public:
    std::vector<engine::ObjRef> lowGraphic;
    std::vector<engine::ObjRef> mediumGraphic;
    std::vector<engine::ObjRef> highGraphic;

    void updateGraphics(int graphicID);
    void acticveLowGraphics();
    void acticveMediumGraphics();
    void acticveHighGraphics();
    void loadGraphic();

    void onEnable() override;

    static void reflect(engine::TypeBuilder<OV_GraphicSetting>& b);

private:
    void show(GraphicsQuality::Option option);
};

}  // namespace game
