# What every Windows program carries in its resources: the project's icon, rendered from
# packaging/velkoran.svg at build time, its version information and its application
# manifest (program.rc.in, program.manifest.in).
find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT_PROGRAM convert REQUIRED)

set(velkoran_windows_source ${CMAKE_CURRENT_LIST_DIR})
set(velkoran_windows_build ${CMAKE_BINARY_DIR}/packaging/windows)
set(velkoran_icon ${velkoran_windows_build}/velkoran.ico)

# One picture for each size Windows asks for: the title bar and lists (16, 24), the
# taskbar and desktop (32, 48) and large icon views (256, kept as PNG inside the .ico).
set(icon_pictures "")
foreach(size 16 24 32 48 256)
  set(picture ${velkoran_windows_build}/icon-${size}.png)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${RSVG_CONVERT_PROGRAM} -w ${size} -h ${size} -o ${picture} ${PROJECT_SOURCE_DIR}/packaging/velkoran.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/velkoran.svg
    VERBATIM)
  list(APPEND icon_pictures ${picture})
endforeach()
add_custom_command(OUTPUT ${velkoran_icon}
  COMMAND ${IMAGEMAGICK_CONVERT_PROGRAM} ${icon_pictures} ${velkoran_icon}
  DEPENDS ${icon_pictures}
  VERBATIM)
add_custom_target(velkoran_windows_icon DEPENDS ${velkoran_icon})

# The copyright line is the one the Debian package states.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/copyright velkoran_copyright REGEX "^Copyright " LIMIT_COUNT 1)
set(velkoran_version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND velkoran_version_parts 0)
  else()
    list(APPEND velkoran_version_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN velkoran_version_parts "," velkoran_version_commas)
list(JOIN velkoran_version_parts "." velkoran_version_dots)

# Gives `target` the icon, the version information and the manifest, as the program file
# `program`.exe described by `description`.
function(velkoran_windows_resources target program description)
  set(velkoran_program ${program})
  set(velkoran_description ${description})
  set(velkoran_manifest ${velkoran_windows_build}/${program}.manifest)
  set(resources ${velkoran_windows_build}/${program}.rc)
  configure_file(${velkoran_windows_source}/program.manifest.in ${velkoran_manifest} @ONLY)
  configure_file(${velkoran_windows_source}/program.rc.in ${resources} @ONLY)
  target_sources(${target} PRIVATE ${resources})
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${velkoran_icon};${velkoran_manifest}")
  add_dependencies(${target} velkoran_windows_icon)
endfunction()
