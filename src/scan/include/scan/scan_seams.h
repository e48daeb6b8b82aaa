// What a scan needs of the front end that runs it, as small seams: where report blocks
// go, the log settings, the event pump and the image source.
#pragma once

#include <cstdint>
#include <string>

#include "image_source.h"
#include "system/failure.h"

namespace velkoran {

struct ReportBlock {
    const std::string& version;    // the version text or the no-data text, Windows-1251
    const std::string& path;       // the path's raw bytes
    const std::string& path_line;  // the path as a report line, control bytes escaped
    std::int64_t image_size;
};

// Receives what the scan reports, in order.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // The block of an image, in walk order.
    virtual void BlockReported(const ReportBlock& block) = 0;
    // A folder the walk has listed and goes through now; it ends in the path separator.
    virtual void FolderEntered(const std::string& /*folder*/) {}
    // An image, or a folder that could not be listed for a reason of its own (its path
    // ends in the separator), passed over because WalkOptions::pass_over_failed_images is set.
    virtual void ImagePassedOver(const std::string& /*path*/, const Failure& /*failure*/) {}
};

// The log's settings, read anew at every moment the scan needs one, since the user can
// change them while a walk lets events run.
class LogSettings {
public:
    virtual ~LogSettings() = default;
    virtual bool SwitchOn() = 0;
    virtual bool AppendChosen() = 0;
    virtual bool NewLogChosen() = 0;
    virtual std::string Path() = 0;
};

// Lets the front end handle its pending events before the walk looks at each entry; it
// may raise a failure to end the scan there.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessEvents() = 0;
};

struct ScanContext {
    ReportSink& sink;
    EventPump& pump;
    ImageSource& images;
    WalkOptions walk;
};

}  // namespace velkoran
