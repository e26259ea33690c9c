#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

// A dialogue of several pages chosen by tabs: one page shows at a time, and the tab of
// the page shown has its marker up. The dialogue opens on its first page.
class SettingsPages : public engine::Component {
public:
    std::vector<engine::ObjRef> pages;
    std::vector<engine::ObjRef> markers;  // one per page, in the same order

    void ShowPage(int index);
    int shown() const { return shown_; }

    void onEnable() override;

    static void reflect(engine::TypeBuilder<SettingsPages>& b);

private:
    int shown_ = 0;
};

}  // namespace game
