/*
 * Keeps a balance label in step with the saved data by subscribing to one change event while
 * enabled and reading the balance again on each call.
 */
#include "game/flow/OV_CashUpdate.h"

#include <string>

#include "game/flow/OV_SaveData.h"

namespace game {

void OV_CashUpdate::awake() { database = &OV_SaveData::Instance(); }

void OV_CashUpdate::updateCash() {
    // updateCash is also a registered operation, so it may be called before awake has set the
    // database.
    if (!database) database = &OV_SaveData::Instance();
    // Cash wins when both flags are set; with neither, no label is written and onEnable subscribes
    // to nothing.
    if (cash) {
        if (CashText) CashText->setText(std::to_string(database->Coins()));
    } else if (gems) {
        if (GemsText) GemsText->setText(std::to_string(database->Gems()));
    }
}

void OV_CashUpdate::onEnable() {
    if (cash) {
        subscribed_ = &OV_SaveData::allCashUpdate();
    } else if (gems) {
        subscribed_ = &OV_SaveData::allGemsUpdate();
    } else {
        return;
    }
    subscribed_->subscribe(this, &OV_CashUpdate::updateCash);
    // Catches up with changes made while the label was disabled.
    updateCash();
}

void OV_CashUpdate::onDisable() {
    // Removes exactly what enabling added, even if the flags were changed meanwhile.
    if (subscribed_) subscribed_->unsubscribe(this, &OV_CashUpdate::updateCash);
    subscribed_ = nullptr;
}

void OV_CashUpdate::start() { updateCash(); }

void OV_CashUpdate::reflect(engine::TypeBuilder<OV_CashUpdate>& b) {
    b.field("CashText", &OV_CashUpdate::CashText)
        .field("GemsText", &OV_CashUpdate::GemsText)
        .field("cash", &OV_CashUpdate::cash)
        .field("gems", &OV_CashUpdate::gems)
        .op("updateCash", &OV_CashUpdate::updateCash);
}

}  // namespace game
