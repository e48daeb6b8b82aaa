# 32-bit Windows, the program's home platform. Built and checked here, never run: this
# machine's kernel runs no 32-bit code.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VELKORAN_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
