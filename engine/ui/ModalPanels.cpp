/*
 * Derives the openers' flag afresh from the panels on each refresh, remembering nothing between
 * calls, so a panel closed by any route is noticed at the next one.
 */
#include "engine/ui/ModalPanels.h"

#include "engine/core/GameObject.h"

namespace engine {

bool ModalPanels::anyPanelUp() const {
    for (const ObjRef& p : panels) {
        if (p && p->activeInHierarchy()) return true;
    }
    return false;
}

void ModalPanels::refresh() const {
    if (openers) openers->setActive(!anyPanelUp());
}

void ModalPanels::reflect(TypeBuilder<ModalPanels>& b) {
    b.field("panels", &ModalPanels::panels)
        .field("openers", &ModalPanels::openers)
        .readOnly("anyPanelUp", &ModalPanels::anyPanelUp);
}

}  // namespace engine
