// What the engine needs of the front end it reports to: the window or the CLI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/folder_listing.h"
#include "platform/text_file.h"
#include "version_text.h"

namespace velkoran {

class ScanHost {
public:
    virtual ~ScanHost() = default;

    // Adds one line to the output list, as its new last line.
    virtual void AddOutputLine(const std::string& line) = 0;
    // The same for a line that holds a path's bytes as the file system gave them, which
    // a window shows in the file system's encoding rather than as Windows-1251.
    virtual void AddOutputPathLine(const std::string& line) { AddOutputLine(line); }

    // The log settings, read anew each time the engine needs them.
    virtual bool LogSwitchOn() = 0;
    virtual bool AppendChosen() = 0;
    virtual bool NewLogChosen() = 0;
    virtual std::string LogPath() = 0;
    virtual TextFile& LogFile() = 0;

    // Lets the front end handle all its pending events.
    virtual void ProcessEvents() = 0;

    // Walk options and observers; the defaults are the desktop program's behaviour.
    virtual bool SortEntries() { return false; }
    // A folder the walk enters, with its entries as it is about to go through them (sorted,
    // when asked); `folder` ends in "/". Lets a front end show where the walk is and get
    // ready for the images it will reach.
    virtual void FolderListed(const std::string& /*folder*/, const std::vector<FolderEntry>& /*entries*/) {}
    // How the scan reads an image it has reached; failures raise as ReadImage's do.
    virtual ImageReading ReadImageAt(const std::string& path) { return ReadImage(path); }
    virtual void ImageReported(const std::string& /*path*/, const std::string& /*version*/,
                               std::int64_t /*bytes*/) {}
    // An image that cannot be opened or read: true passes over it, false ends the scan.
    virtual bool PassOverFailedImage(const std::string& /*path*/, const Failure& /*failure*/) { return false; }
};

}  // namespace velkoran
