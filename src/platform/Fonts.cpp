// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace platform {

namespace {

// Returns the first candidate, in the list's order, that the font database knows
// (case-insensitively), spelled as in the list; `otherwise` if none is installed.
QString installed(std::initializer_list<const char*> candidates, const QString& otherwise)
{
    const QStringList families = QFontDatabase::families();
    for (const char* c : candidates)
        if (families.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            return QString::fromLatin1(c);
    return otherwise;
}

} // namespace

int fontPixels(double pt)
{
    // At 96 pixels per 72 points, FontS 8.25 gives 11.0, so 11 pixels; FontM 9.75 gives 13; FontL
    // 12 gives 16. std::lround rounds halves away from zero.
    return int(std::lround(pt * 96.0 / 72.0));
}

QFont gameFont(double pt, bool bold, bool italic, const QString& family)
{
    QString face = family;
    bool heavy = false;
    if (family.compare("Arial", Qt::CaseInsensitive) == 0) {
        // With none of the candidates installed, the requested name stays and Qt's own font
        // matching picks the face.
        face = installed({"Liberation Sans", "Arimo", "Arial"}, family);
    } else if (family.compare("Arial Black", Qt::CaseInsensitive) == 0) {
        face = installed({"Arial Black", "DejaVu Sans", "Liberation Sans"}, family);
        // Black weight whatever `bold` says.
        heavy = true;
    } else if (family.compare("Tahoma", Qt::CaseInsensitive) == 0) {
        face = installed({"Tahoma", "DejaVu Sans", "Liberation Sans"}, family);
    }
    QFont font(face);
    // A pixel size, not a point size, so the screen's DPI does not change it.
    font.setPixelSize(fontPixels(pt));
    font.setWeight(heavy ? QFont::Black : (bold ? QFont::Bold : QFont::Normal));
    font.setItalic(italic);
    return font;
}

} // namespace platform
