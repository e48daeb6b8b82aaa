// The desktop program: start-up, the event loop until the main window closes, shutdown.
#include "controls/application.h"
#include "system/process_setup.h"
#include "ui/program_windows.h"

int main(int argc, char** argv) {
    velkoran::SetUpProcess();
    using velkoran::Application;
    Application->Initialize(argc, argv);
    velkoran::CreateProgramWindows();
    Application->Run();
    return 0;
}
