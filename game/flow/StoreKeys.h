#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every key the game keeps in the settings store, one line each: key, type, the value
// an absent key reads as, and what it means. This is the stored format of a player's
// progress: never rename a key or change its type, or existing saves lose that value.
// Keys are case-sensitive: "RemoveAds" and "removeads" are two different flags.
namespace game::keys {

struct IntKey {
    std::string_view key;
    int32_t absent;
};
struct FloatKey {
    std::string_view key;
    float absent;
};
struct TextKey {
    std::string_view key;
    std::string_view absent;
};
// A family of keys named by a prefix and a suffix (an index, an id or an item name).
struct KeyFamily {
    std::string_view prefix;
    std::string at(int index) const { return std::string(prefix) + std::to_string(index); }
    std::string at(std::string_view suffix) const { return std::string(prefix) + std::string(suffix); }
};

// Wallet and progress
inline constexpr IntKey coins{"coins", 0};                 // cash balance, only through OV_SaveData.Coins
inline constexpr IntKey gems{"gems", 0};                   // gem balance, only through OV_SaveData.Gems
inline constexpr IntKey level{"Level", 1};                 // unlocked levels: button i playable while i < value
inline constexpr IntKey selectedPlayer{"selectedPlayer", 0};  // chosen entry of the gameplay scene's player list
inline constexpr IntKey playMode{"playMode", 1};           // mode button last pressed, 1 to 4
inline constexpr IntKey mode{"Mode", 0};                   // mode in force: 1 career, 2 open world, 4 the fourth mode
inline constexpr IntKey unlockMode3{"UnlockMode3", 0};     // 2 = third mode unlocked
inline constexpr IntKey unlockMode4{"UnlockMode4", 0};     // 2 = fourth mode unlocked
inline constexpr KeyFamily unlockedPlayer{"UnlockedPlayer"};  // + playerID: text "Purchased" = unlocked
inline constexpr std::string_view purchased = "Purchased";
inline constexpr IntKey xp{"XP", 0};                       // completed levels, one per completion

// Missions and the gameplay screen
inline constexpr std::string_view count = "Count";         // int; missions started; absent reads as the controller's start value
inline constexpr IntKey randomMission{"RandomMission", 0};  // layout 0-14 last started: 0-9 items, 10-14 vehicles
// The layouts from this one on auction a vehicle to be parked; those before it, items to be sold.
inline constexpr int32_t firstVehicleLayout = 10;
constexpr bool isVehicleLayout(int32_t layout) { return layout >= firstVehicleLayout; }
inline constexpr IntKey ftAuction{"FTAuction", 0};         // 1 once the auction-house panel has opened
inline constexpr IntKey cutSceneStart{"CutSceneStart", 0};  // 1 once the intro cut scene has started
inline constexpr IntKey rateUs{"RateUs", 0};               // 1 once the rate-us panel has been shown

// Boost charges
inline constexpr IntKey nos{"NOS", 0};                     // nitro charges
inline constexpr IntKey jumpCar{"JumpCar", 0};             // vehicle jump charges
inline constexpr IntKey rampCar{"RampCar", 0};             // ramp charges
inline constexpr IntKey rampBike{"RampBike", 0};           // bike ramp charges, granted four at a time

// Start-up, settings and profile
inline constexpr IntKey privacyPolice{"PrivacyPolice", 0};  // 1 once the privacy terms were accepted
inline constexpr std::string_view qualityLevel = "QualityLevel";  // text "Low"/"Medium"/"High"; absent: "High" applied and stored
inline constexpr std::string_view sound = "sound";         // text "on"/"off"; absent counts as "on"
inline constexpr IntKey vibration{"Vibration", 0};         // 0 vibration on, 1 off
inline constexpr TextKey subtitles{"subtitles", "on"};     // text "on"/"off": captions of spoken lines; anything else counts as "on"
inline constexpr std::string_view userName = "userName";   // text; each reader has its own default
inline constexpr IntKey userAge{"userAge", 0};             // 0 or less: not given
inline constexpr IntKey firstTimeCoins{"FirstTimeCoins", 0};  // first-run stage 0, 1, 2
inline constexpr IntKey noAds{"NoAds", 0};                 // 1 after the main-menu remove-ads action
inline constexpr IntKey removeads{"removeads", 0};         // 1 after a remove-ads action, through OV_SaveData.checkAd
inline constexpr IntKey removeAds{"RemoveAds", 0};         // 1 = ads removed (never rewarded ads)

// Desktop settings, each read through PcSettings or KeyActions: a value that is absent,
// of another type or out of range reads as the absent value.
inline constexpr TextKey displayMode{"displayMode", ""};  // text "window"/"fullscreen"; anything else: as the game was started
inline constexpr IntKey windowWidth{"windowWidth", 0};    // window width, 640-7680 (with windowHeight); else: as started
inline constexpr IntKey windowHeight{"windowHeight", 0};  // window height, 360-4320 (with windowWidth); else: as started
inline constexpr TextKey vsync{"vsync", ""};              // text "on"/"off"; anything else: as started
inline constexpr IntKey frameCap{"frameCap", -1};         // frames per second at most: 0 none, 30-240; else: as started
inline constexpr FloatKey musicVolume{"musicVolume", 1.0f};      // 0-1, the music's share of the sound
inline constexpr FloatKey effectsVolume{"effectsVolume", 1.0f};  // 0-1, clicks, engines, crashes and the like
inline constexpr FloatKey voicesVolume{"voicesVolume", 1.0f};    // 0-1, the narrator and everyone who speaks
inline constexpr FloatKey lookSensitivity{"lookSensitivity", 1.0f};  // 0.25-4, scale of the mouse (and right stick) look
inline constexpr IntKey invertLook{"invertLook", 0};      // 1: moving the mouse up looks down; anything else: not
inline constexpr KeyFamily keyBinding{"key_"};            // + KeyActions id: text key name (engine::keyName); unknown,
                                                          // reserved or another action's: the action's own key

// Daily rewards
inline constexpr KeyFamily day{"Day"};                     // + day 0-6: int 1 = that day's reward claimed
inline constexpr IntKey days{"Days", 0};                   // day index of the last claim
inline constexpr IntKey lastClaimedDay{"lastClaimedDay", 0};  // position in the seven-day cycle
inline constexpr IntKey clicked{"clicked", 0};             // guard for the once-a-day advance
inline constexpr TextKey lastClaimed{"LastClaimed", ""};   // local date and time of the last claim
inline constexpr FloatKey timepassed{"Timepassed", 0.0f};  // seconds from the last claim to the last check
inline constexpr TextKey leaveTimeData{"LeaveTimeData", ""};  // moment the app was last quit (64-bit date-time, decimal)
inline constexpr IntKey rewardUnlock{"RewardUnlock", 0};   // id of the vehicle last unlocked by a daily reward

// Dog, vehicles
inline constexpr IntKey ballFirstTime{"BallFirstTime", 0};  // 0 until the dog's first ball throw
inline constexpr IntKey loadInterstitialAD{"loadInterstitialAD", 0};  // set to 5 at the first ball throw
inline constexpr IntKey randomNum{"RandomNum", 0};         // last random voice clip, so the next pick differs

// Items on timed sale at the pawn shop
inline constexpr IntKey sellingItemCount{"SellingItemCount", 0};  // entries of the on-sale list
inline constexpr KeyFamily sellingItem{"SellingItem_"};    // + entry index: text item name
inline constexpr KeyFamily sellStartTime{"SellStartTime_"};  // + item name: text start of the sale
inline constexpr KeyFamily sellDuration{"SellDuration_"};  // + item name: float length of the sale in seconds
inline constexpr IntKey pendingSalePayment{"PendingSalePayment", 0};  // cash of ended timed sales not yet paid; paid at the next start


// The ledger of missions (game/ledger/MissionLedger.h)
inline constexpr IntKey ledgerMissions{"LedgerMissions", 0};  // records written; one past it (a kill between the two writes) is read too
inline constexpr KeyFamily ledgerMission{"LedgerMission"};  // + index from 0: text, one ended mission (MissionRecordCodec); never rewritten once damaged
inline constexpr TextKey ledgerOpen{"LedgerOpen", ""};      // the mission under way as a record so far; left over at start-up: recorded as "left"
inline constexpr IntKey ledgerOpenIndex{"LedgerOpenIndex", -1};  // the LedgerMission index the mission under way will be written at
inline constexpr IntKey ledgerOpenRevived{"LedgerOpenRevived", 0};  // 1: that index holds the failure the mission was revived from

}  // namespace game::keys

#include "engine/store/Prefs.h"

namespace game::keys {
inline int32_t read(IntKey k) { return engine::Prefs::getInt(k.key, k.absent); }
inline float read(FloatKey k) { return engine::Prefs::getFloat(k.key, k.absent); }
inline std::string read(TextKey k) { return engine::Prefs::getString(k.key, k.absent); }
inline void write(IntKey k, int32_t v) { engine::Prefs::setInt(k.key, v); }
inline bool vehicleMissionStarted() { return isVehicleLayout(read(randomMission)); }
inline void write(FloatKey k, float v) { engine::Prefs::setFloat(k.key, v); }
inline void write(TextKey k, std::string_view v) { engine::Prefs::setString(k.key, v); }
}  // namespace game::keys
