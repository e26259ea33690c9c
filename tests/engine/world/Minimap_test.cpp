/*
 * Checks the parts of a minimap: which items are on it, how a camera turns world positions into
 * map positions, and how a navigation marker points at its target. Items join and leave the map as
 * they and their objects are switched on and off, and marks() puts the present items through the
 * shown camera. Map positions run from 0 to 1 across the view with 0.5 in the centre, and values
 * beyond that lie outside it. Destroyed objects are checked after a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapItem.h"
#include "engine/world/minimap/MinimapSystem.h"
#include "engine/world/minimap/NavigationMarker.h"
#include "engine/world/WorldTestSupport.h"

using engine::GameObject;
using engine::MinimapCamera;
using engine::MinimapItem;
using engine::MinimapSystem;

namespace {

struct MinimapTest : worldtest::WorldTest {
    MinimapSystem& map() { return rt.service<MinimapSystem>(); }
    bool onMap(const MinimapItem* item) {
        // The list is copied once so that both iterators belong to the same vector. The search
        // compares addresses only, so it also works with the pointer of a destroyed item.
        const std::vector<MinimapItem*> items = map().items();
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    MinimapItem* item(const char* name, glm::vec3 at, GameObject* parent = nullptr) {
        GameObject* o = GameObject::create(name, parent);
        o->transform().setPosition(at);
        return o->addComponent<MinimapItem>();
    }
};

TEST_F(MinimapTest, ItemsAreOnTheMapExactlyWhileEnabledAndShown) {
    GameObject* garage = GameObject::create("Garage");
    MinimapItem* icon = item("Icon", {}, garage);
    MinimapItem* other = item("Other", {});
    ASSERT_TRUE(onMap(icon));

    // Each way of hiding the item is followed by its opposite, so every row starts from a known
    // state. Destroying comes last because nothing can undo it.
    const struct {
        const char* what;
        void (*act)(MinimapItem*, GameObject*);
        bool expected;
    } steps[] = {
        {"disabled", [](MinimapItem* i, GameObject*) { i->setEnabled(false); }, false},
        {"enabled again", [](MinimapItem* i, GameObject*) { i->setEnabled(true); }, true},
        {"its object hidden", [](MinimapItem* i, GameObject*) { i->gameObject()->setActive(false); }, false},
        {"its object shown", [](MinimapItem* i, GameObject*) { i->gameObject()->setActive(true); }, true},
        {"its parent hidden", [](MinimapItem*, GameObject* p) { p->setActive(false); }, false},
        {"its parent shown", [](MinimapItem*, GameObject* p) { p->setActive(true); }, true},
        {"its object destroyed", [](MinimapItem* i, GameObject*) { engine::destroy(i->gameObject()); }, false},
    };
    for (const auto& s : steps) {
        s.act(icon, garage);
        frames(1);
        EXPECT_EQ(onMap(icon), s.expected) << s.what;
        EXPECT_TRUE(onMap(other)) << s.what;
    }
    // Only the other item is left, so the destroyed one has not stayed behind as an empty entry.
    EXPECT_EQ(map().items().size(), 1u);
}

TEST_F(MinimapTest, HighlightedItemsAreTheOnesFlaggedAndOnTheMap) {
    MinimapItem* a = item("A", {});
    MinimapItem* b = item("B", {});
    map().setHighlighted(b);
    EXPECT_EQ(map().highlightedItems(), std::vector<MinimapItem*>{b});
    // A flag outlives being taken off the map but shows only while the item is on it. Clearing b's
    // flag while b is disabled must therefore still count when b returns.
    b->setEnabled(false);
    EXPECT_TRUE(map().highlightedItems().empty());
    map().setHighlighted(a);
    map().setHighlighted(b, false);
    b->setEnabled(true);
    EXPECT_EQ(map().highlightedItems(), std::vector<MinimapItem*>{a});
}

TEST_F(MinimapTest, CamerasProjectTheGroundIntoTheirViewRectangle) {
    GameObject* truck = GameObject::create("Truck");
    truck->transform().setPosition({1000, 0, 1000});
    truck->transform().setEulerAngles({0, 90, 0});  // heading +X

    // An orthographic size is half the view's height in metres: with 50, an offset of 25 gives 0.5
    // + 25 / 100 = 0.75. In perspective the half extent is height * tan(fov / 2): 50 m at 90
    // degrees, and 100 m at 126.87 degrees, where an offset of 50 gives 0.5 + 50 / 200 = 0.75.
    // Height offsets such as the 7 in the first row have no effect.
    const struct {
        const char* what;
        bool orthographic;
        float size, fov, height, yaw;
        bool rotateWithTarget;
        glm::vec3 offset;  // from the truck
        glm::vec2 expected;
    } cases[] = {
        {"orthographic, north up", true, 50, 0, 100, 0, false, {25, 7, 50}, {0.75f, 1.0f}},
        {"orthographic, centre", true, 50, 0, 100, 0, false, {0, 0, 0}, {0.5f, 0.5f}},
        {"orthographic, outside", true, 50, 0, 100, 0, false, {-100, 0, 0}, {-0.5f, 0.5f}},
        {"perspective, 90 degrees at 50 m", false, 0, 90, 50, 0, false, {50, 0, 0}, {1.0f, 0.5f}},
        {"perspective, wider view", false, 0, 126.87f, 50, 0, false, {50, 0, 0}, {0.75f, 0.5f}},
        {"map turned to face east", true, 50, 0, 100, 90, false, {50, 0, 0}, {0.5f, 1.0f}},
        {"map turned to face east, south is right", true, 50, 0, 100, 90, false, {0, 0, -50}, {1.0f, 0.5f}},
        {"map turning with the truck", true, 50, 0, 100, 0, true, {50, 0, 0}, {0.5f, 1.0f}},
    };
    for (const auto& c : cases) {
        auto* cam = GameObject::create("MiniCam")->addComponent<MinimapCamera>();
        cam->orthographic = c.orthographic;
        cam->orthographicSize = c.size;
        cam->fieldOfView = c.fov;
        cam->height = c.height;
        cam->yaw = c.yaw;
        cam->rotateWithTarget = c.rotateWithTarget;
        // The truck heads 90 degrees, so turning with it must give the same picture as a fixed yaw
        // of 90: +X is at the top and -Z on the right.
        cam->followTarget.reset(truck);
        // No frame runs between setting up the camera and this call, so the projection has to use
        // the current settings and target, not a transform updated later.
        const glm::vec2 uv = cam->project(truck->transform().position() + c.offset);
        EXPECT_NEAR(uv.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(uv.y, c.expected.y, 1e-3f) << c.what;
        engine::destroy(cam->gameObject());
    }
}

TEST_F(MinimapTest, AFollowingCameraHangsAboveItsTargetLookingDown) {
    GameObject* truck = GameObject::create("Truck");
    auto* cam = GameObject::create("MiniCam")->addComponent<MinimapCamera>();
    cam->height = 80;
    cam->rotateWithTarget = true;
    cam->followTarget.reset(truck);
    // The target moves after it has been assigned, so the camera must read its position during the
    // frame. The height is added to the truck's own: 2 + 80 = 82.
    truck->transform().setPosition({30, 2, -40});
    truck->transform().setEulerAngles({0, 90, 0});
    frames(1);
    EXPECT_NEAR(glm::distance(cam->transform().position(), glm::vec3(30, 82, -40)), 0, 1e-4f);
    const glm::vec3 f = cam->transform().forward();
    const glm::vec3 up = cam->transform().up();
    EXPECT_NEAR(f.y, -1, 1e-4f);
    // Looking straight down leaves the turn about the vertical open, and the up vector settles it:
    // a truck at 90 degrees faces +X.
    EXPECT_NEAR(up.x, 1, 1e-4f) << "the top of the map points along the truck";
}

TEST_F(MinimapTest, MarksPlaceEveryItemInTheShownCameraWithItsTurn) {
    MinimapItem* near = item("Near", {10, 0, 0});
    near->transform().setEulerAngles({0, 90, 0});
    MinimapItem* far = item("Far", {0, 0, 500});
    EXPECT_TRUE(map().marks().empty()) << "no minimap camera is shown";

    auto* cam = GameObject::create("MiniCam")->addComponent<MinimapCamera>();
    cam->orthographic = true;
    cam->orthographicSize = 20;
    map().setShownCamera(cam);
    std::vector<engine::MinimapMark> marks = map().marks();
    // Items outside the view are still listed and merely flagged. The far one is at 0.5 + 500 / 40
    // = 13, well beyond the edge.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].item, near);
    EXPECT_TRUE(marks[0].inside);
    // The camera has no target and stands at the origin, so 10 m with a size of 20 gives 0.5 + 10
    // / 40 = 0.75.
    EXPECT_NEAR(marks[0].position.x, 0.75f, 1e-4f);
    EXPECT_NEAR(marks[0].rotation, 90.0f, 1e-3f);
    EXPECT_EQ(marks[1].item, far);
    EXPECT_FALSE(marks[1].inside);

    GameObject* truck = GameObject::create("Truck");
    truck->transform().setEulerAngles({0, -90, 0});
    near->rotationSource.reset(truck);
    // The item itself is still turned to 90 degrees, so -90 shows that the source replaces its own
    // turn and is not added to it.
    EXPECT_NEAR(map().marks()[0].rotation, -90.0f, 1e-3f) << "turns with its rotation source";

    engine::destroy(cam->gameObject());
    frames(1);
    EXPECT_EQ(map().shownCamera(), nullptr);
    EXPECT_TRUE(map().marks().empty());
}

// Adds nothing to the world fixture; it gives the marker tests a suite name of their own.
struct MarkerTest : worldtest::WorldTest {};

TEST_F(MarkerTest, PointsFromTheCameraAndMeasuresFromThePlayer) {
    GameObject* garage = GameObject::create("Garage");
    garage->transform().setPosition({10, 0, 0});
    auto* marker = garage->addComponent<engine::NavigationMarker>();
    EXPECT_FALSE(marker->isVisible()) << "no camera yet";
    // Distance and direction are optional values, so without a player there is no number at all
    // rather than a zero. They must be checked before being read.
    EXPECT_FALSE(marker->distance());

    GameObject* cam = GameObject::create("TpsCamForHud");
    GameObject* player = GameObject::create("Player");
    player->transform().setPosition({10, 0, -20});
    marker->setCamera(cam);
    marker->setPlayer(player);
    EXPECT_TRUE(marker->isVisible());
    // The player is 20 m from the garage and the camera only 10 m, so the result shows which of
    // the two is measured from.
    EXPECT_NEAR(*marker->distance(), 20.0f, 1e-4f);
    // The direction is given in the camera's own axes: x is to its right and z straight ahead.
    // With the camera at the origin, the garage at (10, 0, 0) gives x = 1.
    glm::vec3 d = *marker->direction();
    EXPECT_NEAR(d.x, 1.0f, 1e-4f) << "to the right of a camera looking along +Z";

    cam->transform().setEulerAngles({0, 90, 0});
    d = *marker->direction();
    EXPECT_NEAR(d.z, 1.0f, 1e-4f) << "straight ahead once the camera turns to +X";

    GameObject* bike = GameObject::create("Bike");
    bike->transform().setPosition({0, 0, 50});
    marker->setTarget(bike);
    EXPECT_EQ(marker->markedObject(), bike);
    // The camera still faces +X, which puts +Z on its left, so the bike at z = 50 gives x = -1.
    EXPECT_NEAR(marker->direction()->x, -1.0f, 1e-4f);

    marker->hide();
    EXPECT_FALSE(marker->isVisible());
    // Shown again first, so that the final check depends on the lost camera and not on the earlier
    // hide().
    marker->show();
    engine::destroy(cam);
    frames(1);
    EXPECT_FALSE(marker->isVisible()) << "its camera is gone";
}

}  // namespace
