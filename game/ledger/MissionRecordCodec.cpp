/*
 * Turns a mission record into checksummed text and back. encode() writes the header, fields and
 * items, then appends a checksum of all of them; decode() verifies that checksum before it splits
 * the body into lines and parses each value. A failure leaves through refusedRecord() with a
 * reason and no record, so callers don't see a partly filled one. The two sides must change
 * together: a field added to encode() also needs a place in kFields and seen, or decode() refuses
 * the text for an unknown field.
 */
#include "game/ledger/MissionRecordCodec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace game {

namespace {

constexpr std::string_view kRecordHeader = "gaveltown mission record 1";
constexpr std::string_view kRecordCheck = "check=";

// 32-bit FNV-1a, relying on unsigned multiplication wrapping round. The cast to unsigned char
// keeps the result the same whether or not plain char is signed.
uint32_t recordChecksum(std::string_view text) {
    uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string checksumText(uint32_t v) {
    // Eight digits and the terminator. The zero padding matters because decode() compares the
    // texts: 0xab has to read "000000ab".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", v);
    return text;
}

// The percent sign is included so that unescaping is unambiguous. An equals sign may stay, since
// decode() splits a line at its first one only.
bool needsRecordEscape(char c) { return c == '%' || c == '|' || c == '\n' || c == '\r'; }

// For example "50%|new" becomes "50%25%7Cnew".
std::string recordEscaped(std::string_view v) {
    std::string out;
    out.reserve(v.size());
    for (const char c : v) {
        if (!needsRecordEscape(c)) {
            out += c;
            continue;
        }
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
        out += code;
    }
    return out;
}

std::optional<std::string> recordUnescaped(std::string_view v) {
    std::string out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '%') {
            out += v[i];
            continue;
        }
        unsigned value = 0;
        // Two digits must follow the sign: in "a%2" the sign is at 1 and the size is 3, so 1 + 2
        // >= 3 refuses it. The end pointer check below refuses "%2G", where parsing stops early.
        if (i + 2 >= v.size()) return std::nullopt;
        const auto r = std::from_chars(v.data() + i + 1, v.data() + i + 3, value, 16);
        if (r.ec != std::errc() || r.ptr != v.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// The whole text must be the number: "-5" is read, while "", "12x", " 12" and the out-of-range
// "2147483648" are refused.
std::optional<int32_t> recordWholeNumber(std::string_view v) {
    int32_t n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) return std::nullopt;
    return n;
}

std::optional<float> recordSeconds(std::string_view v) {
    float s = 0.0f;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), s);
    // from_chars also accepts "inf" and "nan", hence the test for a finite value.
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(s) || s < 0.0f) {
        return std::nullopt;
    }
    return s;
}

