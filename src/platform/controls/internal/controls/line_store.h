// A memo's lines. The lines the program adds are kept as their bytes, packed into large
// chunks: adding one costs a copy, and it reads back exactly as it was added. A line the
// user has changed is kept as the characters typed, and reads back encoded as the kind of
// line it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "line_codec.h"

namespace velkoran {

class LineStore {
public:
    explicit LineStore(const LineCodec& codec) : codec_(codec) {}

    int Size() const { return static_cast<int>(lines_.size()); }
    bool Empty(int line) const { return lines_[line].size == 0; }
    LineKind Kind(int line) const { return lines_[line].kind; }
    std::u16string Text(int line) const;
    std::string Bytes(int line) const;

    void Append(std::string_view bytes, LineKind kind);
    // Replaces `count` lines from `first` on by `texts`, each of kind `kind`.
    void Replace(int first, int count, const std::vector<std::u16string>& texts, LineKind kind);
    void Clear();

private:
    struct Line {
        std::uint32_t chunk;
        std::uint32_t offset;
        std::uint32_t size;  // in bytes
        LineKind kind;
        bool typed;  // holds UTF-16 code units, not the bytes the program added
    };

    Line Store(std::string_view bytes, LineKind kind, bool typed);
    std::string_view Stored(const Line& line) const;
    void Drop(const Line& line);
    // Copies the lines into fresh chunks, leaving behind what replaced lines left there.
    void Compact();

    const LineCodec& codec_;
    std::vector<Line> lines_;
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::size_t last_chunk_size_ = 0;
    std::size_t last_chunk_used_ = 0;
    std::size_t live_bytes_ = 0;
    std::size_t dropped_bytes_ = 0;
};

}  // namespace velkoran
