#include "design_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace velkoran {

namespace {

// The layout's font first, then fonts with Arial's narrow metrics: the usual system
// sans-serif runs wider and would push the longest texts out of their windows.
QString DesignFamily() {
    static const QStringList kFamilies = {
        QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"),         QStringLiteral("Liberation Sans"),
        QStringLiteral("Arimo"),         QStringLiteral("Nimbus Sans"),
    };
    for (const QString& family : kFamilies)
        if (QFontDatabase::hasFamily(family)) return family;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QFont DesignFont() {
    QFont font(DesignFamily());
    font.setStyleHint(QFont::SansSerif);
    // 8 points at the 96 dots per inch the pixel positions assume.
    font.setPixelSize(11);
    return font;
}

}  // namespace velkoran
