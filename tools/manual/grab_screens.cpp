// Grabs the pictures of the manual from the game itself: the main screen of a new career with
// a course set, and a battle against an enemy vessel. Usage: nebrax_grab_<lang> OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "combat/frmBat.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "shell/screens.h"
#include "state/random.h"
#include "state/script.h"

using namespace script;

namespace {

// The map pixel of an object, as the galaxy map places positions.
void SetCourseTo(frmGam& g, int object)
{
    const double px = std::floor((61440 - ObjY[object]) / 160) + 0.5;
    const double py = std::floor((88440 - ObjX[object]) / 160) + 0.5;
    g.picGalMap_MouseMove(0, 0, px * 160, py * 160);
    g.picGalMap_MouseDown(1, 0, px * 160, py * 160);
}

bool Save(QWidget& screen, const QString& path)
{
    QApplication::processEvents();
    const bool ok = screen.grab().save(path);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef NEBRAX_GRAB_LOCALE
    setenv("LC_ALL", NEBRAX_GRAB_LOCALE, 1);
#endif
    QApplication app(argc, argv);
    script::ConnectScreens();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir home; // the game writes nothing beside the build
    qputenv("NEBRAX_HOME", home.path().toUtf8());

    ClrStt();
    Randomize(2471);
    Dff = 1;
    PlyFamNam = QStringLiteral("Smith");
    PlyFstNam = QStringLiteral("John");
    frmGam& game = platform::Forms::get<frmGam>();
    IniWld();
    CalDrg();
    game.FilPnl();
    game.Show();
    SetCourseTo(game, 20);
    if (!Save(game, out + QStringLiteral("/main_screen.png"))) return 1;

    BatTgt = 99;
    EnmStr = EnmStrMax = 100;
    frmBat& battle = platform::Forms::get<frmBat>();
    battle.Show();
    if (!Save(battle, out + QStringLiteral("/battle.png"))) return 1;
    platform::Forms::unloadAll();
    return 0;
}
