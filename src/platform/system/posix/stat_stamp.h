// The stamp of a file the POSIX half has already looked at, and the clock a read's start is
// taken from.
#pragma once

#include <sys/stat.h>

#include "system/file_stamp.h"

namespace velkoran {

FileStamp StampOfStat(const struct stat& st);
// A moment on the clock the file system takes its times from.
std::int64_t FileClockNow();

}  // namespace velkoran
