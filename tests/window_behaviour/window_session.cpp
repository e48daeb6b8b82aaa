#include "window_session.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "controls/application.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "controls_testing/user.h"
#include "scan/report_log.h"
#include "system_testing/default_log_path.h"
#include "system/path_separator.h"
#include "ui/program_windows.h"
#include "ui/search.h"

namespace velkoran::fixtures {

namespace {

void SetHome(const std::string& home) {
#ifdef _WIN32
    _putenv_s("HOME", home.c_str());
#else
    ::setenv("HOME", home.c_str(), 1);
#endif
}

// The process's one window system, taken down once every test is done.
class WindowSystem : public ::testing::Environment {
public:
    void TearDown() override { seam::ShutDownWindowSystem(); }
};

// Initializing this constant registers the environment before main runs; the comma yields true,
// and GoogleTest owns and deletes the object.
const bool kWindowSystemEnds = (::testing::AddGlobalTestEnvironment(new WindowSystem), true);

}  // namespace

WindowSession::WindowSession(const std::string& start_folder, const std::string& home)
    : previous_folder_(std::filesystem::current_path().string()) {
    // Home and working folder come before the windows, whose start-up defaults (log path, start
    // folder) depend on them.
    SetHome(home);
    // Windows keeps the log at the drive's root, which tests running side by side would
    // share: each session has its own, where POSIX puts it, in the home folder.
#ifdef _WIN32
    SetDefaultLogPathForTesting(DefaultLog(home));
#endif
    std::filesystem::current_path(start_folder);
    Application->Initialize();
    CreateProgramWindows();
    Form1->Show();
}

WindowSession::~WindowSession() {
    Application->DestroyForms();
    std::filesystem::current_path(previous_folder_);
}

std::string DefaultLog(const std::string& home) { return home + kPathSeparator + "log.txt"; }

// On POSIX "/a/b" gives "/", "a", "b": the root first, then one line per folder.
std::vector<std::string> LinesDownTo(const std::string& folder) {
    const std::filesystem::path path(folder);
    std::vector<std::string> lines{path.root_path().string()};
    for (const auto& part : path.relative_path()) lines.push_back(part.string());
    return lines;
}

bool HandleEventsUntil(const std::function<bool()>& done) {
    // The condition is tested before the clock, so one that already holds succeeds without
    // handling events.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string Shown(const TControl& control) {
    if (const auto* memo = dynamic_cast<const TMemo*>(&control)) {
        // LineText gives a line as displayed; indexing Lines() gives the bytes the program keeps,
        // which can differ for undecodable names.
        const auto& document = dynamic_cast<const MemoDocument&>(memo->Lines());
        std::string text;
        for (int i = 0; i < document.Count(); ++i) text += seam::Utf8(document.LineText(i)) + "\n";
        return text;
    }
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) return label->Caption();
    if (const auto* edit = dynamic_cast<const TEdit*>(&control)) return edit->Text();
    return "";
}

std::string MemoBlock(const std::string& version, const std::string& path) {
    return std::string(kSeparatorLine) + "\n" + version + "\n" + path + "\n";
}

}  // namespace velkoran::fixtures
