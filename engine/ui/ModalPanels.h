#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

// Panels that are up one at a time: while any of `panels` is shown, `openers` (the
// object holding the buttons that open them) is hidden, so neither a click nor a key can
// open a second panel over the first; it comes back once every panel is down, however
// they were closed. Only the openers' own flag changes, so what is shown inside it is
// left to whoever shows it. The buttons should hide `openers` themselves as they open a
// panel (a second press within the same frame comes too early for this component).
class ModalPanels : public Component {
public:
    std::vector<ObjRef> panels;
    ObjRef openers;

    bool anyPanelUp() const;

    void onEnable() override { refresh(); }
    void lateUpdate() override { refresh(); }

    static void reflect(TypeBuilder<ModalPanels>& b);

private:
    void refresh() const;
};

}  // namespace engine
