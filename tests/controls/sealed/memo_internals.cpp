// Must not compile against the desktop program's include roots: the memo's document is the
// control layer's own.
#include "controls/memo_document.h"
