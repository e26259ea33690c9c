#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/scene3d/BlockFont.h"
#include "engine/scene3d/BlockText.h"
#include "engine/scene3d/MeshRenderer.h"

using namespace engine;
using BlockRun = blockfont::Run;

TEST(BlockFont, SpellsEachCharacterInRunsOfFilledCells) {
    struct Case {
        const char* text;
        std::vector<BlockRun> runs;
    };
    const std::vector<Case> cases = {
        {"1", {{1, 0, 1}, {0, 1, 2}, {1, 2, 1}, {1, 3, 1}, {0, 4, 3}}},
        {"-", {{0, 2, 3}}},
        // The second character starts four cells on; lower case reads as upper case.
        {"-t", {{0, 2, 3}, {4, 0, 3}, {5, 1, 1}, {5, 2, 1}, {5, 3, 1}, {5, 4, 1}}},
        // A blank or an unknown character takes its place and shows nothing.
        {" -", {{4, 2, 3}}},
        {"?", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(blockfont::runs(c.text), c.runs);
    }
    EXPECT_EQ(blockfont::width("07"), 7);
    EXPECT_EQ(blockfont::width(""), 0);
    for (char ch : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        EXPECT_FALSE(blockfont::runs(std::string(1, ch)).empty()) << ch;
    }
}

namespace {
using BlockTextTest = rendertest::RuntimeTest;
}

TEST_F(BlockTextTest, BuildsItsBlocksCentredOnItselfReadFromTheFront) {
    GameObject* sign = make("Sign");
    sign->setActive(false);
    auto* text = sign->addComponent<BlockText>();
    text->text = "-1";
    text->cellSize = 0.2f;
    text->color = {0.1f, 0.2f, 0.3f, 1.0f};
    sign->setActive(true);
    GameObject* letters = sign->find(BlockText::kLettersName);
    ASSERT_NE(letters, nullptr);
    ASSERT_EQ(letters->childCount(), 6u);
    // The dash: the first three cells of a text seven cells wide, its middle row, on the
    // reader's left, which is +X seen from +Z.
    const Transform& dash = letters->child(0)->transform();
    EXPECT_NEAR(dash.localPosition().x, 0.4f, 1e-5f);
    EXPECT_NEAR(dash.localPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(dash.localScale().x, 0.6f, 1e-5f);
    // The foot of the one, cells 4 to 6: right of the centre and two rows down.
    const Transform& foot = letters->child(5)->transform();
    EXPECT_NEAR(foot.localPosition().x, -0.4f, 1e-5f);
    EXPECT_NEAR(foot.localPosition().y, -0.4f, 1e-5f);
    const auto* mesh = letters->child(5)->getComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->color, text->color);

    // Waking again (a copy of the sign) adds nothing.
    text->awake();
    EXPECT_EQ(sign->childCount(), 1u);
}
