// What a screen reader finds behind the program's own widgets, where Qt's accessible
// objects would not say what they are: the forms' windows and the memo.
#pragma once

namespace velkoran {

// Once per run, after the QApplication exists; later calls do nothing.
void InstallAccessibleObjects();

}  // namespace velkoran
