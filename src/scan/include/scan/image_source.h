// Where a scan's images come from: the walk reads each one itself with
// ReadFirmwareVersion when it reaches it, and tells the source where it goes, so that a
// source may have the system bring in the images ahead of it.
#pragma once

#include <string>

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
    // The walk has reached its next image and reads it now.
    virtual void ImageReached() {}
    // The image the walk reached last had to be brought in from the disk.
    virtual void ImageWaitedFor() {}
};

// Nothing asked for ahead: every image comes from the disk as the walk reads it.
class ImmediateImageSource final : public ImageSource {};

}  // namespace velkoran
