#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A scene may leave out a part a component points at (the reference stays unset). These
// change a part that is there and do nothing otherwise.
namespace engine {

inline void setShown(const ObjRef& o, bool shown) {
    if (o) o->setActive(shown);
}

// Shows or hides the object a component sits on.
template <class C>
void setShown(const Ref<C>& c, bool shown) {
    if (c && c->gameObject()) c->gameObject()->setActive(shown);
}

// Entry `i` of a list of parts; an index outside the list does nothing.
inline void setShown(const std::vector<ObjRef>& list, long long i, bool shown) {
    if (i < 0 || i >= static_cast<long long>(list.size())) return;
    setShown(list[static_cast<size_t>(i)], shown);
}

inline void setLabel(const Ref<Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

}  // namespace engine
