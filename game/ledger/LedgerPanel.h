#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Text.h"

namespace game {

// The ledger as the player sees it: the last missions as a table (one label per column,
// a line per mission, newest at the bottom), a chart of the last missions' profits with
// the running total of the whole ledger over them, the best item sold so far and a
// summary line. Filled from MissionLedger each time the panel is shown.
class LedgerPanel : public engine::Component {
public:
    engine::Ref<engine::Text> NumberColumn;
    engine::Ref<engine::Text> WhenColumn;
    engine::Ref<engine::Text> LayoutColumn;
    engine::Ref<engine::Text> BidColumn;
    engine::Ref<engine::Text> IncomeColumn;
    engine::Ref<engine::Text> ProfitColumn;
    engine::Ref<engine::Text> TimeColumn;
    engine::Ref<engine::Text> EndedColumn;
    engine::Ref<engine::Chart> ProfitChart;
    engine::Ref<engine::Text> BestItem;
    engine::Ref<engine::Text> Summary;
    engine::ObjRef EmptyNote;  // shown while the ledger holds no mission
    int32_t rows = 8;
    int32_t chartMissions = 20;

    void onEnable() override;
    void Refresh();

    int32_t shownRows() const { return shownRows_; }

    static void reflect(engine::TypeBuilder<LedgerPanel>& b);

private:
    int32_t shownRows_ = 0;
};

}  // namespace game
