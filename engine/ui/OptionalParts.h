#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Shown.h"
#include "engine/ui/Text.h"

// A scene may leave out a label a component points at; this changes one that is there.
namespace engine {

inline void setLabel(const Ref<Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

}  // namespace engine
