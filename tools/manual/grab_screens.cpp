// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs pictures from the game itself. For the manual: the main screen of a new career with a
// course set, and a battle against an enemy vessel:
//     nebrax_grab_<lang> OUTPUT_FOLDER
// For the software centres, whole 1024 × 768 screens as the player sees them: the menu, the
// station at Earth, the ship in flight, and a battle over the main screen:
//     nebrax_grab_<lang> --store OUTPUT_FOLDER DATA_FOLDER
// (DATA_FOLDER holds the menu's pictures, 01.jpg to 23.jpg).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "combat/frmBat.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "flight/arrival.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "shell/frmMnu.h"
#include "shell/screens.h"
#include "state/sector.h"
#include "station/frmFrdOpt.h"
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

// The main screen with a screen that lies over it drawn at its place, as the player sees both.
bool SaveOver(frmGam& game, QWidget* over, const QString& path)
{
    QApplication::processEvents();
    QImage shot = game.grab().toImage();
    if (over) {
        QPainter p(&shot);
        p.drawPixmap(over->pos() - game.pos(), over->grab());
    }
    const bool ok = shot.save(path);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

// A new career of John Smith on the main screen, from a fixed seed.
frmGam& NewCareer()
{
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
    return game;
}

int StoreScreens(const QString& out, const QString& data)
{
    // the menu after its intro, with the title sequence's last picture
    for (const QString& name : QDir(data).entryList({QStringLiteral("*.jpg")}))
        QFile::copy(data + '/' + name, qEnvironmentVariable("NEBRAX_HOME") + QStringLiteral("/data/") + name);
    frmMnu& menu = platform::Forms::get<frmMnu>();
    menu.Show();
    menu.lblSkpInt_Click();
    while (menu.tmrAnm.Enabled()) menu.tmrAnm_Timer();
    if (!Save(menu, out + QStringLiteral("/menu.png"))) return 1;
    platform::Forms::unloadAll();

    frmGam& game = NewCareer();
    // docked at Earth: the station screen is grabbed while it is up, then left
    bool ok = false;
    QTimer::singleShot(0, [&] {
        if (!platform::Forms::loaded<frmFrdOpt>()) return;
        frmFrdOpt& station = platform::Forms::get<frmFrdOpt>();
        ok = SaveOver(game, &station, out + QStringLiteral("/station.png"));
        int esc = platform::vk::Esc;
        station.Form_KeyDown(esc, 0);
    });
    CrdPosX = ObjX[ObjCur];
    CrdPosY = ObjY[ObjCur];
    SetShpSek();
    ArrFlg = True;
    ArrObj();
    if (!ok) return 1;

    // a week into a flight: no enemy vessel is met without ammunition, so nothing interrupts it
    SetCourseTo(game, 20);
    game.cmdEng_Click();
    const int16_t ammunition = Amm;
    Amm = 0;
    for (int day = 0; day < 7 && game.tmrFly.Enabled(); ++day) game.tmrFly_Timer();
    Amm = ammunition;
    game.tmrFly.setEnabled(false);   // the picture shows the ship flying; no tick runs on
    if (!SaveOver(game, nullptr, out + QStringLiteral("/flight.png"))) return 1;

    BatTgt = 99;
    EnmStr = EnmStrMax = 100;
    frmBat& battle = platform::Forms::get<frmBat>();
    battle.Show();
    if (!SaveOver(game, &battle, out + QStringLiteral("/battle.png"))) return 1;
    platform::Forms::unloadAll();
    return 0;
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
    const bool store = argc == 4 && QByteArray(argv[1]) == "--store";
    if (argc != 2 && !store) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n       %s --store OUTPUT_FOLDER DATA_FOLDER\n", argv[0], argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[store ? 2 : 1]);
    QDir().mkpath(out);
    QTemporaryDir home; // the game writes nothing beside the build
    qputenv("NEBRAX_HOME", home.path().toUtf8());
    QDir().mkpath(home.path() + QStringLiteral("/data"));
    if (store) return StoreScreens(out, QString::fromLocal8Bit(argv[3]));

    frmGam& game = NewCareer();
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
