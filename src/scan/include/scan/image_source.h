// How a scan gets the reading of an image it has reached: read there and then, or read
// earlier by a source that follows the walk, as long as that cannot be told apart.
#pragma once

#include <string>

#include "version_text.h"

namespace velkoran {

struct WalkOptions {
    // Each folder's entries in byte order of their names instead of the listing's order.
    bool sort_entries = false;
    // An image that cannot be opened, read or held in memory, and a folder that cannot be
    // listed for a reason of its own, is reported to the sink and passed over instead of
    // ending the scan.
    bool pass_over_failed_images = false;
};

class ImageSource {
public:
    virtual ~ImageSource() = default;
    // A walk of `folder` begins or has ended; a source that reads ahead follows it.
    virtual void WalkBegins(const std::string& /*folder*/, const WalkOptions& /*options*/) {}
    virtual void WalkEnded() {}
    // What ReadImage(path) would give at this moment, failures included.
    virtual ImageReading Read(const std::string& path) = 0;
};

// Every image read when it is reached, as the walk meets it.
class ImmediateImageSource final : public ImageSource {
public:
    ImageReading Read(const std::string& path) override { return ReadImage(path); }
};

}  // namespace velkoran
