// The stamp of a file the POSIX half has already looked at.
#pragma once

#include <sys/stat.h>

#include "system/file_stamp.h"

namespace velkoran {

FileStamp StampOfStat(const struct stat& st);

}  // namespace velkoran
