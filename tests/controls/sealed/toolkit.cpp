// Must not compile against the desktop program's include roots: Qt is the Qt half's own.
#include <QWidget>
