// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the main screen's tests: a career started as a new game starts it, and the mouse
// on the galaxy map.
#include <QDir>
#include <QImage>
#include <QString>
#include <ostream>

#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "state/random.h"
#include "state/script.h"

// Texts in test messages as text, not as bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace support {

// A new career's steps without the log and the message: the screen loaded afresh, the
// new world made, the drag computed, the panel filled, the screen shown.
inline frmGam& StartCareer(float dff = 1.0f, unsigned seed = 1)
{
    platform::Forms::unload<frmGam>();
    script::ClrStt();
    script::Randomize(seed);
    script::Dff = dff;
    script::PlyFamNam = QStringLiteral("Smith");
    script::PlyFstNam = QStringLiteral("John");
    frmGam& g = platform::Forms::get<frmGam>();
    script::IniWld();
    script::CalDrg();
    g.FilPnl();
    g.Show();
    return g;
}

// The mouse on the map at a whole pixel (as a real mouse gives it), then a button pressed.
inline void HoverPixel(frmGam& g, int px, int py) { g.picGalMap_MouseMove(0, 0, px * 160.0, py * 160.0); }
inline void ClickPixel(frmGam& g, int px, int py)
{
    HoverPixel(g, px, py);
    g.picGalMap_MouseDown(1, 0, px * 160.0, py * 160.0);
}

// The pixel that holds a game position (x, y).
inline int PixelX(double y) { return int((61440 - y) / 160); }
inline int PixelY(double x) { return int((88440 - x) / 160); }

// Saves a picture to look at; returns its path.
inline QString Shot(const QImage& image, const QString& name)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("nebrax-shots"));
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/") + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

}  // namespace support
