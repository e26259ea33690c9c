#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiTestFixture.h"

using namespace engine;

namespace {

// A group 600 high holding rows of different heights and pivots, as the shop's panels
// hold their entries; rows are anchored to the middle of the group as written.
class VerticalLayoutGroupTest : public uitest::UiTest {
protected:
    VerticalLayoutGroupTest() {
        GameObject* root = GameObject::create("Group");
        auto* rect = root->addComponent<RectTransform>();
        rect->sizeDelta = {800, 600};
        group_ = root->addComponent<VerticalLayoutGroup>();
        group_->paddingTop = 10;
        group_->spacing = 5;
        const std::vector<std::pair<float, float>> rows = {{100, .5f}, {50, 0}, {80, 1}, {40, .5f}};  // height, pivot
        for (const auto& [height, pivotY] : rows) {
            GameObject* row = GameObject::create("Row", root);
            auto* rt = row->addComponent<RectTransform>();
            rt->anchoredPosition = {30, 999};
            rt->sizeDelta = {700, height};
            rt->pivot = {.5f, pivotY};
            rows_.push_back(rt);
        }
        GameObject::create("Loose", root);  // no RectTransform: takes no place
    }

    // Each row's top edge below the group's top edge, and whether each row kept its x.
    std::vector<float> tops() const {
        const Rect parent{{0, 0}, {800, 600}};
        std::vector<float> out;
        for (const RectTransform* rt : rows_) {
            const Rect r = rt->rectIn(parent);
            out.push_back(600 - (r.min.y + r.size.y));
            EXPECT_EQ(r.min.x + r.size.x / 2, 400 + 30);
        }
        return out;
    }

    VerticalLayoutGroup* group_ = nullptr;
    std::vector<RectTransform*> rows_;
};

}  // namespace

TEST_F(VerticalLayoutGroupTest, StacksShownRowsFromTheTopAndClosesTheGapOfAHiddenOne) {
    group_->arrange();
    EXPECT_EQ(tops(), (std::vector<float>{10, 115, 170, 255}));

    rows_[1]->gameObject()->setActive(false);
    group_->arrange();
    const std::vector<float> closed = tops();
    EXPECT_EQ(closed[0], 10);
    EXPECT_EQ(closed[2], 115);  // where the hidden row began
    EXPECT_EQ(closed[3], 200);

    rows_[1]->gameObject()->setActive(true);
    group_->arrange();
    EXPECT_EQ(tops(), (std::vector<float>{10, 115, 170, 255}));
}

TEST_F(VerticalLayoutGroupTest, ARowHiddenDuringAFrameIsClosedUpByTheEndOfIt) {
    rt_.tick(0.02f);
    rows_[0]->gameObject()->setActive(false);
    rt_.tick(0.02f);
    EXPECT_EQ(tops()[1], 10);
}
