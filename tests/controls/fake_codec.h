// A memo's line codec for the layer's tests, with no toolkit behind it.
#pragma once

#include <string>
#include <string_view>

#include "controls/line_codec.h"

namespace velkoran {

// Program text shows byte for byte as Latin-1; a path shows bytes above 0x7F as U+FFFD,
// as a name that is not valid in the file system's encoding does. Characters outside
// Latin-1 encode as "?".
class FakeCodec : public LineCodec {
public:
    std::u16string Decode(std::string_view bytes, LineKind kind) const override {
        std::u16string text;
        for (const unsigned char b : bytes) text += kind == LineKind::kPath && b > 0x7F ? u'\uFFFD' : char16_t(b);
        return text;
    }
    std::string Encode(std::u16string_view text, LineKind kind) const override {
        std::string bytes = kind == LineKind::kPath ? "path:" : "";
        for (const char16_t c : text) bytes += c < 0x100 ? static_cast<char>(c) : '?';
        return bytes;
    }
};

}  // namespace velkoran
