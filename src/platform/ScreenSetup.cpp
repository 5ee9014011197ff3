#include "platform/ScreenSetup.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <vector>

namespace platform {

namespace {
const QSize Design(1024, 768);
constexpr int MaxScale = 8;
bool windowMode = false;

int validScale(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= MaxScale ? n : 0;
}

// The scale from the screen the game will open on, or 0 when the desktop already scales.
int scaleFromScreen(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc); // the application may take arguments away
    args.push_back(nullptr);
    int count = argc;
    const auto probe = std::make_unique<QGuiApplication>(count, args.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->devicePixelRatio() > 1.0) return 0;
    return wholeScale(screen->geometry().size());
}
} // namespace

ScreenOptions screenOptions(const QStringList& arguments)
{
    ScreenOptions options;
    options.scale = validScale(qEnvironmentVariable("NEBRAX_SCALE"));
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--window")) {
            options.window = true;
        } else if (a == QLatin1String("--scale") && i + 1 < arguments.size()) {
            if (const int n = validScale(arguments[++i])) options.scale = n;
        } else if (a.startsWith(QLatin1String("--scale="))) {
            if (const int n = validScale(a.mid(8))) options.scale = n;
        }
    }
    return options;
}

int wholeScale(QSize screen)
{
    return std::max(1, std::min(screen.width() / Design.width(), screen.height() / Design.height()));
}

void setUpScreen(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const ScreenOptions options = screenOptions(arguments);
    windowMode = options.window;

    int scale = options.scale;
    if (!scale) {
        // The player's or the desktop's own setting of Qt's scaling stays.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
            qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
            return;
        scale = scaleFromScreen(argc, argv);
    }
    if (scale > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

bool windowed() { return windowMode; }

} // namespace platform
