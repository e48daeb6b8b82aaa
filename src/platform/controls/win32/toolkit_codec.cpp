// How the Win32 half turns memo lines and captions into characters: program texts are
// Windows-1251, paths are kept as UTF-8 inside the program on Windows.
#include "native_text.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

namespace {

UINT CodePageOf(LineKind kind) { return kind == LineKind::kPath ? CP_UTF8 : kProgramCodePage; }

class Win32LineCodec : public LineCodec {
public:
    std::u16string Decode(std::string_view bytes, LineKind kind) const override {
        return DecodeBytes(bytes, CodePageOf(kind));
    }
    std::string Encode(std::u16string_view text, LineKind kind) const override {
        return EncodeText(text, CodePageOf(kind));
    }
};

}  // namespace

const LineCodec& ToolkitCodec() {
    static const Win32LineCodec codec;
    return codec;
}

}  // namespace velkoran
