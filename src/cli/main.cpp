// velkoran-scan: the scanning engine on the command line.
#include <string>
#include <string_view>
#include <vector>

#include "help_text.h"
#include "options.h"
#include "system/command_line.h"
#include "system/process_setup.h"
#include "system/stop_requests.h"
#include "scan_command.h"
#include "stderr_writer.h"
#include "stdout_buffer.h"

using namespace velkoran;
using namespace velkoran::cli;

namespace {

// The flush stands inside the try, so a failure to write out the buffered text still decides the
// exit status.
int PrintText(std::string_view text) {
    try {
        StdoutBuffer out(nullptr, StreamText::kUtf8);
        out.Write(text);
        out.Flush();
        return kExitAllRead;
    } catch (const Failure& failure) {
        // A failure of kind kStopped gives its exit status without a message; other kinds are also
        // reported on stderr.
        if (failure.Kind() != FailureKind::kStopped) WriteStderr(ErrorReportText(failure.Message()) + "\n");
        return ExitStatusOf(failure);
    }
}

}  // namespace

int main(int argc, char** argv) {
    SetUpProcess();
    std::vector<std::string> words = CommandLineWords(argc, argv);
    std::vector<char*> word_pointers;
    // These pointers lead into the strings of `words`, so `words` must not grow or shrink until
    // parsing is over. The null added after them ends the array as in a normal argv and is not
    // counted in the size passed on.
    for (std::string& word : words) word_pointers.push_back(word.data());
    word_pointers.push_back(nullptr);
    const ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(words.size()), word_pointers.data());
    switch (parsed.command) {
        case Command::kHelp: return PrintText(kHelpText);
        case Command::kVersion: return PrintText(kVersionText);
        case Command::kUsageError:
            WriteStderr("velkoran-scan: " + parsed.usage_error + "\n");
            WriteStderr(kUsageText);
            return kExitUsage;
        case Command::kScan: break;
    }
    CatchStopRequests();
    return RunScanCommand(parsed.options);
}
