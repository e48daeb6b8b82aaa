# A cross build cannot use the build machine's packages as they are: nlohmann-json's CMake
# package puts the machine's /usr/include on the include path, which then shadows the
# target's own C library headers, and GoogleTest must be compiled for the target.

# The JSON library is one header folder: only that folder is put in reach.
set(velkoran_json_root ${CMAKE_BINARY_DIR}/cross-include)
file(MAKE_DIRECTORY ${velkoran_json_root})
file(CREATE_LINK /usr/include/nlohmann ${velkoran_json_root}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${velkoran_json_root})
set(nlohmann_json_FOUND TRUE)

if(VELKORAN_TESTS)
  set(velkoran_gtest_sources /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the target")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${velkoran_gtest_sources} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest's own build names its targets GTest::gtest and GTest::gtest_main too.
endif()
