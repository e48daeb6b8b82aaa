// Must not compile against the desktop program's include roots: the peer interfaces are
// the control layer's and its toolkit halves' own.
#include "peers/control_peer.h"
