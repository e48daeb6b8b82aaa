// A one-line progress display on a terminal's stderr, redrawn in place.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace velkoran::cli {

class ProgressLine {
public:
    static constexpr std::chrono::milliseconds kInterval{100};

    // Off when stderr is not a terminal: then it never writes anything.
    ProgressLine();

    bool On() const { return on_; }
    // True at most once per interval, so that redrawing costs nothing on a fast scan.
    bool Due();
    void Show(std::string_view text);
    void Clear();

private:
    bool on_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_{};
};

// "<images> images, <size>, <folder>", the folder with control bytes escaped.
std::string ProgressText(std::uint64_t images, std::uint64_t bytes, const std::string& folder);

}  // namespace velkoran::cli
