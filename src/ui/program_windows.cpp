/*
 * Creates the three forms that the main window's handlers later reach through their global
 * pointers.
 */
#include "program_windows.h"

#include "Unit2.h"
#include "Unit3.h"
#include "controls/application.h"
#include "search.h"

namespace velkoran {

void CreateProgramWindows() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
}

}  // namespace velkoran
