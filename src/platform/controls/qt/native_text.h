// The two kinds of byte strings the program shows, to and from Qt's Unicode strings: the
// program's own Windows-1251 texts, and path bytes in the locale's encoding.
#pragma once

#include <QString>
#include <string>

namespace velkoran {

QString ProgramQString(const std::string& cp1251);
QString PathQString(const std::string& path);
std::string ProgramBytes(const QString& text);
std::string PathBytes(const QString& text);

}  // namespace velkoran
