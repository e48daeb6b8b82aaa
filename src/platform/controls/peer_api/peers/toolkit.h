// What each toolkit half sets up before the first peer and takes down after the last, besides
// the peers (each in its own header), the event loop (event_loop.h), the modal boxes and
// dialogs (message_box.h, file_dialog.h) and the text codec (toolkit_codec.h). A program
// links exactly one half.
#pragma once

#include <string>

namespace velkoran {

// Sets up the window system, handing it the command line; one already set up (by a test)
// is kept.
void InitializeToolkit(int& argc, char** argv);
// Undoes what InitializeToolkit() set up, once the forms are gone.
void ShutDownToolkit();
// The running program file's full path, as path bytes.
std::string ProgramFilePath();

}  // namespace velkoran
