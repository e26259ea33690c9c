/*
 * Runs a seven-slot reward cycle whose progress sits in the settings store, so a restart resumes
 * it. start() restores the last claim's date and reopens the slot that is due, and Check(), run on
 * every fixed step, moves lastClaimedDay on once a full day has passed since oldDate.
 * ClaimReward() records the claim, restarts the day and then calls the subclass hooks for payment
 * and extras. The clicked key ties these together: 0 after a claim lets Check() advance, and 1
 * after the advance holds it until the next claim.
 */
#include "game/services/DailyRewardPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/OptionalParts.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/services/LocalDateTime.h"

namespace game {

namespace {

bool claimedFlag(int slot) { return engine::Prefs::getInt(keys::day.at(slot), 0) == 1; }

}  // namespace

void DailyRewardPanel::start() {
    // Timepassed holds the span since the last claim as of the last counted step, so 7200 stored
    // against a starting 86400 resumes the display at 22:00:00.
    timeRemaining -= keys::read(keys::timepassed);
    oldDate = LocalDateTime::kEarliest;
    const std::string stored = keys::read(keys::lastClaimed);
    if (!stored.empty()) {
        if (auto parsed = LocalDateTime::parse(stored)) {
            oldDate = *parsed;
        } else {
            // Counting from "never" opens the slot that is due rather than locking the
            // cycle on a date nobody can read; the stored progress itself is kept.
            engine::log::warn("daily reward: unreadable LastClaimed \"{}\"; the due slot opens now", stored);
        }
    }
    // This must run before lastClaimedDay is read below, because it may advance that value. If an
    // earlier run already made the advance, clicked is 1 and Check() opens nothing, so the code
    // below reopens the slot.
    Check();

    const int due = keys::read(keys::lastClaimedDay);
    // Slot 6 opens here too: a player who left the app after the advance to the last
    // slot would otherwise never see it again, since the advance is made only once.
    if (due >= 0 && due <= 6 && LocalDateTime::wholeDays(LocalDateTime::now() - oldDate) >= 1) {
        openSlot(due);
        setTimeLabels(false);
    }
    for (int n = 0; n < kSlots; ++n) {
        if (claimedFlag(n)) engine::setShown(Claimed, n, true);
    }
    hideClaimedUpTo(keys::read(keys::days));
}

void DailyRewardPanel::Check() {
    currentDate = LocalDateTime::now();
    const int64_t span = currentDate - oldDate;
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine::Time::fixedDeltaTime();
        keys::write(keys::timepassed, static_cast<float>(span));
        DisplayTime(timeRemaining);
    }
    // A span of 86399 seconds counts as 0 days and 86400 as 1; a clock set back gives a negative
    // span, which opens nothing.
    const bool dayPassed = LocalDateTime::wholeDays(span) >= 1;
    // While slot 0 is unclaimed the cycle is at its start, so lastClaimedDay already names the
    // slot to open and is not advanced.
    if (!claimedFlag(0)) {
        if (dayPassed) openSlot(keys::read(keys::lastClaimedDay));
        return;
    }
    if (!dayPassed) return;
    timeRemaining = 0.0f;
    if (keys::read(keys::clicked) == 1) return;
    const int next = keys::read(keys::lastClaimedDay) + 1;
    keys::write(keys::lastClaimedDay, next);
    if (next <= 6) {
        openSlot(next);
        engine::log::debug("daily reward: slot {} is due", next);
    }
    // The day still counts as passed on the next fixed step, so without this mark lastClaimedDay
    // would go up again on every step until a claim.
    keys::write(keys::clicked, 1);
}

