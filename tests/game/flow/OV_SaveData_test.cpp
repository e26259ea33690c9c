/*
 * Checks the player's stored balances and progress together with the label that displays a
 * balance. Setters on the shared OV_SaveData instance write to Prefs, and those for cash and gems
 * also announce the change; an enabled label listens for the announcement and refreshes its text.
 * The fixture's runtime starts each test with nothing stored, and restarting it plays the part of
 * closing and reopening the game, which keeps Prefs but drops what was only in memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/flow/OV_CashUpdate.h"
#include "game/flow/OV_SaveData.h"
#include "support/TestRuntime.h"

using game::OV_CashUpdate;
using game::OV_SaveData;

namespace {

// Counts announcements. It is subscribed as an object and member function pair, and the same pair
// is needed to unsubscribe it.
struct Counter {
    int calls = 0;
    void hit() { ++calls; }
};

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { game::registerGameTypes(); }

    // A balance label on its own object, wired as a scene would wire it.
    OV_CashUpdate* label(bool cash, bool gems, engine::Text** text) {
        auto* o = engine::GameObject::create("Balance");
        *text = o->addComponent<engine::Text>();
        auto* l = o->addComponent<OV_CashUpdate>();
        l->cash = cash;
        l->gems = gems;
        // Both balances write to the same text, so a label that followed the wrong one would show
        // it there.
        l->CashText = *text;
        l->GemsText = *text;
        // Fields are set after the component woke, as only scene loading sets them
        // before; re-enable to run the enable path with them in place.
        l->setEnabled(false);
        l->setEnabled(true);
        return l;
    }

    testsupport::TestRuntime run;
};

TEST_F(SaveDataTest, FreshInstallReadsDefaults) {
    const OV_SaveData& d = OV_SaveData::Instance();
    EXPECT_EQ(d.Coins(), 0);
    EXPECT_EQ(d.Gems(), 0);
    EXPECT_EQ(d.Level(), 1);
    EXPECT_EQ(d.finalPlayer(), 0);
    EXPECT_EQ(d.ModeID(), 1);
    EXPECT_EQ(d.checkAd(), 0);
    // Unlike the values above, this is a plain member and not read from the store.
    EXPECT_EQ(d.CurrentLevel, 1);
}

TEST_F(SaveDataTest, WritesGoToTheStoreAtOnceAndSurviveARestart) {
    OV_SaveData& d = OV_SaveData::Instance();
    d.setCoins(-250);  // never clamped
    d.setGems(7);
    d.setLevel(4);
    d.setFinalPlayer(3);
    d.setModeID(2);
    d.setCheckAd(1);
    d.CurrentLevel = 5;
    // Read from Prefs directly and before the restart, which shows that the setter itself wrote
    // the value.
    EXPECT_EQ(engine::Prefs::getInt("coins"), -250);
    run.restart();
    // Fetched again, because the earlier reference belongs to the run that has ended.
    const OV_SaveData& again = OV_SaveData::Instance();
    EXPECT_EQ(again.Coins(), -250);
    EXPECT_EQ(again.Gems(), 7);
    EXPECT_EQ(again.Level(), 4);
    EXPECT_EQ(again.finalPlayer(), 3);
    EXPECT_EQ(again.ModeID(), 2);
    EXPECT_EQ(again.checkAd(), 1);
    EXPECT_EQ(again.CurrentLevel, 1) << "the level being played is memory only";
}

TEST_F(SaveDataTest, EveryWriteOfCashOrGemsAnnouncesItEvenUnchanged) {
    Counter cash, gems;
    OV_SaveData::allCashUpdate().subscribe(&cash, &Counter::hit);
    OV_SaveData::allGemsUpdate().subscribe(&gems, &Counter::hit);
    OV_SaveData& d = OV_SaveData::Instance();
    d.setCoins(10);
    // Writing the same 10 again still counts, hence two calls below. Listeners cannot take an
    // announcement to mean that the balance changed.
    d.setCoins(10);
    d.setGems(1);
    d.setLevel(3);  // no announcement for other properties
    EXPECT_EQ(cash.calls, 2);
    EXPECT_EQ(gems.calls, 1);
    OV_SaveData::allCashUpdate().unsubscribe(&cash, &Counter::hit);
    d.setCoins(11);
    EXPECT_EQ(cash.calls, 2);
}

// The balance has 32 bits but the amount 64, so a single amount may exceed the whole range. A
// balance of top - 200 plus 500 would be 300 past the top and is held at top.
TEST_F(SaveDataTest, AddingStopsAtTheEndsOfTheRangeInsteadOfWrapping) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* what;
        int32_t balance;
        int64_t amount;
        int32_t expected;
    };
    const Case cases[] = {
        {"an ordinary grant", 40, 500, 540},
        {"an ordinary spend", 540, -100, 440},
        {"a grant near the top", top - 200, 500, top},
        {"a grant at the top", top, 1, top},
        {"a fee near the bottom", bottom + 50, -100, bottom},
        {"a charge larger than the range", 10, -int64_t{1} << 40, bottom},
        {"a grant larger than the range", -10, int64_t{1} << 40, top},
        {"the largest charge there is", top, std::numeric_limits<int64_t>::min(), bottom},
    };
    OV_SaveData& d = OV_SaveData::Instance();
    for (const Case& c : cases) {
        // The setter stores its value without clamping, so each case begins from exactly the
        // balance it names, whatever the previous one left.
        d.setCoins(c.balance);
        d.addCoins(c.amount);
        EXPECT_EQ(d.Coins(), c.expected) << "cash, " << c.what;
        d.setGems(c.balance);
        d.addGems(c.amount);
        EXPECT_EQ(d.Gems(), c.expected) << "gems, " << c.what;
    }
}

// The two keys differ only in their capitals: checkAd goes with "removeads", so the store has to
// tell upper and lower case apart.
TEST_F(SaveDataTest, TheTwoRemoveAdsFlagsAreIndependent) {
    engine::Prefs::setInt("RemoveAds", 1);
    EXPECT_EQ(OV_SaveData::Instance().checkAd(), 0);
    OV_SaveData::Instance().setCheckAd(1);
    engine::Prefs::setInt("RemoveAds", 0);
    EXPECT_EQ(engine::Prefs::getInt("removeads"), 1);
    EXPECT_EQ(engine::Prefs::getInt("RemoveAds"), 0);
}

TEST_F(SaveDataTest, LabelShowsItsBalanceAndFollowsIt) {
    engine::Text* text = nullptr;
    label(true, false, &text);
    // Nothing has been written yet, so the "0" comes from the label reading the balance as it is
    // enabled.
    EXPECT_EQ(text->text, "0");
    OV_SaveData::Instance().setCoins(-42);
    EXPECT_EQ(text->text, "-42");
    OV_SaveData::Instance().setCoins(1234567);
    EXPECT_EQ(text->text, "1234567") << "no thousands separator";
}

TEST_F(SaveDataTest, LabelWithBothFlagsShowsCashOnly) {
    engine::Text* text = nullptr;
    label(true, true, &text);
    // Cash wins when both flags are set: this 9 would appear in the shared text if the label also
    // followed gems.
    OV_SaveData::Instance().setGems(9);
    EXPECT_EQ(text->text, "0");
    OV_SaveData::Instance().setCoins(5);
    EXPECT_EQ(text->text, "5");
}

TEST_F(SaveDataTest, LabelWithNeitherFlagShowsNothingAndListensToNothing) {
    engine::Text* text = nullptr;
    label(false, false, &text);
    // Set after the label was enabled, so any later refresh would overwrite it.
    text->text = "untouched";
    OV_SaveData::Instance().setCoins(5);
    OV_SaveData::Instance().setGems(5);
    EXPECT_EQ(text->text, "untouched");
    EXPECT_EQ(OV_SaveData::allCashUpdate().subscriberCount(), 0u);
    EXPECT_EQ(OV_SaveData::allGemsUpdate().subscriberCount(), 0u);
}

TEST_F(SaveDataTest, HiddenGemLabelCatchesUpWhenShownAgain) {
    engine::Text* text = nullptr;
    OV_CashUpdate* l = label(false, true, &text);
    // Hiding the object disables the label, which ends its subscription; the write of 30 below
    // therefore passes it by and the old "0" remains.
    l->gameObject()->setActive(false);
    EXPECT_EQ(OV_SaveData::allGemsUpdate().subscriberCount(), 0u);
    OV_SaveData::Instance().setGems(30);
    EXPECT_EQ(text->text, "0");
    // Being enabled again makes the label subscribe and read the current balance, so the missed
    // write shows at once.
    l->gameObject()->setActive(true);
    EXPECT_EQ(text->text, "30");
}

TEST_F(SaveDataTest, DestroyedLabelIsNoLongerNotified) {
    engine::Text* text = nullptr;
    OV_CashUpdate* l = label(true, false, &text);
    engine::destroy(l->gameObject());
    // The count is checked only after a frame, which gives the destruction time to be carried out.
    run.frames(1);
    EXPECT_EQ(OV_SaveData::allCashUpdate().subscriberCount(), 0u);
    OV_SaveData::Instance().setCoins(3);  // must not reach the freed label
}

}  // namespace
