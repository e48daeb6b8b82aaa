/*
 * Reads version text out of raw image bytes one byte at a time. ExtractVersionText tries the text
 * after the last seven-byte marker first and turns to the text after STACKEND only when trimming
 * leaves nothing of it. Both searches pass their start position to Collect, which maps bytes to
 * printable characters up to a stop byte.
 */
#include "literal_extractor.h"

#include <cstddef>

namespace velkoran::literal {

namespace {

using Byte = unsigned char;

// Unsigned, so that bytes such as 0x82 and 0xFF compare equal to their constants even where char
// is signed.
Byte At(std::string_view data, std::size_t position) { return static_cast<Byte>(data[position]); }

char MappedCharacter(Byte b) {
    if (b == 0x20) return '-';
    if (b == 0x2C) return ',';
    if (b == 0x2E || b == 0x2F) return static_cast<char>(b);
    if (b >= 0x30 && b <= 0x39) return static_cast<char>(b);
    if (b == 0x3A) return ':';
    if (b >= 0x41 && b <= 0x5A) return static_cast<char>(b);
    if (b == 0x5F) return '_';
    if (b >= 0x61 && b <= 0x7A) return static_cast<char>(b);
    return '_';
}

// The stop byte is itself collected, as '_': "1.0" followed by 0x01 gives "1.0_", which trimming
// later reduces to "1.0".
std::string Collect(std::string_view data, std::size_t start) {
    std::string text;
    std::size_t position = start;
    while (position < data.size()) {
        const Byte b = At(data, position);
        text.push_back(MappedCharacter(b));
        position = position + 1;
        if (b == 0x01 || b == 0xFF) break;
    }
    return text;
}

}  // namespace

std::string MarkerText(std::string_view data) {
    const std::size_t n = data.size();
    if (n < 7) return {};
    // Walks backwards, so the last marker wins; returning at 6 keeps `e - 6` from wrapping.
    for (std::size_t e = n - 1;; --e) {
        if (At(data, e) == 0x3B && At(data, e - 1) == 0x82 && At(data, e - 2) == 0x60 && At(data, e - 3) == 0x00 &&
            At(data, e - 4) == 0x00 && At(data, e - 5) == 0x00 && At(data, e - 6) == 0x04)
            return Collect(data, e + 1);
        if (e == 6) return {};
    }
}

std::string StackendText(std::string_view data) {
    const std::size_t n = data.size();
    std::size_t position = 0;
    while (position < n) {
        const Byte b = At(data, position);
        position = position + 1;
        if (b != 'S') continue;
        const std::size_t candidate = position - 1;
        // A failed candidate still uses up eight bytes: in "SSTACKEND" the search resumes at the
        // final 'D' and finds nothing.
        position = candidate + 8;
        // A candidate that would run past the end is no match.
        if (candidate + 8 <= n && At(data, candidate + 1) == 'T' && At(data, candidate + 2) == 'A' &&
            At(data, candidate + 3) == 'C' && At(data, candidate + 4) == 'K' && At(data, candidate + 5) == 'E' &&
            At(data, candidate + 6) == 'N' && At(data, candidate + 7) == 'D')
            return Collect(data, position);
    }
    return {};
}

std::string TrimUnderscores(std::string_view text) {
    std::string result(text);
    while (!result.empty() && result.front() == '_') result.erase(0, 1);
    while (!result.empty() && result.back() == '_') result.pop_back();
    return result;
}

std::string ExtractVersionText(std::string_view data) {
    const std::string marker_text = TrimUnderscores(MarkerText(data));
    if (!marker_text.empty()) return marker_text;
    return TrimUnderscores(StackendText(data));
}

}  // namespace velkoran::literal
