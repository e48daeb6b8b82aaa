// Program text and paths to Qt's characters and back, for every control alike.
#include <QString>

#include "native_text.h"
#include "peers/toolkit_codec.h"

namespace velkoran {

namespace {

class QtLineCodec : public LineCodec {
public:
    std::u16string Decode(std::string_view bytes, LineKind kind) const override {
        const std::string text(bytes);
        return (kind == LineKind::kPath ? PathQString(text) : ProgramQString(text)).toStdU16String();
    }
    std::string Encode(std::u16string_view text, LineKind kind) const override {
        const QString shown = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
        return kind == LineKind::kPath ? PathBytes(shown) : ProgramBytes(shown);
    }
};

}  // namespace

const LineCodec& ToolkitCodec() {
    static const QtLineCodec codec;
    return codec;
}

}  // namespace velkoran
