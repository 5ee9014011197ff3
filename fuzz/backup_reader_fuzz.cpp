// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the backup readers: the game file, the log file and a Float item.
// A game file the reader takes is played on, as a resumed game would be: the state restored
// onto the main screen, a day of war and a flight tick. The checksum is no obstacle here: anyone
// editing a backup can compute it anew.
#include <QApplication>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEvent>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "backup/backup_format.h"
#include "backup/checksum.h"
#include "backup/float_text.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "platform/Shape.h"
#include "shell/resume_game.h"
#include "shell/screens.h"
#include "state/random.h"
#include "state/script.h"
#include "war/day_turn.h"

using platform::Form;
using platform::Forms;

static QTemporaryDir* home;   // the autosave, and the archive and score list of a lost career
static long long played;      // inputs the reader took and that were played on

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    home = new QTemporaryDir;
    qputenv("NEBRAX_HOME", home->path().toUtf8());
    // never destroyed: at exit the process goes, and Qt's own teardown after main would run
    // the screens' clean-up against a platform already gone
    new QApplication(*argc, *argv);
    script::ConnectScreens();   // as the program does before its first screen
    // A dialog the flight opens modally runs a loop of its own: answer it at once by hiding it.
    static QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (Form* f : Forms::all())
            if (f->Modal() && f->Visible()) f->Hide();
    });
    answer.start();
    script::MusOn = script::SndOn = script::True;
    std::atexit([] { std::fprintf(stderr, "played on: %lld\n", played); });
    return 0;
}

// Every screen but the main one goes, so that one input's game leaves nothing to the next.
static void CloseOthers()
{
    for (Form* f : Forms::all())
        if (!Forms::loaded<frmGam>() || f != &Forms::get<frmGam>()) f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (script::GamOvrCod != 0) {   // the ended career's files would pile up
        QDir(home->filePath(QStringLiteral("log"))).removeRecursively();
        QFile::remove(home->filePath(QStringLiteral("scores.txt")));
    }
}

static void PlayOn(const int16_t (&vis)[46])
{
    using namespace script;
    for (int k = 0; k < 46; ++k)
        if (ObjShp[RndObj[k]]) ObjShp[RndObj[k]]->setVisible(vis[k] != 0);
    RstGam();
    DayTrn();
    if (GamOvrCod == 0) Forms::get<frmGam>().tmrFly_Timer();
    CloseOthers();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView in(reinterpret_cast<const char*>(data), qsizetype(size));
    int16_t vis[46];
    float chk, v;
    // most inputs end in the reader; a game file it takes is read again onto a new world, as
    // the resume does, and played on
    if (script::PrsGam(in, vis, chk)) {
        script::Randomize(1);
        Forms::get<frmGam>();   // the markers take the loaded visibility
        script::IniWld();
        script::PrsGam(in, vis, chk);
        script::ChkSum(0);
        PlayOn(vis);
        ++played;
    }
    QString log;
    script::PrsLog(in, log);
    script::TxtFlt(in, v);
    return 0;
}
