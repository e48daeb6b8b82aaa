/*
 * Holds a text's lines as slices of large chunks, each slice marked as typed UTF-16 or as
 * undecoded bytes that the codec turns into text on each read. A changed line's new text goes to
 * the end of the last chunk, and its old bytes are only counted as dropped. Once enough are
 * dropped, a compaction copies the kept lines into new chunks.
 */
#include "controls/line_store.h"

#include <algorithm>
#include <cstring>

namespace velkoran {

namespace {

// Large enough that a long scan needs few chunks, small enough to waste little at the
// end of each.
constexpr std::size_t kChunkBytes = 256 * 1024;
// Text left behind by replaced lines is reclaimed once it outweighs the lines kept, and
// not before it is worth the copy.
constexpr std::size_t kCompactAfterBytes = 4 * kChunkBytes;

std::string_view AsBytes(const std::u16string& text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

std::u16string AsText(std::string_view bytes) {
    std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
    if (!bytes.empty()) std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
}

}  // namespace

std::u16string LineStore::Text(int line) const {
    const Line& l = lines_[line];
    return l.typed ? AsText(Stored(l)) : codec_.Decode(Stored(l), l.kind);
}

std::string LineStore::Bytes(int line) const {
    const Line& l = lines_[line];
    return l.typed ? codec_.Encode(AsText(Stored(l)), l.kind) : std::string(Stored(l));
}

void LineStore::Append(std::string_view bytes, LineKind kind) { lines_.push_back(Store(bytes, kind, false)); }

void LineStore::Replace(int first, int count, const std::vector<std::u16string>& texts, LineKind kind) {
    const auto from = lines_.begin() + first;
    // Must come before the slots are overwritten, since the sizes to count are read from them.
    std::for_each(from, from + count, [this](const Line& line) { Drop(line); });
    std::vector<Line> replacements;
    replacements.reserve(texts.size());
    for (const std::u16string& text : texts) replacements.push_back(Store(AsBytes(text), kind, true));
    // Reuses the replaced slots before moving the lines after them.
    const int reused = std::min(count, static_cast<int>(replacements.size()));
    std::copy_n(replacements.begin(), reused, from);
    // Replacing three lines with one overwrites the first slot and erases two; replacing one with
    // three overwrites it and inserts two.
    if (count > reused)
        lines_.erase(from + reused, from + count);
    else
        lines_.insert(from + reused, replacements.begin() + reused, replacements.end());
    // With 100 KiB kept, this waits for more than 1 MiB dropped; with 3 MiB kept, for more than 3
    // MiB.
    if (dropped_bytes_ > kCompactAfterBytes && dropped_bytes_ > live_bytes_) Compact();
}

void LineStore::Clear() {
    lines_.clear();
    chunks_.clear();
    last_chunk_size_ = last_chunk_used_ = live_bytes_ = dropped_bytes_ = 0;
}

LineStore::Line LineStore::Store(std::string_view bytes, LineKind kind, bool typed) {
    // A line never spans two chunks: one that does not fit leaves the rest of the chunk unused,
    // and one longer than kChunkBytes gets a chunk of exactly its size.
    if (last_chunk_size_ - last_chunk_used_ < bytes.size()) {
        last_chunk_size_ = std::max(kChunkBytes, bytes.size());
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(last_chunk_size_));
        last_chunk_used_ = 0;
    }
    // For an empty line stored before any chunk exists, the index wraps to the largest 32-bit
    // value; Stored returns before using it.
    const Line line{static_cast<std::uint32_t>(chunks_.size() - 1), static_cast<std::uint32_t>(last_chunk_used_),
                    static_cast<std::uint32_t>(bytes.size()), kind, typed};
    if (!bytes.empty()) std::memcpy(chunks_.back().get() + last_chunk_used_, bytes.data(), bytes.size());
    last_chunk_used_ += bytes.size();
    live_bytes_ += bytes.size();
    return line;
}

std::string_view LineStore::Stored(const Line& line) const {
    // An empty line may come before any chunk exists.
    if (line.size == 0) return {};
    return {chunks_[line.chunk].get() + line.offset, line.size};
}

void LineStore::Drop(const Line& line) {
    live_bytes_ -= line.size;
    dropped_bytes_ += line.size;
}

void LineStore::Compact() {
    LineStore fresh(codec_);
    fresh.lines_.reserve(lines_.size());
    // Stored points into the old chunks, so they must stay until each line is copied.
    for (const Line& line : lines_) fresh.lines_.push_back(fresh.Store(Stored(line), line.kind, line.typed));
    lines_ = std::move(fresh.lines_);
    chunks_ = std::move(fresh.chunks_);
    last_chunk_size_ = fresh.last_chunk_size_;
    last_chunk_used_ = fresh.last_chunk_used_;
    live_bytes_ = fresh.live_bytes_;
    dropped_bytes_ = 0;
}

}  // namespace velkoran
