/*
 * Builds the people and animals from simple shapes and appends them to the catalog's list. The
 * people share one body: person() returns a builder that is still open, and addFigures adds a cap,
 * a tie or longer hair to it before calling build(). All figures stand on y = 0 and face +z. Parts
 * that belong to one limb or to the head carry the same name, and a new part needs that name to go
 * with them.
 */
#include "engine/scene3d/ModelBuilder.h"
#include "game/models/ModelCatalog.h"
#include "game/models/ModelPalette.h"

namespace game::modelcatalog {

namespace {
using namespace engine;
using namespace palette;

// A standing person 1.8 m tall. The shirt is painted, so a mesh renderer's colour
// dresses the player, the pedestrians and the bidders differently from one model.
ModelBuilder person(std::string name, Color trousers, Color hair, Color skin, bool skirt) {
    // The parts stack from the ground up: feet 0 to 0.10, legs to 0.90, torso 0.99 to 1.55, head
    // from 1.595. Neighbours touch or overlap slightly to close the joints, so a changed height
    // has to be carried upward.
    ModelBuilder b(std::move(name));
    b.box({0.11f, 0.05f, 0.03f}, {0.16f, 0.10f, 0.28f}, kBlack).named("FootL").mirrored();
    b.box({0.11f, 0.50f, 0.0f}, {0.16f, 0.80f, 0.19f}, skirt ? skin : trousers).named("LegL").mirrored();
    // With a skirt, the trousers colour goes to the skirt, which hangs from 1.01 down to 0.59, and
    // the legs take the skin colour because they show below it.
    if (skirt) {
        b.cylinder({0.0f, 0.80f, 0.0f}, {0.50f, 0.42f, 0.34f}, trousers);
    } else {
        b.box({0.0f, 0.92f, 0.0f}, {0.40f, 0.16f, 0.22f}, trousers);
    }
    b.box({0.0f, 1.27f, 0.0f}, {0.44f, 0.56f, 0.25f}, kWhite).painted().named("Torso");
    b.box({0.29f, 1.25f, 0.0f}, {0.12f, 0.56f, 0.13f}, kWhite).painted().named("ArmL").mirrored();
    // The hand bears the arm's name so it goes with the sleeve, but it is not painted and keeps
    // its skin colour when the shirt is recoloured.
    b.sphere({0.29f, 0.92f, 0.0f}, {0.11f, 0.12f, 0.11f}, skin).named("ArmL").mirrored();
    b.cylinder({0.0f, 1.58f, 0.0f}, {0.11f, 0.08f, 0.11f}, skin);
    b.box({0.0f, 1.73f, 0.0f}, {0.23f, 0.27f, 0.25f}, skin).named("Head");
    b.box({0.055f, 1.76f, 0.125f}, {0.04f, 0.035f, 0.01f}, kBlack).named("Head").mirrored();
    b.box({0.0f, 1.88f, -0.01f}, {0.25f, 0.06f, 0.27f}, hair).named("Head");
    b.box({0.0f, 1.78f, -0.12f}, {0.25f, 0.2f, 0.04f}, hair).named("Head");
    return b;
}

ModelBuilder dog() {
    ModelBuilder b("Dog");
    const Color fur{0.72f, 0.52f, 0.30f, 1.0f};
    b.box({0.0f, 0.48f, 0.0f}, {0.30f, 0.28f, 0.62f}, fur).painted().named("Body");
    b.box({0.10f, 0.18f, 0.22f}, {0.08f, 0.36f, 0.08f}, fur).painted().named("LegFrontL").mirrored();
    b.box({0.10f, 0.18f, -0.22f}, {0.08f, 0.36f, 0.08f}, fur).painted().named("LegBackL").mirrored();
    b.box({0.0f, 0.64f, 0.30f}, {0.15f, 0.22f, 0.14f}, fur).painted().rotated({-30.0f, 0.0f, 0.0f});
    b.box({0.0f, 0.77f, 0.40f}, {0.22f, 0.20f, 0.24f}, fur).painted().named("Head");
    b.box({0.0f, 0.72f, 0.56f}, {0.12f, 0.10f, 0.14f}, Color{0.85f, 0.75f, 0.60f, 1.0f}).named("Head");
    b.box({0.0f, 0.76f, 0.635f}, {0.05f, 0.04f, 0.02f}, kBlack).named("Head");
    b.box({0.08f, 0.89f, 0.36f}, {0.06f, 0.12f, 0.04f}, kHair).named("Head").mirrored();
    b.box({0.0f, 0.62f, -0.40f}, {0.05f, 0.05f, 0.28f}, fur).painted().rotated({-35.0f, 0.0f, 0.0f}).named("Tail");
    return b;
}

ModelBuilder penguin() {
    ModelBuilder b("Penguin");
    b.capsule({0.0f, 0.42f, 0.0f}, {0.44f, 0.74f, 0.40f}, Color{0.10f, 0.11f, 0.14f, 1.0f}).painted().named("Body");
    // The body reaches z = 0.20 and this sphere 0.10 + 0.12 = 0.22, so the white shows at the
    // front only.
    b.sphere({0.0f, 0.38f, 0.10f}, {0.34f, 0.56f, 0.24f}, kWhite).named("Body");
    b.sphere({0.0f, 0.86f, 0.0f}, {0.30f, 0.28f, 0.30f}, Color{0.10f, 0.11f, 0.14f, 1.0f}).painted().named("Head");
    b.box({0.06f, 0.90f, 0.14f}, {0.04f, 0.04f, 0.02f}, kWhite).named("Head").mirrored();
    b.wedge({0.0f, 0.84f, 0.20f}, {0.08f, 0.06f, 0.14f}, kOrange).rotated({0.0f, 180.0f, 0.0f}).named("Head");
    b.box({0.23f, 0.50f, 0.0f}, {0.05f, 0.40f, 0.16f}, Color{0.10f, 0.11f, 0.14f, 1.0f})
        .rotated({0.0f, 0.0f, 15.0f})
        .named("ArmL")
        .mirrored();
    b.box({0.08f, 0.02f, 0.06f}, {0.10f, 0.04f, 0.16f}, kOrange).named("FootL").mirrored();
    return b;
}

}  // namespace

void addFigures(std::vector<Model>& out) {
    out.push_back(person("Character", kJeans, kHair, kSkin, false).build());
    out.push_back(person("Pedestrian", Color{0.30f, 0.28f, 0.26f, 1.0f}, kBlack, kSkinDark, false).build());
    // box() and named() here act on the builder person() returned, so the long hair joins the
    // head. build() has to come last in the chain.
    out.push_back(person("PedestrianFemale", Color{0.55f, 0.15f, 0.30f, 1.0f}, kHair, kSkin, true)
                      .box({0.0f, 1.60f, -0.13f}, {0.26f, 0.36f, 0.05f}, kHair)
                      .named("Head")
                      .build());
    // The cap reaches z = 0.02 + 0.16 = 0.18, past the face at 0.125, which gives it a peak.
    out.push_back(person("Guard", Color{0.12f, 0.14f, 0.22f, 1.0f}, kBlack, kSkin, false)
                      .box({0.0f, 1.91f, 0.02f}, {0.27f, 0.06f, 0.32f}, Color{0.12f, 0.14f, 0.22f, 1.0f})
                      .named("Head")
                      .build());
    // The tie's front lies at 0.133, just ahead of the torso's 0.125. It is left unpainted and so
    // stays red whatever the shirt's colour.
    out.push_back(person("Auctioneer", kBlack, Color{0.55f, 0.55f, 0.55f, 1.0f}, kSkin, false)
                      .box({0.0f, 1.30f, 0.128f}, {0.06f, 0.42f, 0.01f}, kRed)
                      .named("Torso")
                      .build());
    out.push_back(dog().build());
    out.push_back(penguin().build());
}

}  // namespace game::modelcatalog
