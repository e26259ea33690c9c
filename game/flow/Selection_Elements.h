/*
 * Groups the references the selection screen works with into one plain record, so they can be
 * wired as a unit and found by name. The record has no behaviour of its own: reflect() pairs a
 * text name with each member.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeDesc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The controls of the selection screen, as the scene wires them.
struct Selection_Elements {
    engine::ObjRef LoadingScreen;
    engine::Ref<engine::Image> Speed_Bar;
    engine::Ref<engine::Image> Handling_Bar;
    engine::Ref<engine::Image> Acceleration_Bar;
    engine::Ref<engine::Button> PlayBtn;
    // Held as a plain object, unlike PlayBtn, so a click handler can be attached only after its
    // button component has been looked up.
    engine::ObjRef NextBtn;
    engine::ObjRef PrevBtn;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Button> buywithGems;
    engine::Ref<engine::Button> buywithWatchVideo;
    engine::Ref<engine::Text> playerPrice;
    engine::ObjRef priceObject;
    engine::Ref<engine::Button> customizedButton;

    // The strings are the names the wiring goes by. A member can be renamed freely, but changing
    // its string cuts the link to scene data that uses the old one.
    static void reflect(engine::RecordBuilder<Selection_Elements>& r) {
        r.field("LoadingScreen", &Selection_Elements::LoadingScreen)
            .field("Speed_Bar", &Selection_Elements::Speed_Bar)
            .field("Handling_Bar", &Selection_Elements::Handling_Bar)
            .field("Acceleration_Bar", &Selection_Elements::Acceleration_Bar)
            .field("PlayBtn", &Selection_Elements::PlayBtn)
            .field("NextBtn", &Selection_Elements::NextBtn)
            .field("PrevBtn", &Selection_Elements::PrevBtn)
            .field("BuyButton", &Selection_Elements::BuyButton)
            .field("buywithGems", &Selection_Elements::buywithGems)
            .field("buywithWatchVideo", &Selection_Elements::buywithWatchVideo)
            .field("playerPrice", &Selection_Elements::playerPrice)
            .field("priceObject", &Selection_Elements::priceObject)
            .field("customizedButton", &Selection_Elements::customizedButton);
    }
};

}  // namespace game
