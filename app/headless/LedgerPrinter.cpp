/*
 * Writes mission records either as an aligned table with a profit total or as JSON, one object per
 * line. Both share a printf-style helper for formatted pieces, while JSON strings go through an
 * escaping helper. With no missions the table prints a sentence, and the JSON form prints nothing.
 */
#include "app/headless/LedgerPrinter.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "game/ledger/LedgerFormat.h"
#include "game/ledger/MissionRecord.h"

namespace frontend {

namespace {

std::string ledgerJsonText(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be taken
        // for control characters; as it is, UTF-8 text passes through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", u);
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string ledgerRow(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string ledgerRow(const char* format, ...) {
    // Longer results are cut to 511 characters, so JSON strings of free length are appended
    // directly and only short pieces come through here.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

}  // namespace

void LedgerPrinter::table(const std::vector<game::MissionRecord>& missions, std::ostream& out) {
    using game::LedgerFormat;
    if (missions.empty()) {
        out << "The ledger is empty: no mission has ended yet." << std::endl;
        return;
    }
    // The widths must match those of the row format below. They pad but do not cut, so an overlong
    // value pushes the rest of its row to the right.
    out << ledgerRow("%4s  %-11s  %-10s  %9s  %6s  %9s  %10s  %7s  %-12s  %s", "#", "WHEN", "LAYOUT", "BID", "FEE", "INCOME",
               "PROFIT", "TIME", "ENDED", "ITEMS SOLD")
        << std::endl;
    int64_t total = 0;
    for (const game::MissionRecord& m : missions) {
        int sold = 0;
        for (const auto& item : m.items) sold += item.sold() ? 1 : 0;
        total += m.profit;
        out << ledgerRow("%4d  %-11s  %-10s  %9s  %6s  %9s  %10s  %7s  %-12s  %d of %zu", m.number,
                   LedgerFormat::shortWhen(m.when).c_str(), LedgerFormat::layout(m).c_str(),
                   LedgerFormat::money(m.bid).c_str(), LedgerFormat::money(m.fee).c_str(),
                   LedgerFormat::money(m.income).c_str(), LedgerFormat::signedMoney(m.profit).c_str(),
                   LedgerFormat::duration(m.gameSeconds).c_str(), m.outcome.c_str(), sold, m.items.size())
            << std::endl;
    }
    out << missions.size() << (missions.size() == 1 ? " mission" : " missions") << ", total profit "
        << LedgerFormat::signedMoney(total) << std::endl;
}

void LedgerPrinter::jsonLines(const std::vector<game::MissionRecord>& missions, std::ostream& out) {
    for (const game::MissionRecord& m : missions) {
        // The object stays open at the items array until the closing brackets are written after
        // the loop. Game seconds use ledgerRow for two decimals, since std::to_string would give
        // six.
        std::string line = "{\"number\":" + std::to_string(m.number) + ",\"when\":" + ledgerJsonText(m.when) +
                           ",\"layout\":" + std::to_string(m.layout) + ",\"kind\":" + ledgerJsonText(m.kind) +
                           ",\"bid\":" + std::to_string(m.bid) + ",\"fee\":" + std::to_string(m.fee) +
                           ",\"income\":" + std::to_string(m.income) + ",\"profit\":" + std::to_string(m.profit) +
                           ledgerRow(",\"gameSeconds\":%.2f", static_cast<double>(m.gameSeconds)) +
                           ",\"outcome\":" + ledgerJsonText(m.outcome) + ",\"items\":[";
        for (size_t i = 0; i < m.items.size(); ++i) {
            const auto& item = m.items[i];
            if (i > 0) line += ',';
            line += "{\"name\":" + ledgerJsonText(item.name) + ",\"price\":" + std::to_string(item.price) +
                    ",\"soldAt\":" + ledgerJsonText(item.soldAt) + ",\"soldFor\":" + std::to_string(item.soldFor) + "}";
        }
        out << line << "]}" << std::endl;
    }
}

}  // namespace frontend
