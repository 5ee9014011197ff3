// SPDX-License-Identifier: GPL-3.0-or-later
// The backup: writing, reading back, checking, and replacing both files as one.
#include <QDir>
#include <QFile>
#include <functional>

#include "backup/backup_files.h"
#include "backup/backup_format.h"
#include "backup/checksum.h"
#include "backup/float_text.h"
#include "backup/load_game.h"
#include "backup/save_game.h"
#include "platform/Shape.h"
#include "state/game_date.h"
#include "state/random.h"
#include "state/script.h"
#include "support/fixture.h"
#include "support/files.h"
#include "support/map_markers.h"

using namespace script;

namespace {

using support::ReadFile;
using support::WriteFile;

// A log of many entries, newest first, with line breaks inside the entries.
QString LongLog(int entries)
{
    // Each pass puts its entry in front of what is already there, so the entry numbered entries-1
    // comes first; with 0 entries the log is empty, the case the round trip uses for a new world.
    QString log;
    for (int k = 0; k < entries; ++k)
        log = QStringLiteral("     Tuesday, %1 November 2471\r\nDeparture from Sörensson.\r\n"
                             "Course set to “Zoë”, sector 74.\r\n\r\n").arg(k) + log;
    return log;
}

}  // namespace

// Builds on GameTest and keeps the current career's map markers alive until the test ends; Gam
// reads the game file as raw bytes and Items splits it into the comma-separated items the checks
// index by position.
class BackupTest : public GameTest {
protected:
    void TearDown() override
    {
        // The markers are released before GameTest's own teardown, the reverse of the order Career
        // builds them in.
        markers_.reset();
        GameTest::TearDown();
    }

    // A new career's world with its map markers.
    void Career(unsigned seed = 3)
    {
        // Old markers are dropped before NewWorld and new ones made only after it, so the markers
        // are made against the world just built.
        markers_.reset();
        // Difficulty 1.25 is the value the round trip expects back in Dff after loading.
        NewWorld(1.25f, seed);
        markers_ = std::make_unique<MapMarkers>();
        // Names with non-ASCII letters test UTF-8 texts; the empty nickname must be saved as the
        // empty quoted item "" (item 27).
        PlyFamNam = QString::fromUtf8("Sörensson");
        PlyFstNam = QString::fromUtf8("Zoë");
        PlyNikNam = "";
    }

    // A career well under way: conquests both ways, discovered objects, a generator ship
    // outside the sector grid, odd Float values.
    void WarUnderWay()
    {
        // Controllers changed both ways; FileItemsInTheirForm reads object 5's back as item 489+5.
        ObjCtl[5] = "Torvans";
        ObjCtl[20] = "Humans";
        ObjCtl[75] = "Apa’ars";
        // Discovered objects set their marker flags, saved among the 46 flag items from item 443
        // on.
        for (int i : {20, 56, 75, 95}) ObjShp[i]->setVisible(true);
        WrmGen = True;
        WrmSts = False;
        // From the career's first day, 208860, this gives the 213181 expected as item 3.
        GamDat += 4321;
        // One third has no short decimal form, so it is written with all seven digits, 0.3333333
        // (item 18).
        Ful = 1.0f / 3;
        CrdPosX = -30000.5f;
        CrdPosY = 12345.67f;
        ObjCur = NoObj;
        Rnk = 8;
        ShpNam = "Intrepid";
        ShpDes = 30;
        Scr = 123456;
        Rep = -24.75f;
        // A sector weight needing seven digits, and zero for a weight and for a defense, check
        // that both extremes come back from the text form.
        SekMen[3][4] = 0.1234567f;
        SekTvn[5][5] = 0;
        ObjDef[16] = 0;
        Dst = 1234.5f;
        Drg = 0.4321f;
        FltTvn = 1234.567f;
    }

    QByteArray Gam() const { return ReadFile(GamPath()); }
    // chopped(2) drops the closing CR LF; the split is only right while no saved text holds a
    // comma, as none does here.
    QList<QByteArray> Items() const { return Gam().chopped(2).split(','); }