void DailyRewardPanel::ClaimReward(int i) {
    if (i < 0 || i >= kSlots) {
        engine::log::warn("daily reward: there is no slot {} to claim", i);
        return;
    }
    day = i;
    if (offersDouble()) {
        if (DoubleRewardPanle) DoubleRewardPanle->setActive(true);
        engine::setShown(RewardImageChange, i, true);
    }
    keys::write(keys::days, i);
    engine::Prefs::setInt(keys::day.at(i), 1);
    engine::setShown(aCTIVATEDrEWARDiMG, i, false);
    keys::write(keys::clicked, 0);

    LastClaimed = LocalDateTime::now();
    keys::write(keys::lastClaimed, LocalDateTime::format(LastClaimed));
    setTimeLabels(true);
    timeRemaining = 86400.0f;

    // The advance stored 6 before slot 6 opened, so claiming that slot takes this branch and
    // restarts the cycle. With the flags cleared, Check() uses its slot 0 branch and opens slot 0
    // a day later.
    if (keys::read(keys::lastClaimedDay) > 5) {
        keys::write(keys::lastClaimedDay, 0);
        for (int n = 0; n < kSlots; ++n) engine::Prefs::setInt(keys::day.at(n), 0);
    } else {
        keys::write(keys::lastClaimedDay, i);
    }
    // Check() measures from oldDate, and clicked is 0 by now; with the old date left in place the
    // next fixed step would open the following slot at once.
    oldDate = LastClaimed;
    engine::setShown(ClaimBtns, i, false);

    payClaim(i);
    hideClaimedUpTo(i);
    afterClaim();
}

// Pays for the slot of the latest ClaimReward(), which day keeps in memory only. The panel stays
// up for 3 more seconds so the message can be read.
void DailyRewardPanel::RewardGrant() {
    payDouble(day);
    afterDouble();
    invoke("DoubleRewardPnlOff", 3.0f);
}

void DailyRewardPanel::DoubleRewardPnlOff() {
    if (DoubleRewardPanle) DoubleRewardPanle->setActive(false);
    RewardImageFalse();
}

void DailyRewardPanel::RewardImageFalse() {
    for (const engine::ObjRef& o : RewardImageChange) {
        if (o) o->setActive(false);
    }
}

std::string DailyRewardPanel::countdownText(float seconds) {
    // Not finite (a broken save) shows as nothing left rather than as garbage digits.
    const double t = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    // Hours wrap at 48 rather than 24, so a full day reads 24:00:00 and 90061 seconds read
    // 25:01:01, while 172800 is back at 00:00:00.
    const int hours = static_cast<int>(std::floor(std::fmod(t / 3600.0, 48.0)));
    const int minutes = static_cast<int>(std::floor(std::fmod(t / 60.0, 60.0)));
    const int secs = static_cast<int>(std::floor(std::fmod(t, 60.0)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, secs);
    return buf;
}

void DailyRewardPanel::DisplayTime(float t) {
    const std::string text = countdownText(t);
    if (timeText) timeText->setText(text);
    if (timeText2) timeText2->setText(text);
}

void DailyRewardPanel::onApplicationQuit() {
    keys::write(keys::leaveTimeData, std::to_string(LocalDateTime::toBinary(LocalDateTime::now())));
}

void DailyRewardPanel::showMessage(const std::string& text) {
    if (DailyRewardText) DailyRewardText->setText(text);
}

void DailyRewardPanel::addCash(int32_t amount) {
    OV_SaveData& data = OV_SaveData::Instance();
    data.addCoins(amount);
}

void DailyRewardPanel::addGems(int32_t amount) {
    OV_SaveData& data = OV_SaveData::Instance();
    data.addGems(amount);
}

void DailyRewardPanel::openSlot(int slot) {
    engine::setShown(ClaimBtns, slot, true);
    engine::setShown(aCTIVATEDrEWARDiMG, slot, true);
}

void DailyRewardPanel::setTimeLabels(bool shown) {
    if (timeText && timeText->gameObject()) timeText->gameObject()->setActive(shown);
    if (timeText2 && timeText2->gameObject()) timeText2->gameObject()->setActive(shown);
}

void DailyRewardPanel::hideClaimedUpTo(int last) {
    for (int n = 0; n <= last && n < static_cast<int>(Claimed.size()); ++n) engine::setShown(Claimed, n, false);
}

}  // namespace game
