// What every window fault row needs: a scratch tree with the program started in it, the
// log and the file chosen through the program's own dialogs, SCAN pressed with its boxes
// answered, and how the run ended as one comparable text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls_testing/modal_answers.h"
#include "support/temp_tree.h"
#include "support/window_session.h"

namespace velkoran::fixtures {

// A scratch tree with a folder "fw" in it, the program started with "fw" as its start
// folder, and the log at "log.txt" beside "fw". Whole-file reads are left unlimited at
// the end, however the test ended.
class FaultSession {
public:
    FaultSession();
    ~FaultSession();
    FaultSession(const FaultSession&) = delete;
    FaultSession& operator=(const FaultSession&) = delete;

    const TempTree& Tree() const { return tree_; }
    std::string Fw() const { return tree_.Path("fw"); }
    std::string Fw(const std::string& relative) const { return tree_.Path("fw/" + relative); }
    std::string Log() const { return tree_.Path("log.txt"); }
    seam::ModalAnswers& Answers() { return answers_; }

    // The log path chosen through ". ." with the save dialog answered in advance.
    void ChooseLog(const std::string& path);
    // See fixtures::WhenMemoHas().
    void WhenMemoHas(int lines, std::function<void()> action);

private:
    TempTree home_;
    TempTree tree_;
    WindowSession session_;
    seam::ModalAnswers answers_;
};

// Presses SCAN and describes how the run ended: the boxes it opened (icon, caption, text),
// the status label, whether SCAN can be pressed again, and whether the log is open.
std::string PressScan(seam::ModalAnswers& answers);
// The same description for a run ended by a failure with this error report text, and for
// a run that completed.
std::string FailedRun(const std::string& report_text);
std::string CompletedRun();

// The ".bin" files of a folder without subfolders, as full paths, in the order a walk meets
// them.
std::vector<std::string> ListedImages(const std::string& folder);
// Makes an entry with `make` under the first of the names <stem>0.bin, <stem>1.bin, ... that
// the file system lists after at least one and before at least one of the folder's other
// ".bin" files, so that a run ending there has blocks before it and entries it never reached.
std::string PlaceAmidImages(const std::string& folder, const std::string& stem,
                            const std::function<void(const std::string&)>& make);
// The images listed before `image`.
std::vector<std::string> ImagesBefore(const std::vector<std::string>& images, const std::string& image);

// The third line of each block in the memo, in UTF-8, from block `first` on, in the memo's
// order.
std::vector<std::string> ReportedPaths(int first = 0);
std::vector<std::string> Sorted(std::vector<std::string> paths);
// The blocks of `images`, all with one version text, as the memo shows them and as the log
// holds them (each path as text leaves the program).
std::string MemoBlocks(const std::vector<std::string>& images, const std::string& version);
std::string LogBlocks(const std::vector<std::string>& images, const std::string& version);

}  // namespace velkoran::fixtures
