#include "folder_walk.h"

#include <algorithm>
#include <vector>

#include "platform/folder_listing.h"
#include "report_log.h"
#include "version_text.h"

namespace velkoran {

namespace {

// Folders of the current walk path, so that a link back into the tree is not followed
// round and round.
using WalkPath = std::vector<FolderIdentity>;

void Walk(ScanHost& host, std::string folder, WalkPath& walk_path) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    FolderListing listing;
    if (!ListFolder(folder, listing)) return;
    if (std::find(walk_path.begin(), walk_path.end(), listing.identity) != walk_path.end()) return;
    if (host.SortEntries()) SortByName(listing.entries);
    host.FolderListed(folder, listing.entries);

    walk_path.push_back(listing.identity);
    for (const FolderEntry& entry : listing.entries) {
        host.ProcessEvents();
        switch (entry.kind) {
            case EntryKind::kFolder:
                if (entry.name != "." && entry.name != "..") Walk(host, folder + entry.name + '/', walk_path);
                break;
            case EntryKind::kFile:
                if (IsImageEntry(entry)) ScanImage(host, folder + entry.name);
                break;
            case EntryKind::kOther:
                break;
        }
    }
    walk_path.pop_back();
}

}  // namespace

std::string ExtensionOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
    return path.substr(dot);
}

bool IsImageEntry(const FolderEntry& entry) {
    return entry.kind == EntryKind::kFile && ExtensionOf(entry.name) == ".bin";
}

void SortByName(std::vector<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
}

void ScanImage(ScanHost& host, const std::string& path) {
    ImageReading reading;
    try {
        reading = host.ReadImageAt(path);
    } catch (const Failure& failure) {
        if (host.PassOverFailedImage(path, failure)) return;
        throw;
    }
    WriteReportBlock(host, reading.text, path);
    host.ImageReported(path, reading.text, reading.size);
}

void ScanFolder(ScanHost& host, const std::string& folder) {
    WalkPath walk_path;
    Walk(host, folder, walk_path);
}

}  // namespace velkoran
