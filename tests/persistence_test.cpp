// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing a player has is lost: not on a full disk, in a folder that cannot be written, when the
// game is killed while a career ends, nor when a backup file is not a plain file.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>

#include "backup/backup_files.h"
#include "backup/backup_format.h"
#include "backup/load_game.h"
#include "backup/save_game.h"
#include "career/career_end.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/SafeFile.h"
#include "shell/frmMnu.h"
#include "shell/frmRun.h"
#include "state/script.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "text/text.h"

using namespace script;
using platform::WriteError;
using platform::WriteStep;

namespace {

using support::ReadFile;
using support::WriteFile;
// Every file below a folder with its content, to see that nothing changed.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    // Keys are paths relative to the folder, so two snapshots of one home compare equal only when
    // no file was added, removed or changed. Hidden and system files are included, so leftover
    // temporary files count. Folders are not listed on their own.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = ReadFile(path);
    }
    return files;
}

// A tmpfs of 64 KiB mounted on a folder while it lives, where the system lets us mount.
class TinyDisk {
public:
    // encodeName gives the byte form of the path that the mount calls take.
    explicit TinyDisk(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        // Mounting needs privileges. If it fails, the object just reports Mounted() as false.
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TinyDisk()
    {
        // MNT_DETACH unmounts lazily, so the unmount goes through even while a file on the disk is
        // still open.
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    // Fills what is left of the disk.
    void Fill()
    {
        QFile filler(QFile::decodeName(folder_) + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'x');
        // Writes 512-byte blocks until a write or a flush falls short. Flushing each block makes
        // the full disk show at once instead of staying in Qt's buffer.
        while (filler.write(block) == block.size() && filler.flush()) {}
    }
    void ReadOnly()
    {
        // ASSERT_EQ in a void helper ends only this helper on failure, not the test.
        ASSERT_EQ(::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

class PersistenceTest : public GameTest {
protected:
    void TearDown() override
    {
        // The fault hook and the career-end step hook are global, so they are cleared before the
        // base teardown to keep them from reaching the next test.
        platform::WriteFault = nullptr;
        FinCarStep = nullptr;
        GameTest::TearDown();
    }

    // A Captain under way in `home` (the main screen shown): the backup written, a score list
    // of five lines and an earlier career's archive.
    void Career(const QString& home)
    {
        ASSERT_TRUE(QDir().mkpath(home));
        // NEBRAX_HOME is set before StartCareer, so every file the career writes goes below
        // `home`.
        qputenv("NEBRAX_HOME", home.toUtf8());
        support::StartCareer();
        Rnk = 3;
        Rep = 3;
        SavGam();
        ASSERT_TRUE(BakExs());
        QByteArray list;
        // Five lines each ending in CRLF, so ScoreLines counts 5 until a career end adds one.
        for (int k = 1; k <= 5; ++k) list += QByteArray::number(k) + ",\"earlier\"\r\n";
        WriteFile(home + "/scores.txt", list);
        ASSERT_TRUE(QDir().mkpath(home + "/log"));
        WriteFile(home + "/log/203001010000.txt", "an earlier career\r\n");
        // The state is now one day ahead of the backup. Loading back GamDat − 1 later proves that
        // the old backup was the one kept.
        GamDat += 1;   // the day goes on after the backup
    }

    static QString Home() { return qEnvironmentVariable("NEBRAX_HOME"); }

    static int ScoreLines() { return ReadFile(Home() + "/scores.txt").count('\n'); }
    static QStringList Archives() { return QDir(Home() + "/log").entryList(QDir::Files); }

    // Stands for a fault of every write of one file: the errno of the step.
    static void Inject(const char* pathEnd, WriteStep step, int error)
    {
        const QString end = QString::fromLatin1(pathEnd);
        platform::WriteFault = [end, step, error](WriteStep s, const QString& path) {
            // Only the chosen step on a path ending in `end` fails, with `error`; every other
            // write step gets 0. A new Inject replaces the previous fault.
            return s == step && path.endsWith(end) ? error : 0;
        };
    }
};

// ---- a file that cannot be written ----

TEST_F(PersistenceTest, AFailedWriteKeepsTheOldFileAndTellsWhy)
{
    enum class Target { Backup, Scores, Archive };
    enum class Fault { Write, Sync, Rename, FolderIsFile, FullDisk, ReadOnlyDisk };
    const struct {
        const char* name;
        Target target;
        Fault fault;
        WriteError why;
    } cases[] = {
        {"backup, write", Target::Backup, Fault::Write, WriteError::DiskFull},
        {"backup, sync", Target::Backup, Fault::Sync, WriteError::Other},
        {"backup, rename", Target::Backup, Fault::Rename, WriteError::NoPermission},
        {"backup, data is a file", Target::Backup, Fault::FolderIsFile, WriteError::NoFolder},
        {"backup, full disk", Target::Backup, Fault::FullDisk, WriteError::DiskFull},
        {"backup, read-only disk", Target::Backup, Fault::ReadOnlyDisk, WriteError::NoPermission},
        {"scores, write", Target::Scores, Fault::Write, WriteError::DiskFull},
        {"scores, sync", Target::Scores, Fault::Sync, WriteError::Other},
        {"scores, rename", Target::Scores, Fault::Rename, WriteError::NoPermission},
        {"scores, a folder in its place", Target::Scores, Fault::FolderIsFile, WriteError::Other},
        {"scores, full disk", Target::Scores, Fault::FullDisk, WriteError::DiskFull},
        {"scores, read-only disk", Target::Scores, Fault::ReadOnlyDisk, WriteError::NoPermission},
        {"archive, write", Target::Archive, Fault::Write, WriteError::DiskFull},
        {"archive, sync", Target::Archive, Fault::Sync, WriteError::Other},
        {"archive, rename", Target::Archive, Fault::Rename, WriteError::NoPermission},
        {"archive, log is a file", Target::Archive, Fault::FolderIsFile, WriteError::NoFolder},
        {"archive, full disk", Target::Archive, Fault::FullDisk, WriteError::DiskFull},
        {"archive, read-only disk", Target::Archive, Fault::ReadOnlyDisk, WriteError::NoPermission},
    };
    int row = 0, skipped = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own numbered home, so a broken folder or a disk left behind by one row
        // cannot affect the next.
        const QString home = appDir() + QStringLiteral("/%1").arg(row++);
        ASSERT_TRUE(QDir().mkpath(home));
        const bool onDisk = c.fault == Fault::FullDisk || c.fault == Fault::ReadOnlyDisk;
        // The tiny disk is tried on every row, so where mounting works every career below lives on
        // it. It is unmounted when `disk` goes out of scope at the end of the iteration.
        TinyDisk disk(home);
        if (onDisk && !disk.Mounted()) {
            ++skipped;   // no mounting here: the injected faults stand for it
            continue;
        }
        Career(home);
        // The backup is matched by its temporary name, the score list by its name, and archives by
        // their ending.
        const char* file = c.target == Target::Backup   ? "current.gam.new"
                           : c.target == Target::Scores ? "scores.txt"
                                                        : ".txt";
        switch (c.fault) {
        case Fault::Write: Inject(file, WriteStep::Write, ENOSPC); break;
        case Fault::Sync: Inject(file, WriteStep::Sync, EIO); break;
        case Fault::Rename: Inject(file, WriteStep::Rename, EACCES); break;
        case Fault::FolderIsFile:
            if (c.target == Target::Backup) {
                // The backup is deleted first so that the data folder is empty and rmdir can
                // remove it before a file takes its place.
                DelBak();
                ASSERT_TRUE(QDir(home).rmdir("data"));
                WriteFile(home + "/data", "a file where the folder belongs");
            } else if (c.target == Target::Scores) {
                ASSERT_TRUE(QFile::remove(home + "/scores.txt"));
                ASSERT_TRUE(QDir().mkpath(home + "/scores.txt"));
            } else {
                ASSERT_TRUE(QDir(home + "/log").removeRecursively());
                WriteFile(home + "/log", "a file where the folder belongs");
            }
            break;
        case Fault::FullDisk: disk.Fill(); break;
        case Fault::ReadOnlyDisk: disk.ReadOnly(); break;
        }
        const auto before = Snapshot(home);
        // The day stored in the backup written by Career.
        const int32_t savedDay = GamDat - 1;

        frmGam& g = platform::Forms::get<frmGam>();
        if (c.target == Target::Backup) {
            SavGam();
            EXPECT_EQ(g.lblMsg.Caption(), txt::GameNotSaved(int(c.why)));
            EXPECT_EQ(g.lblMsg.ForeColor(), platform::rgb(0xFF0000));
            EXPECT_TRUE(g.lblMsg.Visible());
        } else {
            GamOvrCod = 1;
            // A career end needs an end code. FinCar then has to report failure for a score or
            // archive fault.
            EXPECT_FALSE(FinCar(QDateTime(QDate(2031, 5, 7), QTime(9, 4))));
        }
        EXPECT_EQ(Snapshot(home), before) << "nothing changed, nothing left over";

        // the game goes on from the backup that was there
        if (c.fault != Fault::FolderIsFile || c.target != Target::Backup) {
            QString log;
            ASSERT_TRUE(LodBak(log));
            EXPECT_EQ(GamDat, savedDay);
        }
        platform::WriteFault = nullptr;
    }
    if (skipped) std::printf("%d rows on a tiny disk skipped: mounting is not allowed here\n", skipped);
}

TEST_F(PersistenceTest, AFailedAutosaveIsToldOnceUntilASaveSucceeds)
{
    Career(appDir() + "/home");
    frmGam& g = platform::Forms::get<frmGam>();
    // The fault hits the log's temporary file, so a failed log write alone is enough to fail the
    // save.
    Inject("current.log.new", WriteStep::Write, ENOSPC);
    SavGam();
    EXPECT_EQ(g.lblMsg.Caption(), "The game could not be saved: the disk is full.");
    support::Shot(g.grab().toImage(), "frmGam_not_saved");
    // The message timer firing stands for the five seconds of the line running out. The second
    // failure then shows nothing.
    g.tmrMsg_Timer();   // the line's five seconds are over
    SavGam();
    EXPECT_FALSE(g.lblMsg.Visible()) << "told once";

    platform::WriteFault = nullptr;
    SavGam();
    EXPECT_FALSE(g.lblMsg.Visible()) << "a success says nothing";
    QString log;
    ASSERT_TRUE(LodBak(log));
    ShwMsg(txt::ShipStopped());
    // Once a save has succeeded, an ordinary message is shown in 0xFFFF00 again, not the red of
    // the failure.
    EXPECT_EQ(g.lblMsg.ForeColor(), platform::rgb(0xFFFF00)) << "the next message in the line's own colour";

    // EROFS on the rename is reported as "no permission to write", the same as EACCES in the
    // earlier test.
    Inject("current.gam.new", WriteStep::Rename, EROFS);
    SavGam();
    EXPECT_EQ(g.lblMsg.Caption(), "The game could not be saved: no permission to write.")
        << "a new failure after a success is told again";
}

// ---- the end of a career, stopped at each of its steps ----

TEST_F(PersistenceTest, AnEndStoppedAtAnyStepLeavesTheCareerEndedOrNot)
{
    // Throwing Killed from the step hook stops FinCar at step `step`, as if the process died
    // there.
    struct Killed {};
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        Career(appDir() + QStringLiteral("/%1").arg(step));
        const QDateTime ended(QDate(2031, 5, 7), QTime(9, 4));
        GamOvrCod = 1;
        FinCarStep = [step](int at) {
            if (at == step) throw Killed{};
        };
        EXPECT_THROW(FinCar(ended), Killed);
        FinCarStep = nullptr;

        // RcvBak is what the next start runs. It has to leave no end file behind and decide from
        // the backup whether the career ended.
        RcvBak();   // the next start
        EXPECT_FALSE(QFile::exists(EndPath()));
        const bool ended2 = !BakExs();
        // Steps 1 and 2 leave the career continuing, with 5 score lines and 1 archive. From step 3
        // on it has ended, with 6 lines and 2 archives.
        EXPECT_EQ(ended2, step >= 3) << "the score line written is the point of no return";
        EXPECT_EQ(ScoreLines(), ended2 ? 6 : 5);
        EXPECT_EQ(Archives().size(), ended2 ? 2 : 1);
        if (ended2) continue;

        // not ended: continued, and ended again, it counts once
        QString log;
        ASSERT_TRUE(LodBak(log));
        GamOvrCod = 1;
        EXPECT_TRUE(FinCar(ended));
        EXPECT_FALSE(BakExs());
        EXPECT_EQ(ScoreLines(), 6);
        // Ending the continued career again adds exactly one score line and one archive, named
        // from the end time 2031-05-07 09:04 as 203105070904.txt.
        EXPECT_EQ(Archives(), QStringList({"203001010000.txt", "203105070904.txt"}));
    }
}

TEST_F(PersistenceTest, CareersThatEndInOneMinuteKeepAnArchiveEach)
{
    const QDateTime minute(QDate(2031, 5, 7), QTime(9, 4));
    for (int k = 0; k < 3; ++k) {
        Career(appDir() + "/home");
        GamOvrCod = 1;
        // Three ends at 09:04:00, :20 and :40 fall in one minute. The first takes the plain name,
        // and later ones take "-2" and "-3". Sorted by name, '-' comes before '.', which gives the
        // order below.
        ASSERT_TRUE(FinCar(minute.addSecs(k * 20)));
    }
    EXPECT_EQ(Archives(), QStringList({"203001010000.txt", "203105070904-2.txt",
                                       "203105070904-3.txt", "203105070904.txt"}));
}

// ---- files that are not plain files ----

TEST_F(PersistenceTest, ABackupThatIsNoPlainFileIsInvalidAtOnce)
{
    const struct { const char* name; const char* file; bool fifo; } cases[] = {
        {"game file a pipe", "current.gam", true},
        {"log file a pipe", "current.log", true},
        {"game file a folder", "current.gam", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Career(appDir() + "/" + c.name);
        const QString path = Home() + "/data/" + c.file;
        // The backup file is replaced by a FIFO or a folder. A FIFO with no writer would block a
        // plain open for reading, so the one-second limit shows that the loader does not wait on
        // it.
        ASSERT_TRUE(QFile::remove(path));
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        frmMnu& menu = platform::Forms::get<frmMnu>();
        menu.Show();
        QElapsedTimer clock;
        clock.start();
        menu.cmdCntGam_Click();
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(menu.cmdCntGam.Caption(), "Invalid game backup");
        EXPECT_EQ(menu.cmdCntGam.ForeColor(), platform::rgb(0xFF0000));
        // the two seconds in red start once the loader has answered
        EXPECT_TRUE(menu.Timer2.Enabled());
        EXPECT_EQ(menu.Timer2.Interval(), 2000);
        // Firing the timer ends the two seconds in red. Unloading the menu gives the next case a
        // fresh one.
        menu.Timer2_Timer();
        platform::Forms::unload<frmMnu>();
    }
}

// The log file read in pieces gives the text the whole file gives, wherever the pieces break.
TEST_F(PersistenceTest, TheLogReadInPiecesIsTheLogReadWhole)
{
    const QString text = QString::fromUtf8("     Zoë\r\n“Sörensson”, €5\r\n\r\n");
    QByteArray file;
    ASSERT_TRUE(FmtLog(text, file));
    // Every cut is tried, from 0 to the whole file, including cuts inside the multi-byte UTF-8
    // characters of ë, “, ”, ö and €. The reader has to carry a partial character over to the next
    // piece.
    for (qsizetype cut = 0; cut <= file.size(); ++cut) {
        LogRdr reader;
        QString log;
        ASSERT_TRUE(reader.Add(file.first(cut)) && reader.Add(file.sliced(cut)) && reader.End(log)) << cut;
        EXPECT_EQ(log, text);
    }
    // Each line has to be text inside double quotes followed by CRLF and nothing more. "\xC3" is
    // the first byte of a two-byte character with its second byte missing.
    const struct { const char* name; QByteArray file; } bad[] = {
        {"a character cut short", QByteArray("\"Zo\xC3\"\r\n")},
        {"no closing quote", QByteArray("\"Zo\r\n")},
        {"more after the line", QByteArray("\"Zo\"\r\nx")},
        {"no opening quote", QByteArray("Zo\"\r\n")},
    };
    for (const auto& b : bad) {
        LogRdr reader;
        QString log;
        EXPECT_FALSE(reader.Add(b.file) && reader.End(log)) << b.name;
    }
}

// ---- the save folder at start ----

TEST_F(PersistenceTest, TheMenuSaysWhenGamesCannotBeSaved)
{
    frmMnu& menu = platform::Forms::get<frmMnu>();
    menu.Show();
    menu.ShwMnuPnl();
    // Form_Activate checks the save folder at every activation, so changes below are seen on the
    // next call.
    menu.Form_Activate();
    EXPECT_FALSE(menu.lblSavErr.Visible());

    ASSERT_TRUE(QDir(appDir() + "/data").removeRecursively());
    // A file where the data folder belongs gives the "folder is missing" line in red.
    WriteFile(appDir() + "/data", "a file where the folder belongs");
    menu.Form_Activate();
    EXPECT_TRUE(menu.lblSavErr.isVisible());
    EXPECT_EQ(menu.lblSavErr.Caption(), "Games cannot be saved: the save folder is missing.");
    EXPECT_EQ(menu.lblSavErr.ForeColor(), platform::rgb(0xFF0000));
    // under the entries, clear of the line where the menu may grow
    const QRect line = menu.lblSavErr.geometry();
    EXPECT_GE(line.top(), menu.cmdExt.geometry().bottom());
    EXPECT_FALSE(line.intersects(QRect(440, 232, 577, 29)));
    EXPECT_LE(line.bottom(), menu.lblLgl.geometry().top());
    support::Shot(menu.grab().toImage(), "frmMnu_cannot_save");

    ASSERT_TRUE(QFile::remove(appDir() + "/data"));
    // The check writes a probe file. A full disk on that write gives the disk-full line, and
    // clearing the fault hides the line again.
    Inject(".probe", WriteStep::Write, ENOSPC);
    menu.Form_Activate();
    EXPECT_EQ(menu.lblSavErr.Caption(), "Games cannot be saved: the disk is full.");
    platform::WriteFault = nullptr;
    menu.Form_Activate();
    EXPECT_FALSE(menu.lblSavErr.Visible());
    // No file remains in the home after the checks. Snapshot lists files only.
    EXPECT_TRUE(Snapshot(appDir()).isEmpty()) << "the check leaves nothing behind";
}

// ---- one copy per home ----

TEST_F(PersistenceTest, TheSecondCopysWindowSaysSoAndClosesOnAKey)
{
    frmRun& w = platform::Forms::get<frmRun>();
    w.Show();
    // The window is 250×186 and closes by itself after 4000 ms. Any key such as Space closes it
    // sooner.
    EXPECT_EQ(w.size(), QSize(250, 186));
    EXPECT_EQ(w.lblRun.Caption(), "Nebrax is already running.");
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_EQ(w.Timer1.Interval(), 4000);
    support::Shot(w.grab().toImage(), "frmRun");
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_FALSE(platform::Forms::loaded<frmRun>());
}

TEST_F(PersistenceTest, ASecondCopyOnTheSameHomeEndsWithoutWriting)
{
    qputenv("NEBRAX_HOME", appDir().toUtf8());
    QProcess first;
    // The helper started with "hold" prints "held\n" once it holds the home's lock, and
    // nebrax.lock then exists there.
    first.start(NEBRAX_AUTOSAVE_LOOP, {"hold"});
    ASSERT_TRUE(first.waitForReadyRead(30000));
    ASSERT_EQ(first.readAll(), "held\n");
    const auto before = Snapshot(appDir());
    ASSERT_TRUE(before.contains("nebrax.lock"));

    QProcess second;
    second.start(NEBRAX_PROGRAM, {});
    // The second copy has to end by itself with a normal exit and leave every file of the home
    // unchanged.
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second copy ends by itself";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Snapshot(appDir()), before);

    // a copy that was killed leaves its lock behind: the next one takes it over
    first.kill();
    // Killing the first copy leaves its lock file in place. A new holder still has to get "held",
    // which shows the lock is taken over. Each process is waited for so it does not outlive the
    // test.
    first.waitForFinished();
    QProcess next;
    next.start(NEBRAX_AUTOSAVE_LOOP, {"hold"});
    ASSERT_TRUE(next.waitForReadyRead(30000));
    EXPECT_EQ(next.readAll(), "held\n");
    next.kill();
    next.waitForFinished();
}

}  // namespace
