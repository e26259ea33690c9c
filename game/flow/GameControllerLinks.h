#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
}

namespace game {
class AdsManager;
}

// Where the gameplay controller reaches into the other gameplay components (missions,
// the pawn shop, the trucks' condition). Each link skips its step when the other side
// is absent, so the controller works in any scene that lacks some of them.
namespace game::gclinks {

// Missions
bool isMission();
engine::GameObject* missionLayout();
void destroyMissionLayout();
// A completed level ends the mission and restarts the auction-house countdown's value.
void endMissionOnComplete(const AdsManager* ads);
void startAuctionCountdown();
void backFromAuction();

// Pawn shop
bool anyShopItemActive();
void resetShopkeeper();
void hideShopSellButton();

// Trucks
engine::GameObject* cargoHolderOf(engine::GameObject* truck);
void restoreTruck(engine::GameObject* truck);
void rearmLowFuelPanel(engine::GameObject* truck);

// The body the character stands at, as the character component found it, with the parts
// of it a switch shows, hides, enables or reads. Anything the body lacks is null.
enum class Body { Vehicle, Motorbike, Helicopter, Hoverboard };
struct BodyParts {
    engine::GameObject* body = nullptr;
    int32_t id = -1;  // vehicle id of the condition component; -1 when unknown
    std::array<engine::GameObject*, 3> exits{};  // the first is the only one of the other bodies
    engine::GameObject* entryZone = nullptr;
    engine::GameObject* engineSound = nullptr;
    std::vector<engine::GameObject*> drivers;  // driver figures, first one is shown on boarding
    std::vector<engine::Component*> controls;  // condition, fuel, gun: enabled while in use
    struct Chase {
        float distance, height, pitch;
    };
    std::optional<Chase> chase;
};
BodyParts standingAt(Body body);
BodyParts partsOf(engine::GameObject* vehicle);
// Makes `vehicle` the four-wheel vehicle the character stands at.
void setStandingVehicle(engine::GameObject* vehicle);
void setActiveBike(engine::GameObject* bike);
// Shows the first rider figure of the bike (the bike view follows it), or hides them all.
void setBikeRider(engine::GameObject* bike, bool shown);
void hideEnterButtons();
void hideEnterButton(Body body);
void setDogShown(bool shown);
void showBikeEntryZone(engine::GameObject* bike, bool shown);

}  // namespace game::gclinks