// Keeps empty parts, so "Lamp|40||0" still gives four, the third being an empty channel. The parts
// are views into text, which must outlive them.
std::vector<std::string_view> recordSplit(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

void addRecordLine(std::string& out, std::string_view name, std::string_view value) {
    out += name;
    out += '=';
    out += value;
    out += '\n';
}

MissionRecordCodec::Decoded refusedRecord(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::string MissionRecordCodec::encode(const MissionRecord& r) {
    std::string out(kRecordHeader);
    out += '\n';
    addRecordLine(out, "when", recordEscaped(r.when));
    addRecordLine(out, "layout", std::to_string(r.layout));
    addRecordLine(out, "kind", recordEscaped(r.kind));
    addRecordLine(out, "bid", std::to_string(r.bid));
    addRecordLine(out, "fee", std::to_string(r.fee));
    addRecordLine(out, "income", std::to_string(r.income));
    addRecordLine(out, "profit", std::to_string(r.profit));
    char secs[32];
    // A negative or non-finite time is written as 0.00, because recordSeconds() would refuse the
    // whole record over it.
    std::snprintf(secs, sizeof secs, "%.2f", std::isfinite(r.gameSeconds) && r.gameSeconds > 0.0f ? r.gameSeconds : 0.0f);
    addRecordLine(out, "seconds", secs);
    addRecordLine(out, "outcome", recordEscaped(r.outcome));
    for (const LedgerItem& item : r.items) {
        addRecordLine(out, "item",
                recordEscaped(item.name) + "|" + std::to_string(item.price) + "|" + recordEscaped(item.soldAt) + "|" +
                    std::to_string(item.soldFor));
    }
    const std::string check = checksumText(recordChecksum(out));
    out += kRecordCheck;
    out += check;
    return out;
}

MissionRecordCodec::Decoded MissionRecordCodec::decode(std::string_view text) {
    // Searched from the end, because a name may itself contain "check=" and the real one comes
    // last. It must also start a line.
    const size_t checkAt = text.rfind(kRecordCheck);
    if (checkAt == std::string_view::npos || (checkAt > 0 && text[checkAt - 1] != '\n')) {
        return refusedRecord("it has no checksum line (cut short?)");
    }
    const std::string_view body = text.substr(0, checkAt);
    if (text.substr(checkAt + kRecordCheck.size()) != checksumText(recordChecksum(body))) return refusedRecord("its checksum does not match");
    std::vector<std::string_view> lines = recordSplit(body, '\n');
    // The body ends in a newline, so the split leaves one empty part at the end.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty() || lines.front() != kRecordHeader) return refusedRecord("it is not a mission record of this format");

    MissionRecord r;
    // Runs parallel to kFields: each field must come exactly once, in whatever order, while item
    // lines may repeat or be absent.
    bool seen[9] = {};
    constexpr std::string_view kFields[9] = {"when", "layout", "kind",    "bid",    "fee",
                                             "income", "profit", "seconds", "outcome"};
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return refusedRecord("line " + std::to_string(i + 1) + " is not name=value");
        const std::string_view name = line.substr(0, eq), value = line.substr(eq + 1);
        const auto bad = [&] { return refusedRecord("its " + std::string(name) + " \"" + std::string(value) + "\" is unusable"); };
        if (name == "item") {
            const auto parts = recordSplit(value, '|');
            if (parts.size() != 4) return bad();
            auto itemName = recordUnescaped(parts[0]);
            auto soldAt = recordUnescaped(parts[2]);
            const auto price = recordWholeNumber(parts[1]);
            const auto soldFor = recordWholeNumber(parts[3]);
            if (!itemName || !soldAt || !price || !soldFor) return bad();
            r.items.push_back(LedgerItem{std::move(*itemName), *price, std::move(*soldAt), *soldFor});
            continue;
        }
        size_t field = 0;
        while (field < std::size(kFields) && kFields[field] != name) ++field;
        if (field == std::size(kFields)) return refusedRecord("it has an unknown field \"" + std::string(name) + "\"");
        if (seen[field]) return refusedRecord("its " + std::string(name) + " is given twice");
        seen[field] = true;
        bool ok = true;
        if (name == "when" || name == "kind" || name == "outcome") {
            auto v = recordUnescaped(value);
            ok = v.has_value();
            if (ok) (name == "when" ? r.when : name == "kind" ? r.kind : r.outcome) = std::move(*v);
        } else if (name == "seconds") {
            const auto s = recordSeconds(value);
            ok = s.has_value();
            if (ok) r.gameSeconds = *s;
        } else {
            // Unknown names were refused above, so only the five whole-number fields get here and
            // the last choice can only be profit.
            const auto n = recordWholeNumber(value);
            ok = n.has_value();
            if (ok) {
                int32_t& target = name == "layout" ? r.layout : name == "bid" ? r.bid : name == "fee" ? r.fee
                                  : name == "income"                           ? r.income
                                                                               : r.profit;
                target = *n;
            }
        }
        if (!ok) return bad();
    }
    for (size_t f = 0; f < std::size(kFields); ++f) {
        if (!seen[f]) return refusedRecord("its " + std::string(kFields[f]) + " is missing");
    }
    // The checksum shows only that the text is unchanged, not that its amounts agree. Income 500,
    // bid 300 and fee 50 must come with profit 150.
    if (r.profit != MissionRecord::profitOf(r.income, r.bid, r.fee)) {
        return refusedRecord("its profit does not follow from its income, bid and fee");
    }
    return {std::move(r), {}};
}

}  // namespace game
