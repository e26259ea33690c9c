/*
 * Builds the building models in code, from boxes and wedges given by centre, size and colour, and
 * appends them to the catalog's list. Each private function fills its own ModelBuilder and returns
 * a finished Model; addBuildings is the one way in. Walls stand on y = 0, and where there is a
 * front it faces +z, so a building is placed by the centre of its footprint. Calls such as
 * painted(), patterned() and named() chain onto the part just added and must stay with it.
 */
#include "engine/scene3d/ModelBuilder.h"
#include "game/models/ModelCatalog.h"
#include "game/models/ModelPalette.h"

namespace game::modelcatalog {

namespace {
using namespace engine;
using namespace palette;

Model building() {
    ModelBuilder b("Building");
    b.box({0.0f, 12.0f, 0.0f}, {10.0f, 24.0f, 10.0f}, Color{0.70f, 0.64f, 0.55f, 1.0f})
        .painted()
        .patterned(SurfacePattern::Windows, {4.0f, 8.0f});
    // The slab's centre is the wall top plus half its own thickness, 24 + 0.25 = 24.25. A taller
    // wall means moving this slab and the box on top of it as well.
    b.box({0.0f, 24.25f, 0.0f}, {10.4f, 0.5f, 10.4f}, kConcrete);
    b.box({2.0f, 25.5f, -2.0f}, {3.0f, 2.0f, 3.0f}, kConcrete);
    return b.build();
}

Model office() {
    ModelBuilder b("Office");
    b.box({0.0f, 20.0f, 0.0f}, {14.0f, 40.0f, 14.0f}, Color{0.35f, 0.50f, 0.62f, 1.0f})
        .painted()
        .patterned(SurfacePattern::Windows, {7.0f, 16.0f});
    b.box({0.0f, 40.3f, 0.0f}, {14.4f, 0.6f, 14.4f}, kConcrete);
    b.box({0.0f, 2.0f, 0.0f}, {14.6f, 4.0f, 14.6f}, kConcrete);
    return b.build();
}

// Two wedges make the gable roof; each rises from an eave to the ridge at z = 0.
Model house() {
    const Color roof{0.55f, 0.22f, 0.16f, 1.0f};
    ModelBuilder b("House");
    b.box({0.0f, 2.0f, 0.0f}, {8.0f, 4.0f, 8.0f}, Color{0.90f, 0.85f, 0.72f, 1.0f}).painted().named("Walls");
    // Each wedge is 4.3 deep and centred 2.15 from the ridge, so it ends at 4.3 and overhangs the
    // wall face at 4.0 by 0.3.
    b.wedge({0.0f, 5.0f, -2.15f}, {8.6f, 2.0f, 4.3f}, roof).named("Roof");
    b.wedge({0.0f, 5.0f, 2.15f}, {8.6f, 2.0f, 4.3f}, roof).rotated({0.0f, 180.0f, 0.0f}).named("Roof");
    // Centred at 4.02 and 0.06 thick, the door spans z 3.99 to 4.05. Its back sinks into the wall
    // and its front stands clear, so the two surfaces never share a plane and flicker.
    b.box({0.0f, 1.1f, 4.02f}, {1.2f, 2.2f, 0.06f}, kWood);
    b.box({2.5f, 2.4f, 4.02f}, {1.4f, 1.2f, 0.06f}, kGlass).mirrored();
    return b.build();
}

// A storage unit of the auctions: the roll-up door is its own part so its stripes read
// as slats. The plate above the door carries the unit's number, which a scene puts on it.
Model garage() {
    ModelBuilder b("Garage");
    b.box({0.0f, 1.75f, 0.0f}, {6.0f, 3.5f, 8.0f}, Color{0.75f, 0.73f, 0.68f, 1.0f}).painted().named("Walls");
    b.box({0.0f, 1.4f, 4.02f}, {4.6f, 2.8f, 0.08f}, Color{0.80f, 0.55f, 0.20f, 1.0f})
        .patterned(SurfacePattern::Stripes, {1.0f, 12.0f})
        .named("Door");
    b.box({0.0f, 3.62f, 0.0f}, {6.3f, 0.25f, 8.3f}, kDarkMetal);
    b.box({0.0f, 3.15f, 4.06f}, {2.0f, 0.6f, 0.04f}, kYellow).glowing(dimmed(kYellow, 0.3f)).named("Plate");
    return b.build();
}

Model pawnShop() {
    ModelBuilder b("PawnShop");
    b.box({0.0f, 2.5f, 0.0f}, {12.0f, 5.0f, 10.0f}, Color{0.45f, 0.30f, 0.42f, 1.0f}).painted().patterned(SurfacePattern::Bricks, {12.0f, 6.0f});
    b.box({0.0f, 5.2f, 0.0f}, {12.3f, 0.4f, 10.3f}, kConcrete);
    b.box({0.0f, 4.3f, 5.08f}, {6.0f, 1.0f, 0.15f}, kYellow).glowing(dimmed(kYellow, 0.6f)).named("Sign");
    b.box({0.0f, 1.3f, 5.02f}, {2.0f, 2.6f, 0.06f}, kGlass);
    b.box({3.8f, 1.8f, 5.02f}, {2.6f, 1.8f, 0.06f}, kGlass).mirrored();
    // Turned half round, so the high edge meets the wall at z = 5.0 and the awning slopes down to
    // 6.2.
    b.wedge({0.0f, 3.4f, 5.6f}, {11.0f, 0.5f, 1.2f}, kRed).rotated({0.0f, 180.0f, 0.0f});
    return b.build();
}

Model auctionHall() {
    ModelBuilder b("AuctionHall");
    b.box({0.0f, 3.5f, 0.0f}, {16.0f, 7.0f, 12.0f}, Color{0.78f, 0.74f, 0.62f, 1.0f}).painted();
    b.box({0.0f, 7.3f, 0.0f}, {16.4f, 0.6f, 12.4f}, kDarkMetal);
    b.box({0.0f, 6.0f, 6.08f}, {8.0f, 1.2f, 0.15f}, kWhite).glowing(dimmed(kWhite, 0.4f)).named("Sign");
    b.box({0.0f, 1.6f, 6.02f}, {3.0f, 3.2f, 0.06f}, kGlass);
    return b.build();
}

}  // namespace

void addBuildings(std::vector<Model>& out) {
    out.push_back(building());
    out.push_back(office());
    out.push_back(house());
    out.push_back(garage());
    out.push_back(pawnShop());
    out.push_back(auctionHall());
}

}  // namespace game::modelcatalog
