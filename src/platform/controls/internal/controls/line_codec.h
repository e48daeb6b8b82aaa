// A memo line is kept as the bytes it was added as; the screen wants characters. The
// toolkit half says how each kind of line turns into characters and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkoran {

enum class LineKind : std::uint8_t {
    kProgram,  // the program's own text: Windows-1251
    kPath,     // a name from the file system, in its encoding
};

class LineCodec {
public:
    virtual ~LineCodec() = default;
    virtual std::u16string Decode(std::string_view bytes, LineKind kind) const = 0;
    virtual std::string Encode(std::u16string_view text, LineKind kind) const = 0;
};

}  // namespace velkoran
