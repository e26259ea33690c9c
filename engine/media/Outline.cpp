/*
 * Exposes color and width as plain fields, while enabled goes through the component's setter and
 * shown is read-only.
 */
#include "engine/media/Outline.h"

namespace engine {

void Outline::reflect(TypeBuilder<Outline>& b) {
    b.field("color", &Outline::color)
        .field("width", &Outline::width)
        .property("enabled", &Component::enabled, &Component::setEnabled)
        .readOnly("shown", &Outline::shown);
}

}  // namespace engine
