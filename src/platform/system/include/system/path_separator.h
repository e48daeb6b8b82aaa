// How the file system separates the parts of a path, for code that builds paths and must
// hold on both halves.
#pragma once

#include <string_view>

namespace velkoran {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
// Characters after which a dot no longer belongs to the name's extension.
inline constexpr std::string_view kExtensionBounds = "\\:";
#else
inline constexpr char kPathSeparator = '/';
inline constexpr std::string_view kExtensionBounds = "/";
#endif

}  // namespace velkoran
