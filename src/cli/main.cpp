// velkoran-scan: the scanning engine on the command line.
#include <unistd.h>

#include "help_text.h"
#include "options.h"
#include "platform/process_setup.h"
#include "scan_command.h"
#include "stderr_writer.h"

using namespace velkoran::cli;

namespace {

int WriteStdout(std::string_view text) {
    return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? kExitAllRead
                                                                                                  : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    velkoran::SetUpProcess();
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    switch (parsed.command) {
        case Command::kHelp: return WriteStdout(kHelpText);
        case Command::kVersion: return WriteStdout(kVersionText);
        case Command::kUsageError:
            WriteStderr("velkoran-scan: " + parsed.usage_error + "\n");
            WriteStderr(kUsageText);
            return kExitUsage;
        case Command::kScan: break;
    }
    return RunScanCommand(parsed.options);
}
