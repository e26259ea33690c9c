#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/media/CaptionTrack.h"

namespace game {

// The game's side of the captions: who speaks (the speakers it names and colours,
// registered with the run's caption track when it wakes) and whether captions show at
// all, a stored setting applied when it wakes and switched by its two buttons. As with
// the sound buttons, the button shown says the present state: `subtitlesOffBtn` reads
// "ON" and switches them off, `subtitlesOnBtn` reads "OFF" and switches them on.
class OV_Subtitles : public engine::Component {
public:
    std::vector<engine::CaptionTrack::Speaker> speakers;
    engine::ObjRef subtitlesOnBtn;
    engine::ObjRef subtitlesOffBtn;

    static bool storedOn();

    void SubtitlesOn();
    void SubtitlesOff();

    void awake() override;
    void onEnable() override;

    static void reflect(engine::TypeBuilder<OV_Subtitles>& b);

private:
    void apply(bool on);
};

}  // namespace game
