/*
 * Program text passes through Unicode to and from Windows-1251, while paths use Qt's file name
 * encoding, so the two kinds must not be mixed.
 */
#include "native_text.h"

#include <QByteArray>
#include <QFile>

#include "system/cp1251.h"

namespace velkoran {

QString ProgramQString(const std::string& cp1251) { return QString::fromStdU32String(Cp1251ToUnicode(cp1251)); }

QString PathQString(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string ProgramBytes(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

std::string PathBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

}  // namespace velkoran
