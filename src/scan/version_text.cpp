#include "version_text.h"

#include <array>
#include <cstring>
#include <new>
#include <optional>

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
        const bool member = b == ',' || b == '.' || b == '/' || b == ':' || b == '_' ||
                            (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        map[b] = b == ' ' ? '-' : member ? static_cast<char>(b) : '_';
    }
    return map;
}

constexpr std::array<char, 256> kCharacterMap = MakeCharacterMap();

bool IsStopByte(unsigned char b) { return b == 0x01 || b == 0xFF; }

// From `start` up to and including the first stop byte; to the end of the data when none
// follows, keeping what was collected.
std::string CollectText(std::string_view data, std::size_t start) {
    std::string text;
    for (std::size_t i = start; i < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        text += kCharacterMap[b];
        if (IsStopByte(b)) break;
    }
    return text;
}

}  // namespace

std::string MarkerText(std::string_view data) {
    const std::size_t m = kVersionMarker.size();
    const char* begin = data.data();
    std::size_t end = data.size();  // search [0, end) for the marker's last byte
    while (end >= m) {
        const char* hit = FindLastByte(begin + m - 1, end - (m - 1), kVersionMarker.back());
        if (hit == nullptr) break;
        const auto e = static_cast<std::size_t>(hit - begin);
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
    const std::size_t first = text.find_first_not_of('_');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of('_');
    return std::string(text.substr(first, last - first + 1));
}

std::string ExtractVersionText(std::string_view data) {
    std::string text = TrimUnderscores(MarkerText(data));
    if (text.empty()) text = TrimUnderscores(StackendText(data));
    return text;
}

namespace {

std::string_view BytesOf(const ByteBuffer& copy) { return {copy.data(), static_cast<std::size_t>(copy.size())}; }

}  // namespace

// A text can be as long as the image, and building it beside the image's copy can exhaust
// memory that the copy alone did not: that is the same out-of-memory failure as a copy
// that does not fit.
ImageReading ReadImage(const std::string& path) try {
    ImageReading reading;
    std::string marker_text;
    FileReadStamp stamp;
    ByteBuffer copy = ReadWholeFile(path, stamp);
    marker_text = MarkerText(BytesOf(copy));
    // The forward search runs on a second read of the file, so that a file changed in
    // between is searched in its new content. When the file provably has not changed
    // since before the first read, that second read would give these very bytes: they
    // serve again, and a large image is not copied twice.
    if (!UnchangedSinceRead(path, stamp)) {
        copy.Release();
        copy = ReadWholeFile(path);
    }
    reading.size = copy.size();
    reading.text = TrimUnderscores(marker_text);
    if (reading.text.empty()) reading.text = TrimUnderscores(StackendText(BytesOf(copy)));
    copy.Release();
    if (reading.text.empty()) reading.text = kNoDataText;
    return reading;
} catch (const std::bad_alloc&) {
    throw OutOfMemoryFailure();
}

std::optional<StampedReading> ReadSmallImage(const std::string& path, std::int64_t max_size) {
    FileReadStamp stamp;
    const std::optional<ByteBuffer> copy = ReadWholeFileUpTo(path, max_size, stamp);
    if (!copy) return std::nullopt;
    std::string text = ExtractVersionText(BytesOf(*copy));
    if (text.empty()) text = kNoDataText;
    return StampedReading{{std::move(text), copy->size()}, stamp};
}

void ReadFirmwareVersion(const std::string& path, std::string& result) { result = ReadImage(path).text; }

}  // namespace velkoran
