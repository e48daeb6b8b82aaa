# 64-bit Windows, built here and run under 64-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELKORAN_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
