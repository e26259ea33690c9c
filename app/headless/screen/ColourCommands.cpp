#include "app/headless/screen/ColourCommands.h"

#include <cmath>
#include <string>

#include "app/headless/scenario/CheckResult.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScriptError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace frontend {

namespace {

// The object's own label or image first, then one below it (a button's caption before
// its background only when the button itself has no image).
const glm::vec4* colourOn(const engine::GameObject& o, std::string& what) {
    if (const auto* label = o.getComponent<engine::Text>()) {
        what = "label";
        return &label->color;
    }
    if (const auto* image = o.getComponent<engine::Image>()) {
        what = "image";
        return &image->color;
    }
    if (const engine::Text* label = engine::labelOf(o)) {
        what = "label on " + label->gameObject()->path();
        return &label->color;
    }
    if (const engine::Image* image = engine::imageOf(o)) {
        what = "image on " + image->gameObject()->path();
        return &image->color;
    }
    return nullptr;
}

// Equal within one of the 256 steps a script writes a channel in, so the float the game
// keeps for a colour matches the digits a failure message shows for it.
bool sameColour(const glm::vec4& actual, const literals::Colour& expected) {
    constexpr float kStep = 1.0f / 255.0f + 1e-4f;
    const int channels = expected.alpha ? 4 : 3;
    for (int i = 0; i < channels; ++i) {
        if (!(std::fabs(actual[i] - expected.rgba[i]) <= kStep)) return false;
    }
    return true;
}

CheckResult colourCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    std::string what;
    const glm::vec4* colour = colourOn(ctx.object(c.args[0]), what);
    if (!colour) throw ScriptError("no Text or Image on " + c.args[0].text + " or below it");
    const bool same = sameColour(*colour, *literals::colour(c.args[2].text));
    return {same == c.args[1].is("=="), literals::formatColour(*colour) + " (" + what + ")"};
}

}  // namespace

void installColourCommands(ScenarioExtensions& extensions) {
    extensions.addExpectation("colour", colourCheck, Syntax{"<target> ==|!= <colour>"});
}

}  // namespace frontend
