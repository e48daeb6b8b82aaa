/*
 * Turns one press of SCAN into text that a test can compare with the text expected of a failed or
 * a completed run. PressScan, FailedRun and CompletedRun all build that text through Outcome and
 * Box, so they are equal only if boxes, status line, button state and log state agree. Other
 * helpers put a file between listed images and render the expected memo and log for a list of
 * images. Most work on the global Form1, so a session must be alive when they are called.
 */
#include "window_fault_support.h"

#include <QMessageBox>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "system/folder_listing.h"
#include "system/whole_file.h"
#include "qt/widget_of.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

const char* IconName(int icon) {
    switch (icon) {
        case QMessageBox::NoIcon: return "no icon";
        case QMessageBox::Critical: return "stop icon";
        default: return "other icon";
    }
}

QString Outcome(const std::vector<std::string>& boxes, const std::string& status, bool scan_enabled, bool log_open) {
    std::ostringstream outcome;
    for (const std::string& box : boxes) outcome << "box: " << box << '\n';
    outcome << "status: \"" << status << "\"\n"
            << "SCAN: " << (scan_enabled ? "enabled" : "disabled") << '\n'
            << "log: " << (log_open ? "open" : "closed") << '\n';
    return QString::fromStdString(outcome.str());
}

std::string Box(const char* icon, const std::string& caption, const std::string& text,
                const std::vector<std::string>& buttons) {
    std::string box = std::string(icon) + " \"" + caption + "\" \"" + text + "\"";
    for (const std::string& button : buttons) box += " [" + button + "]";
    return box;
}

// The caption is the application title, derived from the test program's file name.
std::string OkBox(const char* icon, const std::string& text) { return Box(icon, "velkoran", text, {"OK"}); }

}  // namespace

FaultSession::FaultSession() {
    tree_.Folder("fw");
    session_ = std::make_unique<ProgramSession>(tree_.Path("fw"), home_.Root());
    // Goes through Form1's dialog and button, so it has to follow the creation of the session.
    ChooseLog(Log());
}

// Lifts any limit a test has put on whole-file reads, so that it does not outlast the session.
FaultSession::~FaultSession() { LimitWholeFileReadsForTesting(std::nullopt); }

void ChooseLog(const std::string& path) {
    // The answer is queued first because the click itself runs the dialog.
    Form1->SaveDialog1->AnswerNextExecuteForTesting(path);
    Click(*Form1->Button4);
}

void ChooseFile(const std::string& path) {
    Form1->OpenDialog1->AnswerNextExecuteForTesting(path);
    Click(*Form1->Button3);
}

QString PressScan(ModalAnswers& answers) {
    // Boxes from earlier presses are skipped, so one ModalAnswers can serve several runs: with 1
    // box already shown, reporting starts at index 1.
    const std::size_t before = answers.Shown().size();
    Click(*Form1->Button1);
    std::vector<std::string> boxes;
    for (std::size_t i = before; i < answers.Shown().size(); ++i) {
        const ShownModal& shown = answers.Shown()[i];
        boxes.push_back(Box(IconName(shown.icon), shown.caption, shown.text, shown.buttons));
    }
    return Outcome(boxes, Shown(*Form1->Label2), WidgetOf(*Form1->Button1)->isEnabled(), LogFile.IsOpen());
}

QString FailedRun(const std::string& report_text) {
    // A failed run leaves the in-progress text in the status label, yet enables SCAN again and
    // closes the log.
    return Outcome({OkBox("stop icon", report_text)}, "Операция в процессе . . . . . .", true, false);
}

QString CompletedRun() {
    return Outcome({OkBox("no icon", "_             ГОТОВА!!!!!!               _")}, "OK", true, false);
}

// Keeps the order of the listing, which PlaceAmidImages and ImagesBefore rely on; throws if the
// folder cannot be listed.
std::vector<std::string> ListedImages(const std::string& folder) {
    FolderListing listing;
    if (!ListFolder(folder, listing)) throw std::runtime_error("cannot list " + folder);
    std::vector<std::string> images;
    for (const FolderEntry& entry : listing.entries)
        if (entry.kind == EntryKind::kFile && entry.name.ends_with(".bin")) images.push_back(folder + "/" + entry.name);
    return images;
}

// Tries stem0.bin to stem99.bin until one is listed with an image on both sides. With a.bin and
// b.bin present, the order a, stem0, b is accepted, while stem0, a, b is removed and stem1 tried.
// A folder with fewer than two other images always ends in the exception.
std::string PlaceAmidImages(const std::string& folder, const std::string& stem,
                            const std::function<void(const std::string&)>& make) {
    for (int i = 0; i < 100; ++i) {
        const std::string path = folder + "/" + stem + std::to_string(i) + ".bin";
        make(path);
        const std::vector<std::string> listed = ListedImages(folder);
        const auto at = std::find(listed.begin(), listed.end(), path);
        // The test against end() comes before at + 1, which must not be formed from end().
        if (at != listed.begin() && at != listed.end() && at + 1 != listed.end()) return path;
        std::filesystem::remove(path);
    }
    throw std::runtime_error("no name of " + stem + "N.bin is listed amid the images of " + folder);
}

// If the image is not in the list, the whole list is returned.
std::vector<std::string> ImagesBefore(const std::vector<std::string>& images, const std::string& image) {
    return {images.begin(), std::find(images.begin(), images.end(), image)};
}

QString MemoText() {
    const QString shown = QString::fromStdString(Shown(*Form1->Memo1));
    return shown.isEmpty() ? shown : shown + QLatin1Char('\n');
}

QStringList ReportedPaths(int first) {
    std::vector<std::string> paths;
    const TStrings& lines = Form1->Memo1->Lines();
    for (int i = 3 * first + 2; i < lines.Count(); i += 3) paths.push_back(lines[i]);
    return Sorted(paths);
}

QStringList Sorted(const std::vector<std::string>& paths) {
    QStringList sorted;
    for (const std::string& path : paths) sorted << QString::fromStdString(path);
    sorted.sort();
    return sorted;
}

QString MemoBlocks(const std::vector<std::string>& images, const std::string& version) {
    std::string blocks;
    for (const std::string& image : images) blocks += MemoBlock(version, image);
    return QString::fromStdString(blocks);
}

QByteArray LogBlocks(const std::vector<std::string>& images, const std::string& version) {
    std::string blocks;
    for (const std::string& image : images) blocks += LogBlock(version, image);
    return QByteArray::fromStdString(blocks);
}

QByteArray LogOf(const std::string& path) { return QByteArray::fromStdString(ReadAll(path)); }

}  // namespace velkoran::fixtures
