#pragma once

#include "app/headless/scenario/ScriptError.h"

namespace frontend {

// A target that does not resolve right now but may later: an object not created yet, no
// live component of a type, an empty reference, a list too short. `wait-until` keeps
// waiting through it; anywhere else it stops the script as any ScriptError does.
class UnresolvedTarget : public ScriptError {
public:
    using ScriptError::ScriptError;
};

}  // namespace frontend
