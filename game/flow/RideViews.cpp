/*
 * Switches the controller between the walking view and a ride's view. viewOf picks a constant row
 * of member pointers, and showRide and showOnFoot apply that row to the controller they are given,
 * so one set of steps serves each body. Leaving takes two calls, showOnFoot and then
 * followCharacter. setRidden stands apart from these and works on the body's own parts.
 */
#include "game/flow/RideViews.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Shown.h"
#include "game/flow/GameControllerViews.h"
#include "game/flow/OV_GameController.h"

namespace game::gcrides {

// Members are named here, not objects: a row holds no state of its own, and `c.*view.canvas` reads
// the part from whichever controller is passed in at that moment.
struct RideView {
    engine::ObjRef OV_GameController::*trafficCamera;
    engine::ObjRef OV_GameController::*canvas;
    engine::ObjRef OV_GameController::*camera;
    engine::Ref<engine::MinimapCamera> OV_GameController::*minimap;
    bool OV_GameController::*riding;
};

namespace {
using C = OV_GameController;
constexpr RideView kMotorbike{&C::BikeCam, &C::BikeCanvas, &C::BikeFollowCamera, &C::BikeMiniMap, &C::OnBike};
constexpr RideView kHelicopter{&C::HelicopterCamera, &C::HelicopterCanvas, &C::HelicopterCameraMain, &C::HeliMinimap,
                               &C::InHelicopter};
constexpr RideView kHoverboard{&C::HoverdBoardCamera, &C::HoverdBoardCanvas, &C::HoverdBoardCameraMain,
                               &C::HoverdBoardMinimap, &C::InHoverdBoard};
}  // namespace

const RideView& viewOf(gclinks::Body body) {
    switch (body) {
        case gclinks::Body::Helicopter: return kHelicopter;
        case gclinks::Body::Hoverboard: return kHoverboard;
        case gclinks::Body::Motorbike:
        // Vehicle shares the motorbike's row, as would a value outside the enumeration, so the
        // returned reference is valid for every input.
        case gclinks::Body::Vehicle: break;
    }
    return kMotorbike;
}

void showRide(OV_GameController& c, const RideView& view) {
    gcviews::setTrafficCamera(c, (c.*view.trafficCamera).get());
    engine::setShown(c.*view.canvas, true);
    engine::setShown(c.*view.camera, true);
    engine::setShown(c.TpsCam, false);
    engine::setShown(c.TpsCanvas, false);
    c.*view.riding = true;
    gcviews::showMinimap(c.*view.minimap);
}

void showOnFoot(OV_GameController& c, const RideView& view) {
    gcviews::setTrafficCamera(c, c.TpsCamForHud.get());
    engine::setShown(c.*view.canvas, false);
    engine::setShown(c.*view.camera, false);
    engine::setShown(c.TpsCam, true);
    engine::setShown(c.TpsCanvas, true);
    // The ride's minimap is not touched here; followCharacter replaces it.
    c.*view.riding = false;
}

void followCharacter(OV_GameController& c) {
    gcviews::showMinimap(c.TpsMinimap);
    gcviews::setMarkers(nullptr, c.TPSCharacter.get());
    gcviews::setRouteStart(c, c.TPSCharacter.get());
}

void setRidden(const gclinks::BodyParts& parts, bool ridden) {
    for (engine::Component* control : parts.controls) {
        // Null entries in the list are skipped, and a body without an entry zone just has its
        // controls switched.
        if (control) control->setEnabled(ridden);
    }
    if (parts.entryZone) parts.entryZone->setActive(!ridden);
}

}  // namespace game::gcrides
