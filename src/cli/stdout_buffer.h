// Standard output through one large buffer: tens of thousands of short lines must not
// cost a system call each.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "system/standard_streams.h"

namespace velkoran::cli {

class StdoutBuffer {
public:
    static constexpr std::size_t kCapacity = 1 << 20;

    // `before_write` runs before each write to standard output, so that a progress line
    // on the same terminal can be cleared first.
    // `text` says what the bytes are, for a terminal that takes characters.
    StdoutBuffer(std::function<void()> before_write, StreamText text);

    void Write(std::string_view bytes);
    // Raises a Failure when standard output does not take the bytes: of the stopped kind
    // when its reader went away (nothing to tell anyone), else of the output kind. After a
    // failure everything is dropped, so that the failure is reported once.
    void Flush();

private:
    void WriteThrough(std::string_view bytes);

    std::function<void()> before_write_;
    StreamText text_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool broken_ = false;
};

}  // namespace velkoran::cli
