/*
 * Checks that shop takings reach the wallet, first by paying directly and then across the death of
 * a process. The second test forks: the child sells an item over a temporary folder and writes one
 * byte to a pipe when the chosen moment comes. The parent waits for that byte, kills the child and
 * opens the same folder with a runtime of its own. The child's memory is lost with it, so the
 * parent can only find what the child had stored.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/GameTypes.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/items/ShopPayment.h"
#include "game/items/Store_Item.h"
#include "support/TestRuntime.h"

namespace {

TEST(ShopPaymentTest, AddsTakingsAndNeverWrapsRound) {
    game::registerGameTypes();
    testsupport::TestRuntime run;
    game::OV_SaveData& save = game::OV_SaveData::Instance();
    save.setCoins(40);
    game::ShopPayment::pay(250, "Lamp", game::SaleChannel::Counter);
    EXPECT_EQ(save.Coins(), 290);
    // Ten below the top of int32_t, so the 300 that follows does not fit and the wallet has to
    // stop at the limit.
    save.setCoins(std::numeric_limits<int32_t>::max() - 10);
    game::ShopPayment::pay(300, "Vase", game::SaleChannel::Online);
    EXPECT_EQ(save.Coins(), std::numeric_limits<int32_t>::max());
}

// The app over one data folder, as each start of it opens the folder.
struct App {
    explicit App(const std::filesystem::path& dir) : rt(clock, 1) {
        rt.setDataDir(dir);
        rt.setStore(std::make_unique<engine::SettingsStore>(dir / "prefs.sqlite"));
        rt.scenes().resetActive("Test");
    }
    // Declared before rt: members are initialised in declaration order, and rt's constructor is
    // given this clock.
    engine::Clock clock = engine::Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
    engine::Runtime rt;
};

// A timed sale of $250 runs to its end in a child; the child is killed with SIGKILL at a
// given moment, and the next start must leave the wallet paid exactly once.
TEST(ShopPaymentTest, ATimedSaleIsPaidExactlyOnceWhereverAKillLands) {
    enum class KillAt { SaleEnded, Paid };
    for (const KillAt moment : {KillAt::SaleEnded, KillAt::Paid}) {
        SCOPED_TRACE(moment == KillAt::SaleEnded ? "killed in the 3 s before the payment" : "killed after it");
        game::registerGameTypes();
        testsupport::TempDir dir;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // Fork before any App exists, so that each process opens the store for itself. An SQLite
        // connection must not be carried across a fork.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            App app(dir.path());
            game::OV_SaveData::Instance().setCoins(100);
            auto* item = engine::GameObject::create("Entry")->addComponent<game::Store_Item>();
            item->ItemName = "Lamp";
            item->ItemCost = 200;
            item->ItemSellValue = 250;
            app.rt.tick(1.0f / 60.0f);
            item->OnSell();
            // The sale lasts 10 to 20 s; its payment follows 3 s after it ends.
            for (int frame = 0; frame < 60 * 60; ++frame) {
                // At 1/60 s a frame the 3600 frames cover 60 s, more than the 23 s that the
                // longest sale and its delay need.
                app.rt.tick(1.0f / 60.0f);
                const bool reached = moment == KillAt::SaleEnded ? item->isCompleting()
                                                                 : game::OV_SaveData::Instance().Coins() != 100;
                if (reached) break;
            }
            const char byte = 'k';
            // The child then waits in pause(), so the signal is what ends it and no destructor
            // gets a chance to save anything.
            if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
            ::pause();
            ::_exit(2);
        }
        ::close(ready[1]);
        char byte = 0;
        // Blocks until the child reports. The parent has closed its own write end, so a child that
        // dies early gives a read of 0 and a failure here instead of a hang.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";

        App next(dir.path());
        game::ShopPayment::payAllOwed();
        // 100 + 250, whether the child had paid already or left it to this start. A second payment
        // would show as 600.
        EXPECT_EQ(game::OV_SaveData::Instance().Coins(), 350);
        EXPECT_FALSE(engine::Prefs::hasKey(game::keys::sellStartTime.at("Lamp")));
        EXPECT_FALSE(engine::Prefs::hasKey(game::keys::pendingSalePayment.key));
        // A second start owes nothing more.
        game::ShopPayment::payAllOwed();
        EXPECT_EQ(game::OV_SaveData::Instance().Coins(), 350);
    }
}

}  // namespace
