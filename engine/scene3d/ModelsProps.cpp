/*
 * Builds the prop models from primitives with fixed sizes in metres and appends them to the
 * caller's list. Each builder function fills its own ModelBuilder and returns the finished model
 * with its bounds, so the functions share nothing but the palette. A part's position is its
 * centre, so an upright part stands on the ground when its y is half its height. Modifiers act on
 * the part added last, which makes their order matter: mirrored() has to follow the painting and
 * naming that its copy should carry.
 */
#include "engine/scene3d/ModelBuilder.h"
#include "engine/scene3d/ModelCatalog.h"
#include "engine/scene3d/ModelPalette.h"

namespace engine::modelcatalog {

namespace {
using namespace palette;

Model tree() {
    ModelBuilder b("Tree");
    b.cylinder({0.0f, 1.25f, 0.0f}, {0.4f, 2.5f, 0.4f}, kBark);
    // The crown spans 3.6 ± 1.4, so it starts at 2.2 and hides the end of the trunk at 2.5.
    b.sphere({0.0f, 3.6f, 0.0f}, {3.0f, 2.8f, 3.0f}, kLeaf).painted().named("Crown");
    b.sphere({0.5f, 4.7f, 0.3f}, {2.0f, 1.8f, 2.0f}, kLeaf).painted().named("Crown");
    return b.build();
}

Model pineTree() {
    ModelBuilder b("PineTree");
    const Color needles{0.14f, 0.36f, 0.20f, 1.0f};
    b.cylinder({0.0f, 1.0f, 0.0f}, {0.35f, 2.0f, 0.35f}, kBark);
    // Each tier overlaps the one below by 0.2: they span 1.8 to 3.4, 3.2 to 4.6 and 4.4 to 5.6,
    // and the trunk ends at 2.0 inside the first. Moving or shrinking one tier alone can open a
    // gap.
    b.cylinder({0.0f, 2.6f, 0.0f}, {2.8f, 1.6f, 2.8f}, needles).painted().named("Crown");
    b.cylinder({0.0f, 3.9f, 0.0f}, {2.0f, 1.4f, 2.0f}, needles).painted().named("Crown");
    b.cylinder({0.0f, 5.0f, 0.0f}, {1.1f, 1.2f, 1.1f}, needles).painted().named("Crown");
    return b.build();
}

Model lampPost() {
    ModelBuilder b("LampPost");
    b.cylinder({0.0f, 2.5f, 0.0f}, {0.15f, 5.0f, 0.15f}, kDarkMetal);
    // Centred at z 0.55 and 1.2 long, the arm runs from -0.05, inside the pole, to 1.15, where it
    // carries the lamp out in front.
    b.box({0.0f, 4.95f, 0.55f}, {0.1f, 0.1f, 1.2f}, kDarkMetal);
    b.box({0.0f, 4.85f, 1.1f}, {0.4f, 0.15f, 0.5f}, kWarmLamp).glowing(dimmed(kWarmLamp, 0.8f)).named("Lamp");
    return b.build();
}

Model trafficLight() {
    ModelBuilder b("TrafficLight");
    b.cylinder({0.0f, 1.7f, 0.0f}, {0.14f, 3.4f, 0.14f}, kDarkMetal);
    b.box({0.0f, 3.6f, 0.0f}, {0.35f, 1.0f, 0.3f}, kBlack);
    // The housing's front is at z 0.15 and the lenses span 0.13 to 0.19, so they sit in it and
    // bulge out. Only the red one is given emission.
    b.sphere({0.0f, 3.9f, 0.16f}, {0.2f, 0.2f, 0.06f}, kRed).glowing(dimmed(kRed, 0.5f)).named("Red");
    b.sphere({0.0f, 3.6f, 0.16f}, {0.2f, 0.2f, 0.06f}, dimmed(kYellow, 0.5f)).named("Amber");
    b.sphere({0.0f, 3.3f, 0.16f}, {0.2f, 0.2f, 0.06f}, Color{0.1f, 0.35f, 0.12f, 1.0f}).named("Green");
    return b.build();
}

Model trafficCone() {
    ModelBuilder b("TrafficCone");
    b.box({0.0f, 0.02f, 0.0f}, {0.42f, 0.04f, 0.42f}, kOrange);
    // Two widths stand in for the taper: 0.28 across up to y 0.40, then 0.18 across up to 0.68.
    b.cylinder({0.0f, 0.36f, 0.0f}, {0.18f, 0.64f, 0.18f}, kOrange).painted();
    b.cylinder({0.0f, 0.22f, 0.0f}, {0.28f, 0.36f, 0.28f}, kOrange).painted();
    // At 0.19 across, the band is just wider than the 0.18 core, and it starts at 0.41, above the
    // wide step that would hide it.
    b.cylinder({0.0f, 0.45f, 0.0f}, {0.19f, 0.08f, 0.19f}, kWhite);
    return b.build();
}

Model barrel() {
    ModelBuilder b("Barrel");
    b.cylinder({0.0f, 0.45f, 0.0f}, {0.6f, 0.9f, 0.6f}, Color{0.15f, 0.35f, 0.55f, 1.0f}).painted();
    // The hoops are 0.62 across against the body's 0.6, so 0.01 stands out all round; at equal
    // widths the surfaces would coincide.
    b.cylinder({0.0f, 0.2f, 0.0f}, {0.62f, 0.05f, 0.62f}, kDarkMetal);
    b.cylinder({0.0f, 0.7f, 0.0f}, {0.62f, 0.05f, 0.62f}, kDarkMetal);
    return b.build();
}

Model crate() {
    ModelBuilder b("Crate");
    b.box({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, kWood).painted().patterned(SurfacePattern::Stripes, {1.0f, 5.0f});
    return b.build();
}

Model bench() {
    ModelBuilder b("Bench");
    b.box({0.0f, 0.45f, 0.0f}, {1.8f, 0.08f, 0.45f}, kWood).painted();
    b.box({0.0f, 0.75f, -0.21f}, {1.8f, 0.4f, 0.06f}, kWood).painted();
    // The legs are not painted, so they stay metal whatever colour the renderer gives the wood.
    // Their tops at 0.445 end inside the seat, which starts at 0.41.
    b.box({0.8f, 0.22f, 0.0f}, {0.08f, 0.45f, 0.4f}, kDarkMetal).mirrored();
    return b.build();
}

Model barrier() {
    ModelBuilder b("Barrier");
    b.box({0.0f, 0.7f, 0.0f}, {2.0f, 0.3f, 0.1f}, kRed).painted().patterned(SurfacePattern::Stripes, {6.0f, 1.0f});
    b.box({0.9f, 0.4f, 0.0f}, {0.1f, 0.8f, 0.1f}, kWhite).mirrored();
    return b.build();
}

Model fence() {
    ModelBuilder b("Fence");
    b.box({0.0f, 0.8f, 0.0f}, {3.0f, 0.1f, 0.06f}, kWood).painted();
    b.box({0.0f, 0.4f, 0.0f}, {3.0f, 0.1f, 0.06f}, kWood).painted();
    // The post's outer face is at 1.45 + 0.05 = 1.5, flush with the rail ends, so pieces set 3
    // metres apart meet without a gap.
    b.box({1.45f, 0.5f, 0.0f}, {0.1f, 1.0f, 0.1f}, kWood).painted().mirrored();
    return b.build();
}

Model hydrant() {
    ModelBuilder b("FireHydrant");
    b.cylinder({0.0f, 0.3f, 0.0f}, {0.25f, 0.6f, 0.25f}, kRed).painted();
    b.sphere({0.0f, 0.62f, 0.0f}, {0.25f, 0.18f, 0.25f}, kRed).painted();
    // Turned 90 degrees about Z, the cylinder lies along X. Its 0.42 length passes through the
    // 0.25 wide body and leaves 0.085 showing on each side.
    b.cylinder({0.0f, 0.4f, 0.0f}, {0.1f, 0.42f, 0.1f}, kChrome).rotated({0.0f, 0.0f, 90.0f});
    return b.build();
}

Model sofa() {
    ModelBuilder b("Sofa");
    const Color cloth{0.35f, 0.45f, 0.30f, 1.0f};
    b.box({0.0f, 0.2f, 0.0f}, {2.0f, 0.4f, 0.85f}, cloth).painted();
    b.box({0.0f, 0.6f, -0.35f}, {2.0f, 0.6f, 0.2f}, cloth).painted();
    b.box({0.9f, 0.45f, 0.0f}, {0.2f, 0.3f, 0.85f}, cloth).painted().mirrored();
    return b.build();
}

Model television() {
    ModelBuilder b("Television");
    b.box({0.0f, 0.55f, 0.0f}, {1.1f, 0.65f, 0.08f}, kBlack).painted();
    b.box({0.0f, 0.55f, 0.045f}, {1.0f, 0.56f, 0.01f}, kGlass).glowing(Color{0.05f, 0.08f, 0.12f, 1.0f});
    b.box({0.0f, 0.1f, 0.0f}, {0.3f, 0.2f, 0.2f}, kBlack);
    return b.build();
}

Model fridge() {
    ModelBuilder b("Fridge");
    b.box({0.0f, 0.9f, 0.0f}, {0.7f, 1.8f, 0.7f}, kWhite).painted();
    b.box({0.25f, 1.3f, 0.36f}, {0.04f, 0.4f, 0.04f}, kChrome);
    // The strip is centred just in front of the door face at z 0.35 and reaches 0.357, so it shows
    // as a thin line across the front.
    b.box({0.0f, 1.2f, 0.352f}, {0.7f, 0.01f, 0.01f}, kDarkMetal);
    return b.build();
}

Model ball() {
    ModelBuilder b("Ball");
    b.sphere({0.0f, 0.11f, 0.0f}, {0.22f, 0.22f, 0.22f}, kYellow).painted();
    return b.build();
}

Model phone() {
    ModelBuilder b("Phone");
    // Centred on the origin instead of standing on it: half the height, 0.08, lies below y 0.
    b.box({0.0f, 0.0f, 0.0f}, {0.08f, 0.16f, 0.01f}, kBlack).painted();
    b.box({0.0f, 0.0f, 0.006f}, {0.07f, 0.14f, 0.002f}, kGlass).glowing(Color{0.1f, 0.2f, 0.3f, 1.0f});
    return b.build();
}

// A rotary desk telephone: the body slopes to the dial in front, the handset lies in
// its cradle across the top.
Model telephone() {
    ModelBuilder b("Telephone");
    const Color bakelite{0.55f, 0.09f, 0.08f, 1.0f};
    b.box({0.0f, 0.05f, 0.0f}, {0.26f, 0.1f, 0.24f}, bakelite).painted().named("Body");
    // A wedge rises towards +Z, so the half turn about Y puts its tall end at the back, against
    // the box that follows, and lets it fall towards the front.
    b.wedge({0.0f, 0.13f, 0.03f}, {0.24f, 0.06f, 0.16f}, bakelite).painted().rotated({0.0f, 180.0f, 0.0f}).named("Body");
    b.box({0.0f, 0.13f, -0.07f}, {0.24f, 0.06f, 0.08f}, bakelite).painted().named("Body");
    // The 20 degree tilt follows the wedge, which falls 0.06 over 0.16, about 20.6 degrees. Change
    // the two together.
    b.cylinder({0.0f, 0.135f, 0.045f}, {0.12f, 0.012f, 0.12f}, kWhite).rotated({20.0f, 0.0f, 0.0f}).named("Dial");
    b.cylinder({0.0f, 0.14f, 0.047f}, {0.045f, 0.014f, 0.045f}, bakelite).rotated({20.0f, 0.0f, 0.0f});
    b.capsule({0.0f, 0.2f, -0.04f}, {0.05f, 0.3f, 0.05f}, bakelite).painted().rotated({0.0f, 0.0f, 90.0f}).named("Handset");
    // Named before it is mirrored, so both end pieces and the bar between them carry the same
    // name.
    b.box({0.13f, 0.19f, -0.04f}, {0.06f, 0.05f, 0.08f}, bakelite).painted().named("Handset").mirrored();
    return b.build();
}

Model safe() {
    ModelBuilder b("Safe");
    const Color steel{0.29f, 0.31f, 0.34f, 1.0f};
    b.box({0.0f, 0.45f, 0.0f}, {0.9f, 0.9f, 0.9f}, steel).painted();
    b.box({0.0f, 0.45f, 0.452f}, {0.74f, 0.74f, 0.01f}, dimmed(steel, 0.8f)).named("Door");
    // A cylinder stands along Y; the quarter turn about X points it out of the door. The dial then
    // spans z 0.45 to 0.49, and the black cap reaches 0.50, so it stays visible.
    b.cylinder({-0.12f, 0.5f, 0.47f}, {0.22f, 0.04f, 0.22f}, kChrome).rotated({90.0f, 0.0f, 0.0f}).named("Dial");
    b.cylinder({-0.12f, 0.5f, 0.49f}, {0.08f, 0.02f, 0.08f}, kBlack).rotated({90.0f, 0.0f, 0.0f});
    b.box({0.22f, 0.5f, 0.48f}, {0.05f, 0.22f, 0.05f}, kChrome).named("Handle");
    b.box({0.35f, 0.05f, 0.35f}, {0.1f, 0.1f, 0.1f}, kBlack).mirrored();
    b.box({0.35f, 0.05f, -0.35f}, {0.1f, 0.1f, 0.1f}, kBlack).mirrored();
    return b.build();
}

Model vase() {
    ModelBuilder b("Vase");
    const Color gold{0.85f, 0.70f, 0.20f, 1.0f};
    b.cylinder({0.0f, 0.04f, 0.0f}, {0.22f, 0.08f, 0.22f}, dimmed(gold, 0.8f));
    b.sphere({0.0f, 0.28f, 0.0f}, {0.4f, 0.44f, 0.4f}, gold).painted().named("Body");
    b.cylinder({0.0f, 0.55f, 0.0f}, {0.16f, 0.22f, 0.16f}, gold).painted().named("Neck");
    b.cylinder({0.0f, 0.67f, 0.0f}, {0.26f, 0.05f, 0.26f}, gold).painted().named("Lip");
    // The band is 0.41 across where the body is at most 0.4, so it shows as a thin ring.
    b.cylinder({0.0f, 0.3f, 0.0f}, {0.41f, 0.05f, 0.41f}, kRed);
    return b.build();
}

Model recordPlayer() {
    ModelBuilder b("RecordPlayer");
    b.box({0.0f, 0.12f, 0.0f}, {0.7f, 0.24f, 0.6f}, Color{0.42f, 0.25f, 0.13f, 1.0f}).painted().named("Case");
    b.box({0.0f, 0.245f, 0.0f}, {0.66f, 0.01f, 0.56f}, kDarkMetal);
    b.cylinder({-0.08f, 0.26f, 0.0f}, {0.46f, 0.02f, 0.46f}, kBlack).named("Record");
    b.cylinder({-0.08f, 0.272f, 0.0f}, {0.14f, 0.01f, 0.14f}, kRed);
    b.cylinder({0.25f, 0.28f, -0.2f}, {0.06f, 0.06f, 0.06f}, kChrome);
    // Turned by -14 degrees, the arm's rear end lands near x 0.25, z -0.21, on the chrome post
    // above. Moving the post means working out the arm's centre and angle again.
    b.box({0.2f, 0.29f, -0.02f}, {0.025f, 0.02f, 0.4f}, kChrome).rotated({0.0f, -14.0f, 0.0f}).named("Arm");
    b.box({0.28f, 0.245f, 0.22f}, {0.06f, 0.02f, 0.06f}, kWhite);
    return b.build();
}

// Ground markings: flat, slightly above the road so they never flicker into it.
Model routeArrow() {
    ModelBuilder b("RouteArrow");
    b.plane({0.0f, 0.05f, 0.0f}, {2.0f, 1.0f, 4.0f}, kYellow)
        .painted()
        .patterned(SurfacePattern::Arrows, {1.0f, 2.0f})
        .glowing(dimmed(kYellow, 0.6f));
    return b.build();
}

Model parkingSpot() {
    ModelBuilder b("ParkingSpot");
    b.plane({0.0f, 0.04f, 0.0f}, {3.2f, 1.0f, 6.0f}, Color{0.2f, 0.6f, 1.0f, 1.0f})
        .painted()
        .patterned(SurfacePattern::Stripes, {1.0f, 6.0f})
        .glowing(Color{0.1f, 0.3f, 0.5f, 1.0f});
    return b.build();
}

Model roadSegment() {
    ModelBuilder b("RoadSegment");
    // The lowest of the three ground planes: road at 0.01, parking spot at 0.04, route arrow at
    // 0.05, so they layer in that order when placed at the same height.
    b.plane({0.0f, 0.01f, 0.0f}, {10.0f, 1.0f, 10.0f}, kAsphalt).painted().patterned(SurfacePattern::RoadLines);
    return b.build();
}

}  // namespace

// Models already in the list are kept. ModelLibrary::add throws on a repeated name, so the name
// given to a new prop's builder must be unique across the whole catalogue.
void addProps(std::vector<Model>& out) {
    out.push_back(tree());
    out.push_back(pineTree());
    out.push_back(lampPost());
    out.push_back(trafficLight());
    out.push_back(trafficCone());
    out.push_back(barrel());
    out.push_back(crate());
    out.push_back(bench());
    out.push_back(barrier());
    out.push_back(fence());
    out.push_back(hydrant());
    out.push_back(sofa());
    out.push_back(television());
    out.push_back(fridge());
    out.push_back(ball());
    out.push_back(phone());
    out.push_back(telephone());
    out.push_back(safe());
    out.push_back(vase());
    out.push_back(recordPlayer());
    out.push_back(routeArrow());
    out.push_back(parkingSpot());
    out.push_back(roadSegment());
}

}  // namespace engine::modelcatalog
