/*
 * Covers the registry that turns a sprite name into a built-in shape, a picture of a model, or
 * nothing, and the catalog component that fills it from a scene. The first two tests use a bare
 * registry; the catalog test needs the runtime, whose registry service it shares. Refused
 * definitions leave the registry as it was, and the catalog reports them as problems.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/SpriteRegistry.h"
#include "UiTestFixture.h"

using namespace engine;
using Kind = SpriteRegistry::Resolved::Kind;

TEST(SpriteRegistry, NamesResolveToShapesPicturesOrNothing) {
    SpriteRegistry sprites;
    ASSERT_EQ(sprites.define("Old Sofa", {"Sofa", Color(1.0f), 0.0f}), SpriteRegistry::Outcome::Defined);
    struct Case {
        const char* name;
        Kind kind;
        SpriteShape shape;
        const char* model;
    };
    // Names are matched exactly, so other capitals or a trailing blank make "Old Sofa" unknown.
    // "Sofa" is the model behind the picture, not a sprite name, and the empty name counts as a
    // box.
    const std::vector<Case> cases = {
        {"", Kind::Shape, SpriteShape::Box, ""},
        {"Rounded", Kind::Shape, SpriteShape::Rounded, ""},
        {"UISprite", Kind::Shape, SpriteShape::Rounded, ""},
        {"Knob", Kind::Shape, SpriteShape::Circle, ""},
        {"Coin", Kind::Shape, SpriteShape::Coin, ""},
        {"Gem", Kind::Shape, SpriteShape::Gem, ""},
        {"Video", Kind::Shape, SpriteShape::Video, ""},
        {"Old Sofa", Kind::Model, SpriteShape::Box, "Sofa"},
        {"old sofa", Kind::Unknown, SpriteShape::Box, ""},
        {"Old Sofa ", Kind::Unknown, SpriteShape::Box, ""},
        {"Sofa", Kind::Unknown, SpriteShape::Box, ""},
    };
    for (const Case& c : cases) {
        const auto r = sprites.resolve(c.name);
        EXPECT_EQ(r.kind, c.kind) << '"' << c.name << '"';
        // The shape is compared for shape rows only; the Box in the other rows just fills the
        // field.
        if (c.kind == Kind::Shape) {
            EXPECT_EQ(r.shape, c.shape) << c.name;
        }
        if (c.kind == Kind::Model) {
            ASSERT_NE(r.picture, nullptr) << c.name;
            EXPECT_EQ(r.picture->model, c.model);
        } else {
            EXPECT_EQ(r.picture, nullptr) << c.name;
        }
    }
}

TEST(SpriteRegistry, OnlyARealChangeOfAPictureIsNewToTheRenderer) {
    SpriteRegistry sprites;
    const ModelPicture red{"Car", Color(0.8f, 0.1f, 0.1f, 1.0f), 0.0f};
    EXPECT_EQ(sprites.define("Sports Car", red), SpriteRegistry::Outcome::Defined);
    // The revision tells whether anything changed: defining the same picture again must leave it
    // alone, and a real change must raise it.
    const auto first = sprites.revision();
    EXPECT_EQ(sprites.define("Sports Car", red), SpriteRegistry::Outcome::Unchanged) << "a scene loaded again";
    EXPECT_EQ(sprites.revision(), first);

    ModelPicture turned = red;
    // Only the yaw differs, which is enough to count as a change. The new picture replaces the old
    // one under the same name, so there is still one picture at the end.
    turned.yaw = 90.0f;
    EXPECT_EQ(sprites.define("Sports Car", turned), SpriteRegistry::Outcome::Defined);
    EXPECT_GT(sprites.revision(), first);
    EXPECT_EQ(sprites.resolve("Sports Car").picture->yaw, 90.0f);

    const auto before = sprites.revision();
    // The model is valid here, but a built-in shape's name cannot be taken over; the next line has
    // a free name and a model that does not exist.
    EXPECT_EQ(sprites.define("Coin", red), SpriteRegistry::Outcome::ShapeName);
    EXPECT_EQ(sprites.define("Hovercar", {"NoSuchModel", Color(1.0f), 0.0f}), SpriteRegistry::Outcome::UnknownModel);
    EXPECT_EQ(sprites.revision(), before) << "refused definitions change nothing";
    EXPECT_EQ(sprites.resolve("Coin").kind, Kind::Shape);
    EXPECT_FALSE(sprites.resolve("Hovercar").found());
    EXPECT_EQ(sprites.pictures().size(), 1u);
}

namespace {
// Gives the catalog test a running engine with scenes, services and collected problems.
struct SpriteCatalogTest : uitest::UiTest {};
}  // namespace

TEST_F(SpriteCatalogTest, AWokenCatalogNamesItsPicturesForTheRunAndReportsTheOnesItCannot) {
    GameObject* o = GameObject::create("Sprites");
    // The object is switched off before the component is added, so that the catalog does not wake
    // until its list has been filled in.
    o->setActive(false);
    auto* catalog = o->addComponent<SpriteCatalog>();
    catalog->models = {{"Retro TV", "Television", Color(1.0f), 0.0f},
                       {"Gem", "Ball", Color(1.0f), 0.0f},
                       {"Mystery", "NoSuchModel", Color(1.0f), 0.0f}};
    SpriteRegistry& sprites = rt_.service<SpriteRegistry>();
    EXPECT_FALSE(sprites.resolve("Retro TV").found()) << "nothing is named before the catalog wakes";
    o->setActive(true);
    EXPECT_EQ(sprites.resolve("Retro TV").kind, Kind::Model);
    EXPECT_EQ(sprites.resolve("Gem").kind, Kind::Shape);
    EXPECT_FALSE(sprites.resolve("Mystery").found());
    const auto p = problems();
    // One entry is good and two are refused, Gem for its name and Mystery for its model. The
    // problems come in the order of the list, which the indexes below rely on.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NE(p[0].find("'/Sprites'"), std::string::npos) << p[0];
    EXPECT_NE(p[0].find("'Gem'"), std::string::npos) << p[0];
    EXPECT_NE(p[1].find("'NoSuchModel'"), std::string::npos) << p[1];

    // The registry belongs to the runtime rather than to the scene, so replacing the scene does
    // not empty it.
    rt_.scenes().resetActive("Next");
    EXPECT_EQ(sprites.resolve("Retro TV").kind, Kind::Model) << "the pictures outlive the scene that named them";
}
