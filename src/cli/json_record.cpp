#include "json_record.h"

#include <nlohmann/json.hpp>

#include "system/cp1251.h"
#include "scan/version_text.h"

namespace velkoran::cli {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto tail = [&](std::size_t i) { return i < s.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char b = byte(0);
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return tail(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!tail(1) || !tail(2)) return 0;
        if (b == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
        if (b == 0xED && byte(1) > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!tail(1) || !tail(2) || !tail(3)) return 0;
        if (b == 0xF0 && byte(1) < 0x90) return 0;  // overlong
        if (b == 0xF4 && byte(1) > 0x8F) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

// The serializer escapes the bytes below 0x20 only; DEL, a control character too, gets the
// same escape. A raw 0x7F in the dump stands only inside a string, and never within a
// longer UTF-8 sequence.
std::string WithDeleteEscaped(const std::string& json) {
    std::string escaped;
    escaped.reserve(json.size());
    for (const char c : json) {
        if (c == '\x7F')
            escaped += "\\u007f";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace

std::string RepairedUtf8(std::string_view bytes, bool& replaced) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    replaced = false;
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            out += kReplacement;
            replaced = true;
            bytes.remove_prefix(1);
        } else {
            out += bytes.substr(0, length);
            bytes.remove_prefix(length);
        }
    }
    return out;
}

JsonRecord JsonRecordOf(const std::string& path, const std::string& version) {
    bool replaced = false;
    const bool found = version != kNoDataText;
    JsonRecord record;
    record.before =
        "{\"path\":" + WithDeleteEscaped(nlohmann::json(RepairedUtf8(path, replaced)).dump()) + ",\"version\":\"";
    // Version texts are ASCII letters, digits and ",./:-_"; only the no-data text needs
    // converting. Neither holds a byte that JSON escapes.
    if (found) {
        record.version = version;
    } else {
        static const std::string no_data_utf8 = Cp1251ToUtf8(kNoDataText);
        record.version = no_data_utf8;
    }
    record.after = std::string("\",\"found\":") + (found ? "true" : "false");
    if (replaced) record.after += ",\"path_hex\":\"" + Hex(path) + "\"";
    record.after += "}\n";
    return record;
}

}  // namespace velkoran::cli
