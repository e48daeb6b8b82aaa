# Where `cmake --install` puts the programs and their files on a Linux system, and the
# Debian package CPack makes of that (tools/package-deb.sh).
if(NOT VELKORAN_GUI)
  message(FATAL_ERROR "VELKORAN_PACKAGE needs the desktop program: set VELKORAN_GUI=ON")
endif()

include(GNUInstallDirs)
find_program(GZIP_PROGRAM gzip REQUIRED)
find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)

set(VELKORAN_MAINTAINER "VELKORAN team <velkoran@example.org>")
set(packaging_source ${CMAKE_CURRENT_LIST_DIR})
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/velkoran)
set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The man pages and the changelog carry the project's version and maintainer. Debian wants
# these and the README gzipped with -n, so the package's bytes do not depend on when it
# was built.
configure_file(${PROJECT_SOURCE_DIR}/README.md ${packaging_build}/README.md COPYONLY)
configure_file(${packaging_source}/changelog.in ${packaging_build}/changelog @ONLY)
# The man pages are dated by the changelog's last entry, as Debian dates a release, so
# that a build on another day makes the same pages.
find_program(DPKG_PARSECHANGELOG_PROGRAM dpkg-parsechangelog REQUIRED)
execute_process(COMMAND ${DPKG_PARSECHANGELOG_PROGRAM} -l ${packaging_build}/changelog -STimestamp
  OUTPUT_VARIABLE changelog_timestamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d @${changelog_timestamp} +%Y-%m-%d
  OUTPUT_VARIABLE VELKORAN_MAN_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
foreach(name velkoran.1 velkoran-scan.1)
  configure_file(${packaging_source}/${name}.in ${packaging_build}/${name} @ONLY)
endforeach()
set(gzipped_files "")
foreach(name velkoran.1 velkoran-scan.1 changelog README.md)
  add_custom_command(OUTPUT ${packaging_build}/${name}.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${name}
    DEPENDS ${packaging_build}/${name}
    WORKING_DIRECTORY ${packaging_build}
    VERBATIM)
  list(APPEND gzipped_files ${packaging_build}/${name}.gz)
endforeach()

add_custom_command(OUTPUT ${packaging_build}/velkoran.png
  COMMAND ${RSVG_CONVERT_PROGRAM} -w 48 -h 48 -o ${packaging_build}/velkoran.png ${packaging_source}/velkoran.svg
  DEPENDS ${packaging_source}/velkoran.svg
  VERBATIM)
add_custom_target(velkoran_packaging_files ALL DEPENDS ${gzipped_files} ${packaging_build}/velkoran.png)

install(TARGETS velkoran velkoran-scan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_source}/velkoran.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_source}/velkoran.svg DESTINATION ${icon_dir}/scalable/apps)
install(FILES ${packaging_build}/velkoran.png DESTINATION ${icon_dir}/48x48/apps)
install(FILES ${packaging_build}/velkoran.1.gz ${packaging_build}/velkoran-scan.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_source}/velkoran-scan.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME velkoran-scan)
install(FILES ${packaging_build}/README.md.gz ${packaging_build}/changelog.gz ${packaging_source}/copyright
  DESTINATION ${doc_dir})
# The pictures the README shows, where its links point.
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png ${PROJECT_SOURCE_DIR}/docs/screenshot-windows.png
  DESTINATION ${doc_dir}/docs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkoran)
set(CPACK_PACKAGE_CONTACT ${VELKORAN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "firmware image version scanner, desktop and command line")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "VELKORAN reads firmware image files and pulls out the version text each image\n"
  "carries, for one file or for every .bin file in a folder tree, and reports each\n"
  "image as a block of three lines: a separator, the version text and the path.\n"
  "\n"
  "The package holds the desktop program, velkoran, which shows the report in its\n"
  "window and can also write it to a plain-text log, and the command-line scanner,\n"
  "velkoran-scan, which prints it on standard output, as text blocks or as JSON.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without it Qt shows the window through XWayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
include(CPack)
