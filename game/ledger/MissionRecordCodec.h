#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ledger/MissionRecord.h"

namespace game {

// A mission record as the text one store key holds: a header line naming the format,
// one "name=value" line per field, one "item=" line per item (name|price|sold at|sold for)
// and a last line with a checksum of everything before it. Values are percent-escaped
// where they would break a line or a field. The number is not stored: it is the key's.
//
// Reading is strict: a text cut short, edited by hand, of another format or whose profit
// does not follow from its amounts is refused with the reason, so one damaged record
// can be skipped without doubting the others.
class MissionRecordCodec {
public:
    static std::string encode(const MissionRecord& record);

    struct Decoded {
        std::optional<MissionRecord> record;
        std::string problem;  // why it was refused; empty when read
    };
    static Decoded decode(std::string_view text);
};

}  // namespace game
