// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenSetup.h"

#include "platform/GameScale.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The game's own size in pixels; every scale is measured against it.
const QSizeF Design(1024, 768);
constexpr int MaxScale = 8;
// Set by setUpScreen and setWindowed, and read by windowed.
bool windowMode = false;
bool forced = false; // by --scale, NEBRAX_SCALE or the player's QT_SCALE_FACTOR

int validScale(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // For example, " 3 " gives 3, while "9", "2.5" or "x" give 0, which means no scale.
    return ok && n >= 1 && n <= MaxScale ? n : 0;
}

// The player's settings, one file for every program of the game.
QSettings settings()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/nebrax/nebrax.conf"),
                     QSettings::IniFormat);
}

const QString WindowKey = QStringLiteral("screen/window");
} // namespace

ScreenOptions screenOptions(const QStringList& arguments)
{
    ScreenOptions options;
    // The environment sets the scale first, and a valid --scale on the command line overrides it.
    options.scale = validScale(qEnvironmentVariable("NEBRAX_SCALE"));
    // Starts at 1 to skip the program name. A later option overrides an earlier one.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--window")) {
            options.window = true;
            options.fullScreen = false;
        } else if (a == QLatin1String("--fullscreen")) {
            options.fullScreen = true;
            options.window = false;
        } else if (a == QLatin1String("--scale") && i + 1 < arguments.size()) {
            // The next argument is taken as the value even when it is invalid, and then the scale
            // stays as it was.
            if (const int n = validScale(arguments[++i])) options.scale = n;
        } else if (a.startsWith(QLatin1String("--scale="))) {
            if (const int n = validScale(a.mid(8))) options.scale = n;
        }
    }
    return options;
}

int wholeScale(QSizeF screen)
{
    // The 1e-9 lets a ratio that is a whole number up to rounding error, such as 2.9999999999,
    // count as 3.
    return int(std::floor(fitScale(screen) + 1e-9));
}

double fitScale(QSizeF pixels)
{
    // The smaller ratio makes both sides fit. For example, 1920 × 1080 gives min(1.875, 1.40625) =
    // 1.40625.
    return std::max(1.0, std::min(pixels.width() / Design.width(), pixels.height() / Design.height()));
}

double shrinkScale(QSizeF pixels)
{
    // For example, 800 × 600 gives min(0.78125, 0.78125) = 0.78125.
    return std::clamp(std::min(pixels.width() / Design.width(), pixels.height() / Design.height()), 0.1, 1.0);
}

double gameScale(QSizeF pixels, double desktop)
{
    const double fit = fitScale(pixels);
    const int whole = int(std::floor(fit + 1e-9));
    // For example, 3840 × 2160 device pixels gives fit 2.8125 and whole 2. At desktop 2 the result
    // is 2, and at desktop 2.5 it is 2.8125.
    return whole >= desktop - 1e-9 ? whole : fit;
}

void setUpScreen(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const ScreenOptions options = screenOptions(arguments);
    // The window opens with --window, or when the remembered choice says so and --fullscreen is
    // not given.
    windowMode = options.window || (!options.fullScreen && settings().value(WindowKey, false).toBool());
    forced = options.scale || qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
             qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS");
    // Scale 1 is not written, since it is Qt's factor anyway.
    if (options.scale > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
}

bool scaleFollowsScreen()
{
    // On the offscreen platform the scale stays fixed.
    return !forced && QGuiApplication::platformName() != QLatin1String("offscreen");
}

void fitToScreen()
{
    if (!scaleFollowsScreen()) return;
    // The screen under the mouse, or else the primary one. With no screen at all, the scale is
    // left alone.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const double desktop = screen->devicePixelRatio();
    // The geometry is in device-independent pixels; multiplying by the ratio gives the device
    // pixels gameScale expects.
    setGameScale(gameScale(QSizeF(screen->geometry().size()) * desktop, desktop), screen);
}

bool windowed() { return windowMode; }

void setWindowed(bool window)
{
    windowMode = window;
    // The choice is written to the shared settings file at once, for the next start.
    settings().setValue(WindowKey, window);
}

} // namespace platform
