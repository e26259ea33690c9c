/*
 * Builds the vehicles, and the loose pieces that move on their own, from simple shapes and appends
 * them to the catalog's list. Each private function returns one finished Model and shares nothing
 * with the others but the palette and the default paint. Whole vehicles are modelled over the
 * ground at y = 0 with their nose towards +z and their left side at +x. The turret, the rotors and
 * the single wheel are modelled around their own turning point instead, so a scene has to lift
 * them into place.
 */
#include "engine/scene3d/ModelBuilder.h"
#include "game/models/ModelCatalog.h"
#include "game/models/ModelPalette.h"

namespace game::modelcatalog {

namespace {
using namespace engine;
using namespace palette;

// The base colour of the painted parts on the truck, pickup, car, quad bike and motorbike. The
// tanks and the helicopter define their own, so a change here does not reach them.
const Color kPaint{0.85f, 0.20f, 0.15f, 1.0f};

// The box truck that carries the won goods: painted cab, plain cargo box, six wheels.
Model truck() {
    ModelBuilder b("Truck");
    b.box({0.0f, 0.75f, 0.0f}, {2.1f, 0.3f, 6.9f}, kDarkMetal);
    b.box({0.0f, 1.75f, 2.45f}, {2.3f, 1.6f, 1.9f}, kPaint).painted().named("Cab");
    b.box({0.0f, 1.30f, 3.60f}, {2.3f, 0.8f, 0.5f}, kPaint).painted().named("Cab");
    b.box({0.0f, 2.15f, 3.41f}, {2.0f, 0.75f, 0.04f}, kGlass);
    // One block runs right through the cab. At 2.32 wide against the cab's 2.3 it stands out 0.01
    // on each side and so makes both side windows at once.
    b.box({0.0f, 2.20f, 2.70f}, {2.32f, 0.6f, 0.9f}, kGlass);
    // The cargo box rests on the chassis top at 0.90 and ends at z = 1.4, leaving a gap of 0.1 to
    // the back of the cab at 1.5.
    b.box({0.0f, 2.25f, -0.95f}, {2.4f, 2.7f, 4.7f}, kWhite).named("Cargo");
    b.box({0.0f, 0.80f, 3.90f}, {2.4f, 0.3f, 0.2f}, kChrome);
    b.box({0.80f, 1.15f, 3.86f}, {0.40f, 0.20f, 0.04f}, kHeadlight).glowing(kHeadlight).mirrored();
    b.box({0.95f, 0.95f, -3.31f}, {0.30f, 0.20f, 0.04f}, kTaillight).glowing(dimmed(kTaillight, 0.5f)).mirrored();
    // The two numbers after the position are diameter and width. The centre height must stay half
    // the diameter, here 0.5 for 1.0, or the tyre floats or sinks into the ground.
    b.wheel("WheelFrontL", {1.05f, 0.5f, 2.5f}, 1.0f, 0.4f, kTyre).wheel("WheelFrontR", {-1.05f, 0.5f, 2.5f}, 1.0f, 0.4f, kTyre);
    b.wheel("WheelRearL", {1.05f, 0.5f, -1.6f}, 1.0f, 0.4f, kTyre).wheel("WheelRearR", {-1.05f, 0.5f, -1.6f}, 1.0f, 0.4f, kTyre);
    // The second rear axle reuses the names of the first, so the six wheels go by four names and
    // code that looks for a rear wheel by name must expect two on each side.
    b.wheel("WheelRearL", {1.05f, 0.5f, -2.6f}, 1.0f, 0.4f, kTyre).wheel("WheelRearR", {-1.05f, 0.5f, -2.6f}, 1.0f, 0.4f, kTyre);
    return b.build();
}

// The pickup: a crew cab and an open bed behind it, on the box truck's wheelbase; what
// it carries shows in the bed.
Model pickupTruck() {
    ModelBuilder b("PickupTruck");
    b.box({0.0f, 0.75f, 0.0f}, {2.1f, 0.3f, 6.9f}, kDarkMetal);
    b.box({0.0f, 1.85f, 1.1f}, {2.3f, 1.9f, 2.0f}, kPaint).painted().named("Cab");
    b.box({0.0f, 1.25f, 2.85f}, {2.3f, 0.7f, 1.5f}, kPaint).painted().named("Cab");
    b.box({0.0f, 2.3f, 2.11f}, {2.0f, 0.75f, 0.04f}, kGlass);
    b.box({0.0f, 2.3f, 1.1f}, {2.32f, 0.6f, 1.7f}, kGlass);
    b.box({0.0f, 2.3f, 0.09f}, {1.8f, 0.55f, 0.04f}, kGlass);
    // The floor's top is at y = 1.15, where the sides begin. Inside the sides and the tailgate the
    // bed is 2.1 wide and runs from z = -3.3 to 0.1, which is the room a load has.
    b.box({0.0f, 1.05f, -1.65f}, {2.3f, 0.2f, 3.5f}, kDarkMetal).named("BedFloor");
    b.box({1.1f, 1.45f, -1.65f}, {0.1f, 0.6f, 3.5f}, kPaint).painted().named("BedSideL").mirrored();
    b.box({0.0f, 1.45f, -3.35f}, {2.3f, 0.6f, 0.1f}, kPaint).painted().named("Tailgate");
    b.box({0.0f, 0.80f, 3.65f}, {2.4f, 0.3f, 0.2f}, kChrome);
    b.box({0.0f, 0.80f, -3.45f}, {2.4f, 0.25f, 0.15f}, kChrome);
    b.box({0.80f, 1.35f, 3.61f}, {0.40f, 0.20f, 0.04f}, kHeadlight).glowing(kHeadlight).mirrored();
    b.box({0.95f, 1.45f, -3.41f}, {0.30f, 0.20f, 0.04f}, kTaillight).glowing(dimmed(kTaillight, 0.5f)).mirrored();
    b.wheel("WheelFrontL", {1.05f, 0.5f, 2.5f}, 1.0f, 0.4f, kTyre).wheel("WheelFrontR", {-1.05f, 0.5f, 2.5f}, 1.0f, 0.4f, kTyre);
    // The single rear axle sits at -2.1, midway between the box truck's two at -1.6 and -2.6.
    b.wheel("WheelRearL", {1.05f, 0.5f, -2.1f}, 1.0f, 0.4f, kTyre).wheel("WheelRearR", {-1.05f, 0.5f, -2.1f}, 1.0f, 0.4f, kTyre);
    return b.build();
}

Model car() {
    ModelBuilder b("Car");
    b.box({0.0f, 0.58f, 0.0f}, {1.8f, 0.56f, 4.3f}, kPaint).painted().named("Body");
    // The cabin is a single glass block from the body's top at 0.86 up to 1.34; the painted roof
    // plate dips slightly into it, which closes the seam.
    b.box({0.0f, 1.10f, -0.2f}, {1.58f, 0.48f, 2.2f}, kGlass);
    b.box({0.0f, 1.36f, -0.25f}, {1.62f, 0.07f, 1.9f}, kPaint).painted().named("Body");
    b.box({0.0f, 0.44f, 2.18f}, {1.84f, 0.22f, 0.14f}, kDarkMetal);
    b.box({0.0f, 0.44f, -2.18f}, {1.84f, 0.22f, 0.14f}, kDarkMetal);
    b.box({0.60f, 0.72f, 2.16f}, {0.36f, 0.13f, 0.04f}, kHeadlight).glowing(kHeadlight).mirrored();
    b.box({0.65f, 0.72f, -2.16f}, {0.34f, 0.13f, 0.04f}, kTaillight).glowing(dimmed(kTaillight, 0.5f)).mirrored();
    b.wheel("WheelFrontL", {0.86f, 0.33f, 1.35f}, 0.66f, 0.26f, kTyre).wheel("WheelFrontR", {-0.86f, 0.33f, 1.35f}, 0.66f, 0.26f, kTyre);
    b.wheel("WheelRearL", {0.86f, 0.33f, -1.35f}, 0.66f, 0.26f, kTyre).wheel("WheelRearR", {-0.86f, 0.33f, -1.35f}, 0.66f, 0.26f, kTyre);
    return b.build();
}

// The tracks carry a stripe pattern across them; sliding the renderer's texture
// offset with the speed makes them roll.
Model tank() {
    const Color olive{0.33f, 0.38f, 0.22f, 1.0f};
    ModelBuilder b("Tank");
    b.box({1.3f, 0.5f, 0.0f}, {0.8f, 1.0f, 6.8f}, kTyre).patterned(SurfacePattern::Stripes, {1.0f, 14.0f}).named("TrackL").mirrored();
    b.box({0.0f, 1.05f, -0.2f}, {2.0f, 0.7f, 5.8f}, olive).painted().named("Hull");
    // The nose begins at z = 2.7, exactly where the hull box ends, and is turned half round so
    // that its thin edge points forward.
    b.wedge({0.0f, 1.05f, 3.2f}, {2.0f, 0.7f, 1.0f}, olive).painted().rotated({0.0f, 180.0f, 0.0f}).named("Hull");
    b.box({0.0f, 1.75f, -0.3f}, {2.0f, 0.7f, 2.6f}, olive).painted().named("Turret");
    // A cylinder's length is its y size, and the turn of 90 degrees about x lays it along z.
    // Centred at 2.8 and 3.6 long, the barrel runs from the turret's front at 1.0 to 4.6.
    b.cylinder({0.0f, 1.80f, 2.8f}, {0.2f, 3.6f, 0.2f}, kDarkMetal).rotated({90.0f, 0.0f, 0.0f}).named("Turret");
    b.cylinder({0.4f, 2.17f, -0.6f}, {0.6f, 0.15f, 0.6f}, olive).painted().named("Turret");
    return b.build();
}

// The tank again in two pieces, for a tank whose turret turns on its own: the hull with
// the tracks, and the turret with its barrel around the point it turns about.
Model tankHull() {
    // These parts repeat the tracks and hull of tank() number for number. A change to one has to
    // be made in the other, or the two tanks stop matching.
    const Color olive{0.33f, 0.38f, 0.22f, 1.0f};
    ModelBuilder b("TankHull");
    b.box({1.3f, 0.5f, 0.0f}, {0.8f, 1.0f, 6.8f}, kTyre).patterned(SurfacePattern::Stripes, {1.0f, 14.0f}).named("TrackL").mirrored();
    b.box({0.0f, 1.05f, -0.2f}, {2.0f, 0.7f, 5.8f}, olive).painted().named("Hull");
    b.wedge({0.0f, 1.05f, 3.2f}, {2.0f, 0.7f, 1.0f}, olive).painted().rotated({0.0f, 180.0f, 0.0f}).named("Hull");
    return b.build();
}

Model tankTurret() {
    const Color olive{0.33f, 0.38f, 0.22f, 1.0f};
    ModelBuilder b("TankTurret");
    b.box({0.0f, 0.35f, 0.0f}, {2.0f, 0.7f, 2.6f}, olive).painted().named("Turret");
    b.cylinder({0.0f, 0.40f, 3.1f}, {0.2f, 3.6f, 0.2f}, kDarkMetal).rotated({90.0f, 0.0f, 0.0f}).named("Barrel");
    b.cylinder({0.4f, 0.77f, -0.3f}, {0.6f, 0.15f, 0.6f}, olive).painted().named("Turret");
    return b.build();
}

Model quadBike() {
    ModelBuilder b("QuadBike");
    b.box({0.0f, 0.62f, 0.0f}, {0.7f, 0.35f, 1.6f}, kPaint).painted().named("Body");
    // The mudguards start at y = 0.76 and the tyres end at 0.6, which leaves the wheels clear of
    // them.
    b.box({0.0f, 0.80f, 0.62f}, {1.2f, 0.08f, 0.5f}, kPaint).painted().named("Body");
    b.box({0.0f, 0.80f, -0.62f}, {1.2f, 0.08f, 0.5f}, kPaint).painted().named("Body");
    b.box({0.0f, 0.86f, -0.2f}, {0.4f, 0.14f, 0.7f}, kBlack);
    b.cylinder({0.0f, 0.88f, 0.50f}, {0.06f, 0.35f, 0.06f}, kDarkMetal);
    // Turned about z, the cylinder lies along x as the handlebar, at the top of the steering post.
    b.cylinder({0.0f, 1.05f, 0.55f}, {0.05f, 0.9f, 0.05f}, kDarkMetal).rotated({0.0f, 0.0f, 90.0f});
    b.box({0.0f, 0.70f, 0.82f}, {0.30f, 0.12f, 0.04f}, kHeadlight).glowing(kHeadlight);
    b.wheel("WheelFrontL", {0.5f, 0.3f, 0.6f}, 0.6f, 0.3f, kTyre).wheel("WheelFrontR", {-0.5f, 0.3f, 0.6f}, 0.6f, 0.3f, kTyre);
    b.wheel("WheelRearL", {0.5f, 0.3f, -0.6f}, 0.6f, 0.3f, kTyre).wheel("WheelRearR", {-0.5f, 0.3f, -0.6f}, 0.6f, 0.3f, kTyre);
    return b.build();
}

Model motorbike() {
    ModelBuilder b("Motorbike");
    // Both wheels are on the centre line, so their names have no left or right, unlike those of
    // the other vehicles.
    b.wheel("WheelFront", {0.0f, 0.32f, 0.72f}, 0.64f, 0.14f, kTyre).wheel("WheelRear", {0.0f, 0.32f, -0.72f}, 0.64f, 0.14f, kTyre);
    b.box({0.0f, 0.60f, 0.0f}, {0.2f, 0.3f, 1.1f}, kDarkMetal);
    b.box({0.0f, 0.86f, 0.22f}, {0.3f, 0.24f, 0.5f}, kPaint).painted().named("Body");
    b.box({0.0f, 0.88f, -0.30f}, {0.28f, 0.10f, 0.6f}, kBlack);
    b.cylinder({0.0f, 0.66f, 0.64f}, {0.06f, 0.62f, 0.06f}, kChrome).rotated({-20.0f, 0.0f, 0.0f});
    b.cylinder({0.0f, 1.00f, 0.55f}, {0.04f, 0.7f, 0.04f}, kDarkMetal).rotated({0.0f, 0.0f, 90.0f});
    b.sphere({0.0f, 0.90f, 0.74f}, {0.14f, 0.14f, 0.10f}, kHeadlight).glowing(kHeadlight);
    // Not mirrored on purpose of shape: the exhaust pipe runs along one side only.
    b.cylinder({0.16f, 0.40f, -0.45f}, {0.08f, 0.6f, 0.08f}, kChrome).rotated({90.0f, 0.0f, 0.0f});
    return b.build();
}

// The rotors are models of their own, so the game can spin their objects.
Model helicopter() {
    const Color paint{0.15f, 0.35f, 0.75f, 1.0f};
    ModelBuilder b("Helicopter");
    b.sphere({0.0f, 1.5f, 0.5f}, {2.0f, 1.8f, 3.4f}, paint).painted().named("Body");
    b.sphere({0.0f, 1.8f, 1.35f}, {1.6f, 1.0f, 1.5f}, kGlass);
    // The boom runs from z = -0.8 to -5.0, and its front end is buried in the body, which reaches
    // back to -1.2.
    b.cylinder({0.0f, 1.7f, -2.9f}, {0.35f, 4.2f, 0.35f}, paint).painted().rotated({90.0f, 0.0f, 0.0f}).named("Tail");
    b.box({0.0f, 2.2f, -4.85f}, {0.1f, 1.0f, 0.6f}, paint).painted().named("Tail");
    b.box({0.0f, 1.7f, -4.5f}, {1.2f, 0.08f, 0.4f}, paint).painted().named("Tail");
    b.cylinder({0.8f, 0.08f, 0.4f}, {0.1f, 3.4f, 0.1f}, kDarkMetal).rotated({90.0f, 0.0f, 0.0f}).mirrored();
    b.box({0.72f, 0.40f, 1.1f}, {0.08f, 0.6f, 0.08f}, kDarkMetal).rotated({0.0f, 0.0f, 15.0f}).mirrored();
    b.box({0.72f, 0.40f, -0.3f}, {0.08f, 0.6f, 0.08f}, kDarkMetal).rotated({0.0f, 0.0f, 15.0f}).mirrored();
    // The mast ends at about y = 2.72 over z = 0.4, the spot for the separate main rotor.
    b.cylinder({0.0f, 2.55f, 0.4f}, {0.2f, 0.35f, 0.2f}, kDarkMetal);
    return b.build();
}

// Two crossed blades, each 8 long and centred on the origin, so that a spin about y turns them in
// place without wobbling.
Model helicopterRotor() {
    ModelBuilder b("HelicopterMainRotor");
    b.box({0.0f, 0.0f, 0.0f}, {8.0f, 0.05f, 0.3f}, kDarkMetal).named("Blade");
    b.box({0.0f, 0.0f, 0.0f}, {0.3f, 0.05f, 8.0f}, kDarkMetal).named("Blade");
    b.cylinder({0.0f, 0.05f, 0.0f}, {0.4f, 0.2f, 0.4f}, kChrome);
    return b.build();
}

// The blades are thin in x and lie in the y-z plane, so this rotor spins about x, not y. The hub
// is turned by 90 degrees to put its axis along x too.
Model helicopterTailRotor() {
    ModelBuilder b("HelicopterTailRotor");
    b.box({0.0f, 0.0f, 0.0f}, {0.05f, 1.2f, 0.15f}, kDarkMetal).named("Blade");
    b.box({0.0f, 0.0f, 0.0f}, {0.05f, 0.15f, 1.2f}, kDarkMetal).named("Blade");
    b.cylinder({0.0f, 0.0f, 0.0f}, {0.15f, 0.1f, 0.15f}, kChrome).rotated({0.0f, 0.0f, 90.0f});
    return b.build();
}

Model hoverboard() {
    ModelBuilder b("Hoverboard");
    // Sizes apply before the turn: the 1.4 height becomes the board's length along z and the 0.1
    // depth its thickness. The board then spans y 0.25 to 0.35, with the glow strip just under it
    // and the foot pads on top.
    b.capsule({0.0f, 0.30f, 0.0f}, {0.5f, 1.4f, 0.1f}, Color{0.2f, 0.2f, 0.25f, 1.0f}).painted().rotated({90.0f, 0.0f, 0.0f}).named("Board");
    b.box({0.0f, 0.245f, 0.0f}, {0.42f, 0.02f, 1.1f}, Color{0.2f, 0.9f, 1.0f, 1.0f}).glowing(Color{0.2f, 0.9f, 1.0f, 1.0f}).named("Glow");
    b.box({0.0f, 0.36f, 0.35f}, {0.3f, 0.02f, 0.22f}, kBlack);
    b.box({0.0f, 0.36f, -0.35f}, {0.3f, 0.02f, 0.22f}, kBlack);
    return b.build();
}

Model wheel() {
    ModelBuilder b("Wheel");
    // Centred on the origin rather than resting on the ground, so a wheel 0.7 across has to be
    // raised by 0.35 to stand on a floor.
    b.wheel("Wheel", {0.0f, 0.0f, 0.0f}, 0.7f, 0.26f, kTyre);
    return b.build();
}

}  // namespace

void addVehicles(std::vector<Model>& out) {
    out.push_back(truck());
    out.push_back(pickupTruck());
    out.push_back(car());
    out.push_back(tank());
    out.push_back(tankHull());
    out.push_back(tankTurret());
    out.push_back(quadBike());
    out.push_back(motorbike());
    out.push_back(helicopter());
    out.push_back(helicopterRotor());
    out.push_back(helicopterTailRotor());
    out.push_back(hoverboard());
    out.push_back(wheel());
}

}  // namespace game::modelcatalog
