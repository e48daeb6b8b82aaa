#include "ui/program_windows.h"

#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "controls/application.h"
#include "ui/search.h"

namespace velkoran {

void CreateProgramWindows() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
}

}  // namespace velkoran