    // Held by the fixture so the marker widgets last through the save and the load that reads
    // their flags back.
    std::unique_ptr<MapMarkers> markers_;
};

TEST_F(BackupTest, RoundTripRestoresEveryItem)
{
    const struct { const char* name; bool war; int logEntries; } cases[] = {
        {"new world, empty log", false, 0},
        {"war under way, long log", true, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Career();
        if (c.war) WarUnderWay();
        const QString log = LongLog(c.logEntries);
        ASSERT_TRUE(SavBak(log));
        const QByteArray saved = Gam();
        // The game file always has 682 items, whichever world is saved.
        ASSERT_EQ(Items().size(), 682);

        // another world in memory, as after playing on or starting afresh
        Randomize(999);
        IniWld();
        PlyFamNam = "X";
        // Hiding every marker means the flags compared below can only be right if the load
        // restores them.
        for (int i : RndObj) ObjShp[i]->setVisible(false);

        QString loadedLog;
        ASSERT_TRUE(LodBak(loadedLog));
        EXPECT_EQ(loadedLog, log);
        QByteArray again;
        // FmtGam takes the loaded log's length, which the checksum counts in; a byte-equal result
        // means every item, the checksum among them, came back exactly.
        ASSERT_TRUE(FmtGam(loadedLog.size(), again));
        EXPECT_EQ(again, saved);  // every item, the marker flags and the checksum itself
        EXPECT_EQ(PlyFamNam, QString::fromUtf8("Sörensson"));
        EXPECT_EQ(PlyNikNam, "");
        EXPECT_EQ(Dff, 1.25f);
    }
}

TEST_F(BackupTest, FileItemsInTheirForm)
{
    Career();
    WarUnderWay();
    ASSERT_TRUE(SavBak("log"));
    const QList<QByteArray> items = Items();
    ASSERT_EQ(items.size(), 682);
    EXPECT_EQ(items[3], "213181");                 // GamDat
    EXPECT_EQ(items[25], "\"Sörensson\"");
    EXPECT_EQ(items[27], "\"\"");                  // the empty nickname
    EXPECT_EQ(items[18], "0.3333333");             // Ful
    EXPECT_EQ(items[47], "#FALSE#");               // WrmSts
    EXPECT_EQ(items[48], "#TRUE#");                // WrmGen
    // Items 443 to 488 hold the 46 marker flags in RndObj order; the ObjCtl items begin at 489.
    for (int k = 0; k < 46; ++k)
        EXPECT_EQ(items[443 + k], ObjShp[RndObj[k]]->Visible() ? "#TRUE#" : "#FALSE#") << k;
    EXPECT_EQ(items[443 + 4], "#TRUE#");           // object 20, discovered
    EXPECT_EQ(items[489 + 5], "\"Torvans\"");      // ObjCtl of object 5
    // The log file is one quoted text followed by CR LF.
    EXPECT_EQ(ReadFile(LogPath()), QByteArray("\"log\"\r\n"));
}

TEST_F(BackupTest, ChecksumRules)
{
    Career();
    PlyNikNam = "Ace";
    // The argument is the log length, here 100, as the ChkSum(101) check below relies on.
    const float base = ChkSum(100);
    // Each change is undone before returning, so every check compares against the same state base
    // was taken in.
    auto changes = [&](const std::function<void()>& change, const std::function<void()>& undo) {
        change();
        const float c = ChkSum(100);
        undo();
        return c != base;
    };
    // the nickname counts by its length alone; the other names with their first character
    EXPECT_FALSE(changes([] { PlyNikNam = "Bce"; }, [] { PlyNikNam = "Ace"; }));
    EXPECT_TRUE(changes([] { PlyNikNam = "Acey"; }, [] { PlyNikNam = "Ace"; }));
    EXPECT_TRUE(changes([] { PlyFstNam = "Yoë"; }, [] { PlyFstNam = "Zoë"; }));
    EXPECT_TRUE(changes([] { ShpNam = "Tkyliner"; }, [] { ShpNam = "Skyliner"; }));
    EXPECT_NE(ChkSum(101), base);
    // a flag counts -1 when true
    WrmGen = True;
    EXPECT_LT(ChkSum(100), base);
    // WrmGen goes back to False, so the next check differs from base only by object 16's marker
    // flag.
    WrmGen = False;
    ObjShp[16]->setVisible(true);
    EXPECT_LT(ChkSum(100), base);
}

// The loader accepts only the exact checksum: a change of 1 must move it in every world.
TEST_F(BackupTest, AChangeOfOneMovesTheChecksumInEveryWorld)
{
    for (unsigned seed = 1; seed <= 100; ++seed) {
        Career(seed);
        // The checksum is a Float, so with large terms a change of 1 could be lost to rounding; a
        // date 4000 days on and a log length of 200000 keep the terms large across 100 worlds.
        GamDat += 4000;
        const float base = ChkSum(200000);
        EXPECT_NE(ChkSum(200001), base) << seed;
        GamDat += 1;
        EXPECT_NE(ChkSum(200000), base) << seed;
    }
}

TEST_F(BackupTest, DamagedBackupsAreRejected)
{
    using Edit = std::function<void(QList<QByteArray>& items, QByteArray& log)>;
    // The item is parsed and rewritten 1 higher in the seven-digit form; a failed ASSERT here only
    // leaves the lambda, so the case goes on with the item unchanged.
    auto plusOne = [](QByteArray& item) {
        float v;
        ASSERT_TRUE(TxtFlt(item, v));
        item = FltTxt(v + 1);
    };
    // Items from 51 on are sector weights, 600 a defense strength, 40 a quoted name; log edits at
    // position 1 fall just after the opening quote, so the quoting stays whole and only the length
    // changes.
    const struct { const char* name; Edit edit; } cases[] = {
        {"a sector weight +1", [&](auto& it, auto&) { plusOne(it[51 + 47]); }},
        {"an empty sector's weight +1", [&](auto& it, auto&) { plusOne(it[51]); }},
        {"GamDat +1", [&](auto& it, auto&) { plusOne(it[3]); }},
        {"a defense strength -1", [&](auto& it, auto&) { it[600] = FltTxt(it[600].toFloat() - 1); }},
        {"a marker flag", [](auto& it, auto&) { it[443] = it[443] == "#TRUE#" ? "#FALSE#" : "#TRUE#"; }},
        {"the log one character longer", [](auto&, auto& log) { log.insert(1, "x"); }},
        {"the log one character shorter", [](auto&, auto& log) { log.remove(1, 1); }},
        {"a quote left open", [](auto& it, auto&) { it[40].chop(1); }},
        {"a name with a double quote", [](auto& it, auto&) { it[40].insert(3, '"'); }},
        {"an extra item", [](auto& it, auto&) { it.append("0"); }},
        {"an item missing", [](auto& it, auto&) { it.removeAt(100); }},
        {"a side this build does not have", [](auto& it, auto&) { it[489] = "\"Hxmans\""; }},
        {"an Int16 written as a Float", [](auto& it, auto&) { it[0] += ".0"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Career();
        const QString log = LongLog(5);
        ASSERT_TRUE(SavBak(log));
        QList<QByteArray> items = Items();
        // A new career's first side item is "Humans", the baseline the unknown-side case replaces.
        ASSERT_EQ(items[489], "\"Humans\"");
        QByteArray logFile = ReadFile(LogPath());
        c.edit(items, logFile);
        // Both files are rewritten in their own form, items joined by commas and ended by CR LF,
        // so only the edit itself is wrong.
        WriteFile(GamPath(), items.join(',') + "\r\n");
        WriteFile(LogPath(), logFile);
        QString loaded;
        EXPECT_FALSE(LodBak(loaded));
    }
}

TEST_F(BackupTest, DamagedFilesAreRejected)
{
    using Damage = std::function<void()>;
    const struct { const char* name; Damage damage; } cases[] = {
        {"no log file", [] { QFile::remove(LogPath()); }},
        {"no game file", [] { QFile::remove(GamPath()); }},
        {"a game file cut in the middle",
         [] { WriteFile(GamPath(), ReadFile(GamPath()).left(2500)); }},
        {"a log file cut in the middle",
         [] { WriteFile(LogPath(), ReadFile(LogPath()).left(100)); }},
        {"an empty game file", [] { WriteFile(GamPath(), {}); }},
        {"the log of another save", [] {
             // A new entry goes after the opening quote, replacing the old one dropped by mid(1):
             // a well-formed log, but longer than the game file's checksum allows.
             WriteFile(LogPath(), "\"     a newer entry\r\n\r\n" + ReadFile(LogPath()).mid(1));
         }},
        {"garbage after the game's line", [] { WriteFile(GamPath(), ReadFile(GamPath()) + "x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Career();
        ASSERT_TRUE(SavBak(LongLog(5)));
        c.damage();
        QString loaded;
        EXPECT_FALSE(LodBak(loaded));
    }
}

TEST_F(BackupTest, ValuesTheGameCannotUseAreRejected)
{
    // each a consistent file, its checksum taken anew, as anyone editing a backup can do
    const struct { const char* name; std::function<void()> make; } cases[] = {
        {"rank past the table", [] { Rnk = 9; }},
        {"rank below 0", [] { Rnk = -1; }},
        {"destination past the objects", [] { ObjCur = 96; }},
        {"destination below 0", [] { ObjCur = -1; }},
        {"a Torvan object far outside the grid", [] { ObjX[16] = 9e8f; }},
        {"a Torvan object in a human sector", [] { ObjX[16] = 0; ObjY[16] = 0; }},
        {"a Torvan object outside the theatre of war", [] { ObjX[16] = 76999; ObjY[16] = 9000; }},
        {"the home world outside its corner", [] { ObjX[56] = 20000; ObjY[56] = -30000; }},
        {"Xroak outside its corner", [] { ObjX[75] = 50000; ObjY[75] = 15000; }},
        {"no hull", [] { StrMax = 0; Str = 0; StrRep = 0; }},
        {"a hull no ship has", [] { StrMax = 5000; }},
        {"structure above the intact hull", [] { Str = StrMax + 1; }},
        {"structure below 0", [] { Str = -1; }},
        {"repairable structure above the hull", [] { StrRep = StrMax * 2; }},
        {"no top speed", [] { TopSpd = 0; }},
        {"top speed no ship has", [] { TopSpd = 32767; }},
        {"missile capacity below 0", [] { AmmMax = -1; }},
        {"more missiles than room", [] { Amm = int16_t(AmmMax + 1); }},
        {"missiles below 0", [] { Amm = -1; }},
        {"no reload interval", [] { FirInt = 0; }},
        {"cargo capacity below 0", [] { DefCap = -100; }},
        {"more cargo than room", [] { DefLod = int16_t(DefCap + 50); }},
        {"sensor range no ship has", [] { ScnRng = 30000; }},
        {"weapon factor above 1", [] { WpnFac = 1.5f; }},
        {"engine power 0", [] { EngPow = 0; }},
        {"engine power above 100 %", [] { EngPow = 150; }},
        {"fuel above a full tank", [] { Ful = 1.5f; }},
        {"fuel below 0", [] { Ful = -0.1f; }},
        {"drag above 1", [] { Drg = 2; }},
        {"difficulty no level has", [] { Dff = 0; }},
        {"the ship far off the map", [] { CrdPosX = 5e7f; }},
        {"distance below 0", [] { Dst = -5; }},
        {"distance longer than the map", [] { Dst = 1e9f; }},
        {"distance covered below 0", [] { DstCov = -1; }},
        {"a day before the career", [] { GamDat = StartDate - 1; }},
        {"a day long after the career", [] { GamDat = 2000000000; }},
        {"shots below 0", [] { ShtCnt = -3; }},
        {"enemy shots below 0", [] { EnmShtCnt = -3; }},
        {"merit points below 0", [] { MrtPts = -1; }},
        {"days without a fight below 0", [] { DayNoFgt = -1; }},
        {"capture experience below 0", [] { CapCnt = -1; }},
        {"a fleet below 0", [] { FltTvn = -10; }},
        {"no morale", [] { MrlTvn = 0; }},
        {"resources past all objects", [] { ObjTvn = 101; }},
        {"a sector weight below 0", [] { SekTvn[4][2] = -0.5f; }},
        {"a defense below 0", [] { ObjDef[3] = -1; }},
        {"an empty surname", [] { PlyFamNam = ""; }},
        {"a name longer than the dialog takes", [] { PlyNikNam = QString(21, 'x'); }},
        {"an empty ship name", [] { ShpNam = ""; }},
    };
    // SavBak writes each bad value with a fresh checksum, so only the loader's range checks can
    // refuse it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Career();
        c.make();
        ASSERT_TRUE(SavBak("log"));
        QString loaded;
        EXPECT_FALSE(LodBak(loaded));
    }
}

TEST_F(BackupTest, EveryBackupTheGameWritesIsAccepted)
{
    // the largest values a long career reaches, and a generator ship at the map's edge
    const struct { const char* name; std::function<void()> make; } cases[] = {
        {"no destination", [] { ObjCur = NoObj; }},
        {"counters saturated", [] {
             // 32767 is the largest Int16, the ceiling these counters can reach.
             MrtPts = ShtCnt = EnmShtCnt = ShpAtt = ShpDes = CapCnt = DayNoPrm = DayNoFgt = 32767;
         }},
        {"the last days", [] { GamDat = LastDay + 20; DstCov = 3.2e6f; Scr = 2000000; }},
        {"generator ship, full hold", [] {
             TopSpd = 520; ScnRng = 500; AmmMax = Amm = 200; StrMax = StrRep = Str = 200;
             FirInt = 3000; DefCap = DefLod = 5000; WpnFac = 0.97f; Dff = 1.5f; Rnk = 8;
         }},
        {"worn and empty", [] {
             Str = 0.5f; StrRep = 3; Amm = 0; Ful = 0; EngPow = 1; Drg = 0.99f; Dff = 0.5f;
         }},
        {"at a corner of the map", [] { CrdPosX = -34440; CrdPosY = 61440; Dst = 173776; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Career();
        c.make();
        ASSERT_TRUE(SavBak("log"));
        QString loaded;
        EXPECT_TRUE(LodBak(loaded));
    }
    // every layout of the Torvan objects the new world draws, their positions read back with
    // seven digits
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Career(seed);
        ASSERT_TRUE(SavBak("log"));
        QString loaded;
        ASSERT_TRUE(LodBak(loaded));
    }
}

TEST_F(BackupTest, NothingIsWrittenOnceTheGameIsOver)
{
    Career();
    // A nonzero GamOvrCod refuses the save before any file is made.
    GamOvrCod = 3;
    EXPECT_FALSE(SavBak("log"));
    EXPECT_FALSE(QFile::exists(GamPath()));
    EXPECT_FALSE(QFile::exists(LogPath()));

    GamOvrCod = 0;
    ASSERT_TRUE(SavBak("log"));
    const QByteArray before = Gam();
    GamDat += 1;
    // Once the game is over, a later save leaves the previous pair untouched, game file and log
    // alike.
    GamOvrCod = 19;
    EXPECT_FALSE(SavBak("log, longer"));
    EXPECT_EQ(Gam(), before);
    EXPECT_EQ(ReadFile(LogPath()), QByteArray("\"log\"\r\n"));
}

TEST_F(BackupTest, AFailedWriteKeepsThePreviousBackup)
{
    Career();
    ASSERT_TRUE(SavBak("first"));
    const QByteArray first = Gam();
    GamDat += 1;
    // the game file cannot take its new content (here: a folder stands in its way)
    ASSERT_TRUE(QDir().mkpath(GamPath() + ".new"));
    EXPECT_FALSE(SavBak("second"));
    EXPECT_EQ(Gam(), first);
    EXPECT_EQ(ReadFile(LogPath()), QByteArray("\"first\"\r\n"));
    ASSERT_TRUE(QDir().rmdir(GamPath() + ".new"));
    QString log;
    EXPECT_TRUE(LodBak(log));
    EXPECT_EQ(log, "first");
    // a text the file cannot hold is not written either
    ShpNam = "The \"Best\"";
    EXPECT_FALSE(SavBak("third"));
    EXPECT_EQ(Gam(), first);
}

TEST_F(BackupTest, NoDataFolderCanBeMade)
{
    Career();
    // A file where the data folder belongs leaves no place to write, so the save fails and no
    // backup exists.
    WriteFile(appDir() + "/data", "a file where the folder belongs");
    EXPECT_FALSE(SavBak("log"));
    EXPECT_FALSE(BakExs());
}

// A save stopped at each of its steps leaves the old pair or the new one, whole.
TEST_F(BackupTest, ASaveInterruptedAtAnyStepGivesOneWholePair)
{
    // The steps in save order: log .new, game .new, log moved, game moved. Once the game's .new
    // file is there, the new pair is the one the load must give.
    const struct { const char* name; bool logPending, gamPending, logMoved, gamMoved, isNew; } steps[] = {
        {"new log written", true, false, false, false, false},
        {"new game file written", true, true, false, false, true},
        {"new log moved into place", false, true, true, false, true},
        {"both moved into place", false, false, true, true, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        Career();
        ASSERT_TRUE(SavBak(LongLog(1)));
        const int32_t oldDat = GamDat;
        GamDat += 1;
        QByteArray gam, log;
        const QString newLog = LongLog(2);
        // Both files are formatted in memory only; the lines below lay them on disk as the save
        // would have left them at that step.
        ASSERT_TRUE(FmtGam(newLog.size(), gam) && FmtLog(newLog, log));
        if (s.logPending) WriteFile(LogPath() + ".new", log);
        if (s.gamPending) WriteFile(GamPath() + ".new", gam);
        if (s.logMoved) WriteFile(LogPath(), log);
        if (s.gamMoved) WriteFile(GamPath(), gam);

        EXPECT_TRUE(BakExs());
        QString loaded;
        ASSERT_TRUE(LodBak(loaded));
        EXPECT_EQ(GamDat, s.isNew ? oldDat + 1 : oldDat);
        EXPECT_EQ(loaded, s.isNew ? newLog : LongLog(1));
        // After the load only the pair remains: every pending .new file has been moved into place
        // or removed.
        EXPECT_EQ(QDir(appDir() + "/data").entryList(QDir::Files).join(' '),
                  "current.gam current.log");
        // Removing the backup between steps lets each one start from a single fresh save.
        DelBak();
    }
}

TEST_F(BackupTest, TheFirstSaveInterruptedBeforeItsGameFileLeavesNoBackup)
{
    Career();
    QByteArray log;
    ASSERT_TRUE(FmtLog("log", log));
    QDir().mkpath(appDir() + "/data");
    WriteFile(LogPath() + ".new", log);
    // A log .new without a game file does not count as a backup, and asking removes it.
    EXPECT_FALSE(BakExs());
    EXPECT_FALSE(QFile::exists(LogPath() + ".new"));
}

TEST_F(BackupTest, DeletingTheBackupTakesPendingFilesToo)
{
    Career();
    ASSERT_TRUE(SavBak("log"));
    WriteFile(GamPath() + ".new", Gam());
    WriteFile(LogPath() + ".new", "\"x\"\r\n");
    // DelBak removes the pending .new files along with the pair, leaving the data folder without
    // files.
    DelBak();
    EXPECT_FALSE(BakExs());
    EXPECT_TRUE(QDir(appDir() + "/data").entryList(QDir::Files).isEmpty());
}
