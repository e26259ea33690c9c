#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

class Text;

// Shows the run's captions (CaptionTrack) in a label: one line per caption, the
// speaker's name in its registered colour before the words. The background, when set,
// is up only while there is something to read, so an empty band leaves the view clear;
// it must not hold the view itself, or hiding it would stop the view.
class CaptionView : public Component {
public:
    Ref<Text> label;  // the object's own label when not set
    ObjRef background;
    Color nameColor{0.95f, 0.76f, 0.31f, 1.0f};  // for speakers the track has no colour for

    // What the label shows, without markup ("" when nothing is said).
    std::string shownText() const { return shown_; }

    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

    static void reflect(TypeBuilder<CaptionView>& b);

private:
    Text* target() const;
    void show(std::string markup, std::string plain);

    std::string shown_;
};

}  // namespace engine
