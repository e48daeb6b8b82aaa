// The fuzz target's check, run in every build (gcc included): the fast searches against
// the literal steps on the committed seeds and on generated images.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "literal_extractor.h"
#include "scan/version_text.h"
#include "support/temp_tree.h"

namespace velkoran {
namespace {

void ExpectSameTexts(const std::string& image) {
    EXPECT_EQ(MarkerText(image), literal::MarkerText(image));
    EXPECT_EQ(StackendText(image), literal::StackendText(image));
    EXPECT_EQ(TrimUnderscores(image), literal::TrimUnderscores(image));
    EXPECT_EQ(ExtractVersionText(image), literal::ExtractVersionText(image));
}

TEST(LiteralExtractor, AgreesWithTheFastSearchesOnEverySeed) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELKORAN_FUZZ_SEEDS)) {
        SCOPED_TRACE(entry.path().filename().string());
        ExpectSameTexts(fixtures::ReadAll(entry.path().string()));
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

// Images made of the pieces the searches care about, so that markers, near-misses,
// overlaps and stop bytes meet often; std::mt19937 gives the same sequence everywhere.
std::string GeneratedImage(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        std::string("\x04\x00\x00\x00\x60\x82\x3B", 7),
        std::string("\x04\x00\x00\x00\x60\x82", 6),
        std::string("\x00\x00\x60\x82\x3B", 5),
        "STACKEND",
        "SSTACKEND",
        "STACKEN",
        "STA",
        "S",
        "D",
        "\x01",
        "\xFF",
        "_",
        " ",
        "-",
        "A",
        "1.0",
        std::string(1, '\0'),
    };
    std::string image;
    const std::uint32_t count = random() % 24;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (random() % 4 == 0)
            image += static_cast<char>(random() & 0xFF);
        else
            image += pieces[random() % pieces.size()];
    }
    return image;
}

TEST(LiteralExtractor, AgreesWithTheFastSearchesOnGeneratedImages) {
    std::mt19937 random(20240601);
    for (int i = 0; i < 5000; ++i) {
        const std::string image = GeneratedImage(random);
        SCOPED_TRACE(::testing::PrintToString(image));
        ExpectSameTexts(image);
        if (HasFailure()) return;
    }
}

// The marker is sought by its last two bytes, many bytes at a time: a marker at every
// place of images that end at and around those steps' edges, among pairs of its last two
// bytes that end no marker, is found where the literal steps find it.
TEST(LiteralExtractor, FindsTheMarkerAtEveryPlace) {
    const std::string marker("\x04\x00\x00\x00\x60\x82\x3B", 7);
    for (std::size_t size = marker.size(); size <= 100; ++size) {
        for (std::size_t at = 0; at + marker.size() <= size; ++at) {
            std::string image(size, '\x82');
            for (std::size_t i = 1; i < size; i += 3) image[i] = '\x3B';
            image.replace(at, marker.size(), marker);
            SCOPED_TRACE(::testing::Message() << "size " << size << ", marker at " << at);
            EXPECT_EQ(MarkerText(image), literal::MarkerText(image));
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace velkoran
