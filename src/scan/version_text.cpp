#include "scan/version_text.h"

#include <array>
#include <cstring>
#include <new>

#include "system/byte_search.h"
#include "system/failure.h"
#include "system/whole_file.h"

namespace velkoran {

namespace {

constexpr std::string_view kVersionMarker("\x04\x00\x00\x00\x60\x82\x3B", 7);
constexpr std::string_view kFallbackMarker = "STACKEND";

constexpr std::array<char, 256> MakeCharacterMap() {
    std::array<char, 256> map{};
    for (int b = 0; b < 256; ++b) {
        const bool member = b == ',' || b == '.' || b == '/' || b == ':' || b == '_' || (b >= '0' && b <= '9') ||
                            (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        map[b] = b == ' ' ? '-' : member ? static_cast<char>(b) : '_';
    }
    return map;
}

constexpr std::array<char, 256> kCharacterMap = MakeCharacterMap();

// Where the first stop byte at or after `start` lies, or the end of the data.
std::size_t StopAt(std::string_view data, std::size_t start) {
    std::size_t end = data.size();
    for (const char stop : {'\x01', '\xFF'}) {
        const void* hit = std::memchr(data.data() + start, stop, end - start);
        if (hit != nullptr) end = static_cast<std::size_t>(static_cast<const char*>(hit) - data.data());
    }
    return end;
}

// From `start` up to and including the first stop byte; to the end of the data when none
// follows, keeping what was collected. Sized once, as a text can be as long as the image.
std::string CollectText(std::string_view data, std::size_t start) {
    const std::size_t stop = StopAt(data, start);
    const std::size_t end = stop < data.size() ? stop + 1 : stop;
    std::string text(end - start, '\0');
    for (std::size_t i = start; i < end; ++i) text[i - start] = kCharacterMap[static_cast<unsigned char>(data[i])];
    return text;
}

// The underscore trim without a second copy of the text.
void TrimInPlace(std::string& text) {
    const std::size_t first = text.find_first_not_of('_');
    if (first == std::string::npos) return text.clear();
    text.resize(text.find_last_not_of('_') + 1);
    text.erase(0, first);
}

}  // namespace

std::string MarkerText(std::string_view data) {
    const std::size_t m = kVersionMarker.size();
    const char* begin = data.data();
    std::size_t end = data.size();  // search [0, end) for the marker's last two bytes
    while (end >= m) {
        const char* hit = FindLastBytePair(begin + m - 2, end - (m - 2), kVersionMarker[m - 2], kVersionMarker[m - 1]);
        if (hit == nullptr) break;
        const auto e = static_cast<std::size_t>(hit + 1 - begin);
        if (std::memcmp(begin + e + 1 - m, kVersionMarker.data(), m) == 0) return CollectText(data, e + 1);
        end = e;
    }
    return {};
}

std::string StackendText(std::string_view data) {
    const std::size_t m = kFallbackMarker.size();
    std::size_t pos = 0;
    while (pos < data.size()) {
        const void* hit = std::memchr(data.data() + pos, kFallbackMarker.front(), data.size() - pos);
        if (hit == nullptr) break;
        const std::size_t s = static_cast<std::size_t>(static_cast<const char*>(hit) - data.data());
        if (data.size() - s < m) break;
        if (data.compare(s, m, kFallbackMarker) == 0) return CollectText(data, s + m);
        pos = s + m;  // a failed candidate is skipped whole
    }
    return {};
}

std::string TrimUnderscores(std::string_view text) {
    std::string trimmed(text);
    TrimInPlace(trimmed);
    return trimmed;
}

std::string ExtractVersionText(std::string_view data) {
    std::string text = MarkerText(data);
    TrimInPlace(text);
    if (!text.empty()) return text;
    text = StackendText(data);
    TrimInPlace(text);
    return text;
}

namespace {

std::string_view BytesOf(const ByteBuffer& copy) { return {copy.data(), static_cast<std::size_t>(copy.size())}; }

}  // namespace

// Each search has its own read of the file, so that a file changed in between is searched
// backwards in its first content and forwards in its second; when the backward search has
// found the text, the second read only has to succeed. A pipe or a device gives its bytes
// once: both searches run on them. At most one copy is held, beside the text.
//
// A text can be as long as the image, and building it beside the image's copy can exhaust
// memory that the copy alone did not: that is the same out-of-memory failure as a copy
// that does not fit.
void ReadFirmwareVersion(const std::string& path, ImageReading& result) try {
    ImageReading reading;
    WholeFileReads reads(path);
    ByteBuffer copy = reads.Read();
    reading.first_read_waited = reads.FirstReadWaited();
    reading.text = MarkerText(BytesOf(copy));
    TrimInPlace(reading.text);
    if (copy.ReadOnce()) {
        reading.size = copy.size();
    } else if (!reading.text.empty()) {
        copy.Release();
        reading.size = reads.ReadThrough();
    } else {
        copy.Release();
        copy = reads.Read();
        reading.size = copy.size();
    }
    if (reading.text.empty()) {
        reading.text = StackendText(BytesOf(copy));
        TrimInPlace(reading.text);
    }
    copy.Release();
    if (reading.text.empty()) reading.text = kNoDataText;
    result = std::move(reading);
} catch (const std::bad_alloc&) {
    throw OutOfMemoryFailure();
}

}  // namespace velkoran
