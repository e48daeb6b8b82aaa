#include "fault_session.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "controls_testing/user.h"
#include "system/cp1251.h"
#include "system/folder_listing.h"
#include "system/outgoing_text.h"
#include "system/path_separator.h"
#include "system_testing/whole_file_reads.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

std::string Outcome(const std::vector<std::string>& boxes, const std::string& status, bool scan_enabled,
                    bool log_open) {
    std::ostringstream outcome;
    for (const std::string& box : boxes) outcome << "box: " << box << '\n';
    outcome << "status: \"" << status << "\"\n"
            << "SCAN: " << (scan_enabled ? "enabled" : "disabled") << '\n'
            << "log: " << (log_open ? "open" : "closed") << '\n';
    return outcome.str();
}

// The caption is the application title, derived from the test program's file name.
std::string Box(bool stop_icon, const std::string& caption, const std::string& text) {
    return std::string(stop_icon ? "stop icon" : "no icon") + " \"" + caption + "\" \"" + text + "\"";
}

}  // namespace

// The initializer of session_ uses tree_ and home_, so both must be constructed before it.
// ChooseLog needs the windows and therefore waits for the body.
FaultSession::FaultSession() : session_(tree_.Folder("fw"), home_.Root()) { ChooseLog(Log()); }

// Removes a read limit set by a test, which would otherwise reach the next one.
FaultSession::~FaultSession() { LimitWholeFileReadsForTesting(std::nullopt); }

// The hook answers false while the memo is shorter than `lines`, then runs the action and answers
// true. With three lines per image, 6 waits until two images are reported. The action is moved
// into the hook because it runs after this call has returned.
void FaultSession::WhenMemoHas(int lines, std::function<void()> action) {
    answers_.DuringEventPumps([lines, action = std::move(action)] {
        if (Form1->Memo1->Lines().Count() < lines) return false;
        action();
        return true;
    });
}

void ChooseLog(const std::string& path) {
    Form1->SaveDialog1->AnswerNextExecuteForTesting(path);
    seam::Click(*Form1->Button4);
}

std::string PressScan(seam::ModalAnswers& answers) {
    // Marks where this press begins, so boxes of earlier runs are not reported again.
    const std::size_t before = answers.Boxes().size();
    seam::Click(*Form1->Button1);
    std::vector<std::string> boxes;
    for (std::size_t i = before; i < answers.Boxes().size(); ++i) {
        const seam::ShownBox& shown = answers.Boxes()[i];
        boxes.push_back(Box(shown.stop_icon, shown.caption, shown.text));
    }
    // The label holds CP1251 text; it is converted to match the UTF-8 literals in FailedRun.
    return Outcome(boxes, Cp1251ToUtf8(Shown(*Form1->Label2)), Form1->Button1->Enabled(), LogFile.IsOpen());
}

std::string FailedRun(const std::string& report_text) {
    return Outcome({Box(true, "velkoran", report_text)}, "Операция в процессе . . . . . .", true, false);
}

std::string CompletedRun() {
    return Outcome({Box(false, "velkoran", "_             ГОТОВА!!!!!!               _")}, "OK", true, false);
}

// The result is in listing order, not sorted, and PlaceAmidImages depends on that.
std::vector<std::string> ListedImages(const std::string& folder) {
    FolderListing listing;
    if (!ListFolder(folder, listing)) throw std::runtime_error("cannot list " + folder);
    std::vector<std::string> images;
    for (const FolderEntry& entry : listing.entries)
        if (entry.kind == EntryKind::kFile && entry.name.ends_with(".bin"))
            images.push_back(folder + kPathSeparator + entry.name);
    return images;
}

// The place of a name in the listing is not assumed but tried out, with up to 100 numbered names.
// A name listed first or last, or not listed as a file, is removed before the next try, so only
// the accepted one stays in the folder.
std::string PlaceAmidImages(const std::string& folder, const std::string& stem,
                            const std::function<void(const std::string&)>& make) {
    for (int i = 0; i < 100; ++i) {
        const std::string path = folder + kPathSeparator + stem + std::to_string(i) + ".bin";
        make(path);
        const std::vector<std::string> listed = ListedImages(folder);
        const auto at = std::find(listed.begin(), listed.end(), path);
        if (at != listed.begin() && at != listed.end() && at + 1 != listed.end()) return path;
        std::filesystem::remove(NativePath(path));
    }
    throw std::runtime_error("no name of " + stem + "N.bin is listed amid the images of " + folder);
}

// Gives every image if the one named is absent.
std::vector<std::string> ImagesBefore(const std::vector<std::string>& images, const std::string& image) {
    return {images.begin(), std::find(images.begin(), images.end(), image)};
}

std::vector<std::string> ReportedPaths(int first) {
    std::vector<std::string> paths;
    std::istringstream in(Shown(*Form1->Memo1));
    int line_number = 0;
    for (std::string line; std::getline(in, line); ++line_number)
        if (line_number % 3 == 2 && line_number / 3 >= first) paths.push_back(line);
    return paths;
}

// Works on its own copy, so the caller's order is kept.
std::vector<std::string> Sorted(std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string MemoBlocks(const std::vector<std::string>& images, const std::string& version) {
    std::string blocks;
    for (const std::string& image : images) blocks += MemoBlock(version, image);
    return blocks;
}

std::string LogBlocks(const std::vector<std::string>& images, const std::string& version) {
    std::string blocks;
    // The log gets the path through PathTextOut, whereas MemoBlocks uses it unchanged.
    for (const std::string& image : images) blocks += LogBlock(version, PathTextOut(image));
    return blocks;
}

}  // namespace velkoran::fixtures
