// How fast the version text is found in a large image: the in-memory searches alone, and
// the whole routine with its two file reads, against one plain read as the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "system/whole_file.h"
#include "scan/version_text.h"

namespace {

constexpr std::size_t kImageSize = std::size_t{64} << 20;
constexpr std::string_view kVersion = "V2.17.0042_MAIN";

enum class Marker {
    kNearStart,  // the backward search crosses the whole image before it finds it
    kNone,       // both searches cross the whole image and find nothing
};

// Random bytes: every 256th byte on average starts a false candidate for either search,
// which is harder on them than the long runs of 0x00 and 0xFF of real images.
std::string MakeImage(Marker marker) {
    std::mt19937_64 random(64);
    std::string image(kImageSize, '\0');
    for (std::size_t i = 0; i < image.size(); i += sizeof(std::uint64_t)) {
        const std::uint64_t word = random();
        image.replace(i, sizeof word, reinterpret_cast<const char*>(&word), sizeof word);
    }
    if (marker == Marker::kNearStart) {
        const std::string payload = std::string("\x04\x00\x00\x00\x60\x82\x3B", 7) + std::string(kVersion) + '\x01';
        image.replace(4096, payload.size(), payload);
    }
    return image;
}

const std::string& Image(Marker marker) {
    static const std::string near_start = MakeImage(Marker::kNearStart);
    static const std::string none = MakeImage(Marker::kNone);
    return marker == Marker::kNearStart ? near_start : none;
}

// The image written to a scratch file, removed when the benchmark program ends.
class ImageFile {
public:
    explicit ImageFile(Marker marker) {
        const char* tmp = std::getenv("TMPDIR");
        path_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/extractor_bench_XXXXXX";
        const int fd = ::mkstemp(path_.data());
        if (fd < 0) std::abort();
        const std::string& image = Image(marker);
        for (std::size_t done = 0; done < image.size();) {
            const ssize_t wrote = ::write(fd, image.data() + done, image.size() - done);
            if (wrote <= 0) std::abort();
            done += static_cast<std::size_t>(wrote);
        }
        ::close(fd);
    }
    ~ImageFile() { std::remove(path_.c_str()); }
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& ImagePath(Marker marker) {
    static const ImageFile near_start(Marker::kNearStart);
    static const ImageFile none(Marker::kNone);
    return (marker == Marker::kNearStart ? near_start : none).path();
}

// A benchmark that times a search giving the wrong text measures nothing worth having.
bool GivesExpectedText(benchmark::State& state, Marker marker, const std::string& text) {
    const bool expected =
        marker == Marker::kNearStart ? text == kVersion : text.empty() || text == velkoran::kNoDataText;
    if (!expected) state.SkipWithError("the search gave an unexpected text");
    return expected;
}

void BM_ExtractVersionText(benchmark::State& state, Marker marker) {
    const std::string& image = Image(marker);
    if (!GivesExpectedText(state, marker, velkoran::ExtractVersionText(image))) return;
    for (auto _ : state) benchmark::DoNotOptimize(velkoran::ExtractVersionText(image));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}

void BM_ReadFirmwareVersion(benchmark::State& state, Marker marker) {
    const std::string& path = ImagePath(marker);
    velkoran::ImageReading result;
    velkoran::ReadFirmwareVersion(path, result);
    if (!GivesExpectedText(state, marker, result.text)) return;
    for (auto _ : state) {
        velkoran::ReadFirmwareVersion(path, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageSize));
}

void BM_ReadWholeFileOnce(benchmark::State& state) {
    const std::string& path = ImagePath(Marker::kNone);
    for (auto _ : state) benchmark::DoNotOptimize(velkoran::WholeFileReads(path).Read());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageSize));
}

}  // namespace

BENCHMARK_CAPTURE(BM_ExtractVersionText, marker_near_start, Marker::kNearStart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExtractVersionText, no_marker, Marker::kNone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFirmwareVersion, marker_near_start, Marker::kNearStart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFirmwareVersion, no_marker, Marker::kNone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeFileOnce)->Unit(benchmark::kMillisecond);
