// SPDX-License-Identifier: GPL-3.0-or-later
// The rating of a finished career, the score list and the log archive, without the screen.
#include <QDir>
#include <QFile>

#include "career/career_rating.h"
#include "career/end_reason.h"
#include "career/log_archive.h"
#include "career/score_list.h"
#include "state/code_page.h"
#include "state/game_date.h"
#include "state/script.h"
#include "support/files.h"
#include "support/fixture.h"
#include "text/text.h"

using namespace script;

namespace {

// Fixture for the rating, score list and archive rules, called without the game-over screen; files
// go under appDir().
class GameOverRulesTest : public GameTest {
protected:
    // Reads the whole file as bytes so the line breaks and encoding are compared exactly.
    static QByteArray read(const QString& path) { return support::ReadFile(path); }
};

TEST_F(GameOverRulesTest, FinalScoreIsAMultipleOf50ScaledByTheEndOfTheWar)
{
    // The final score is Scr + 1000 × Rnk + 50 × (Rep − 3), times the end multiplier and Dff,
    // divided by 50, rounded half to even and multiplied by 50; codes 1 and 2 scale by 1, so the
    // Captain's 3000 and the mutiny's 50 × (−24 − 3) = −1350 pass through unchanged.
    const struct {
        const char* what;
        int16_t code;
        int32_t day;
        int32_t scr;
        int16_t rnk;
        float rep;
        float dff;
        int32_t final;
    } cases[] = {
        {"a Captain quits with nothing collected", 1, 212000, 0, 3, 3, 1, 3000},
        // 3500 × 16313 / 1096 × 1.5 / 50 = 1562.83
        {"victory on day 1096 at difficulty 1.5", 9, StartDate + 1096, 1500, 2, 3, 1.5f, 78150},
        {"victory by resources", 10, StartDate + 1096, 1500, 2, 3, 1.5f, 78150},
        {"victory by panic", 18, StartDate + 1096, 1500, 2, 3, 1.5f, 78150},
        // 6350 × 1000 / 9156.5 / 50 = 13.87
        {"defeat after 1000 days", 11, StartDate + 1000, 2000, 4, 10, 1, 700},
        {"defeat by resources", 12, StartDate + 1000, 2000, 4, 10, 1, 700},
        {"defeat by panic", 19, StartDate + 1000, 2000, 4, 10, 1, 700},
        {"defeat on the first day scores nothing", 19, StartDate, 2000, 4, 10, 1, 0},
        {"a mutiny goes below zero", 2, 212000, 0, 0, -24, 1, -1350},
        {"half a step rounds down to even", 1, 212000, 25, 0, 3, 1, 0},
        {"one and a half steps round up to even", 1, 212000, 75, 0, 3, 1, 100},
        {"the courage rating counts unrounded", 1, 212000, 0, 0, 3.5f, 1, 0},
    };
    // Half steps: 25 / 50 = 0.5 rounds to 0 and 75 / 50 = 1.5 to 2; Rep 3.5 adds 25, again 0.5 →
    // 0, so RatCar scores with Rep before rounding it to 4.
    for (const auto& c : cases) {
        GamOvrCod = c.code;
        GamDat = c.day;
        Scr = c.scr;
        Rnk = c.rnk;
        Rep = c.rep;
        Dff = c.dff;
        RatCar();
        EXPECT_EQ(Scr, c.final) << c.what;
    }
    // 16313 / 1096 = 14.884, the victory multiplier of the 1096-day cases.
    EXPECT_NEAR(ScrMul(9, StartDate + 1096), 14.88, 0.005);
}

TEST_F(GameOverRulesTest, FinalScoreStaysFiniteAndInRange)
{
    // no victory can come before the first day is over; the quotient stays finite anyway
    EXPECT_TRUE(std::isfinite(ScrMul(9, StartDate)));
    // A huge score at the top rank and courage, with the largest victory multiplier, lands just
    // below the top of int32 and stays a multiple of 50, so it has not wrapped to a negative
    // value.
    const int32_t top = FinScr(2000000000, 8, 30, ScrMul(9, StartDate + 1), 1.5f);
    EXPECT_EQ(top % 50, 0);
    EXPECT_GT(top, 2147483600 - 50);
    // The same holds at the bottom of the range.
    EXPECT_LT(FinScr(-2000000000, 0, -30, 1000, 1.5f), -2147483600 + 50);
}

TEST_F(GameOverRulesTest, CourageRatingIsRoundedToEvenAndRated)
{
    const struct {
        float rep;
        float rounded;
        const char* word;
    } cases[] = {
        {-2.5f, -2, "a cautious officer"},       {-17.5f, -18, "a very timid officer"},
        {-20.4f, -20, "a coward"},               {-19.5f, -20, "a coward"},
        {-19, -19, "a very timid officer"},      {-10, -10, "a timid officer"},
        {-5, -5, "a very cautious officer"},     {0.5f, 0, "a cautious officer"},
        {1, 1, "a zealous officer"},             {10, 10, "a very zealous officer"},
        {15, 15, "a courageous officer"},        {20.5f, 20, "a very courageous officer"},
        {21, 21, "a hero"},                      {-40, -40, "a coward"},
    };
    // RatCar rounds Rep half to even (−2.5 → −2, −17.5 → −18, 20.5 → 20) and the word is chosen
    // from the rounded value, so −19.5 and −20.4 both become −20 and "a coward" while −19 does
    // not.
    for (const auto& c : cases) {
        Rep = c.rep;
        // Dff and GamOvrCod are set because RatCar also computes the score.
        Dff = 1;
        GamOvrCod = 1;
        RatCar();
        EXPECT_EQ(Rep, c.rounded) << c.rep;
        EXPECT_EQ(txt::RatingWord(RepBnd(Rep)), c.word) << c.rep;
    }
}

TEST_F(GameOverRulesTest, DifficultyLevelsAndFightEfficiency)
{
    const float factors[] = {0.5f, 0.75f, 1, 1.25f, 1.5f};
    const char* words[] = {"very low", "low", "average", "high", "very high"};
    // DffLvl maps the five difficulty factors to five level words.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(txt::DifficultyLevel(DffLvl(factors[k])), words[k]);

    EXPECT_EQ(FgtEff(), 0);   // nobody has fired yet
    ShtCnt = 10, DamDlt = 90, EnmShtCnt = 8, DamRcv = 40;
    // 90 / 10 = 9 damage per own shot against 40 / 8 = 5 per enemy shot.
    EXPECT_EQ(FgtEff(), 70);  // 5 × (9 − 5) + 50
    EnmShtCnt = 0;
    // No enemy shots give 0 as well, with no division by zero.
    EXPECT_EQ(FgtEff(), 0);
    ShtCnt = 10, DamDlt = 5, EnmShtCnt = 1, DamRcv = 0;
    // 5 × (0.5 − 0) + 50 = 52.5, rounded to even: 52.
    EXPECT_EQ(FgtEff(), 52);  // 52.5 rounds to even
}

TEST_F(GameOverRulesTest, MusicAndClosingLogEntriesByCode)
{
    const char* music[20] = {"",        "station", "station", "intro", "station",
                             "intro",   "intro",   "intro",   "station", "victory",
                             "victory", "intro",   "intro",   "menu",  "menu",
                             "menu",    "intro",   "intro",   "victory", "intro"};
    // Codes outside 0 to 19 give no music.
    for (int16_t code = 0; code < 20; ++code) EXPECT_EQ(EndMus(code), music[code]) << code;
    EXPECT_EQ(EndMus(20), "");
    EXPECT_EQ(EndMus(-1), "");

    // NewWorld resets the state before the names and the rank are set.
    NewWorld();
    PlyFstNam = "Anna";
    PlyFamNam = "Miller";
    ShpNam = "Hydra";
    Rnk = 3;
    EXPECT_EQ(EndLogEnt(1), QStringList{"Captain Anna Miller quits his service at Space Fleet."});
    EXPECT_EQ(EndLogEnt(8), QStringList{"Captain Anna Miller is thrown out of Space Fleet."});
    EXPECT_EQ(EndLogEnt(2),
              QStringList{"Captain Anna Miller loses command over the SFS Hydra."});
    EXPECT_EQ(EndLogEnt(14),
              QStringList{"Captain Anna Miller hands over command of the SFS Hydra."});
    // Codes 14 and 15 write the same entry.
    EXPECT_EQ(EndLogEnt(15), EndLogEnt(14));
    Rnk = 8;
    // At rank 8, code 13 writes a promotion line before the handover line.
    EXPECT_EQ(EndLogEnt(13), (QStringList{"Anna Miller is promoted Admiral.",
                                          "Admiral Anna Miller hands over command of the SFS Hydra."}));
    for (int16_t code : {3, 4, 5, 6, 7, 9, 10, 11, 12, 16, 17, 18, 19, 0})
        EXPECT_TRUE(EndLogEnt(code).isEmpty()) << code;
}

TEST_F(GameOverRulesTest, ReasonTextsOfEveryCode)
{
    // Codes 1 to 19 each have a reason; 0 and 20 have none.
    for (int code = 1; code <= 19; ++code) EXPECT_FALSE(txt::EndReason(code).isEmpty()) << code;
    EXPECT_EQ(txt::EndReason(0), "");
    EXPECT_EQ(txt::EndReason(20), "");
    EXPECT_EQ(txt::EndReason(3), "You arrived at the galaxy’s center where your ship was engulfed "
                                 "by a supermassive black hole.");
    EXPECT_EQ(txt::EndReason(19), "Defeat! The humans and Apa’ar paniced by the advance of the "
                                  "Torvan fleet and were forced to surrender. The war is lost and "
                                  "mankind has been enslaved by the Torvans.");
}

// ---------------------------------------------------------------------------------------
// Score list

ScrFld sample()
{
    // A finished career with a comma in the family name, so the quoted field must keep it; dff is
    // the difficulty in percent, as ScrFldOf gives 75 for 0.75.
    ScrFld f;
    f.ended = QDate(2031, 5, 17);
    f.famNam = "Miller, Jr.";
    f.fstNam = "Anna";
    f.nikNam = "";
    f.scr = 3000;
    f.shpNam = "Skyliner";
    f.rnk = 3;
    f.gamDat = 212000;
    f.gamOvrCod = 1;
    f.mrtPts = 120;
    f.rep = 3;
    f.shpDes = 4;
    f.capCnt = 2;
    f.fgtEff = 70;
    f.dff = 100;
    f.verMajor = 2;
    f.verMinor = 0;
    return f;
}

TEST_F(GameOverRulesTest, ScoreLineHasItsFieldsAndCheckValue)
{
    const ScrFld f = sample();
    // 2031+5+17 + 3000 + 3+212000+1+120+3+4+2+70+100+2+0+2471 + (11+'M') + (4+'A') + 0 + (8+'S')
    EXPECT_EQ(ChkVal(f), float(std::sqrt(220077.0)));
    // Fields are separated by commas with the names in quotes, then the check value √220077 =
    // 469.1237 with four decimals, then CRLF.
    EXPECT_EQ(ScrLin(f), "2031,5,17,\"Miller, Jr.\",\"Anna\",\"\",3000,\"Skyliner\",3,"
                         "212000,1,120,3,4,2,70,100,2,0,2471,469.1237\r\n");
}

TEST_F(GameOverRulesTest, CheckValueTakesFirstCharactersInWindows1252)
{
    const struct {
        QChar c;
        int code;
    } cases[] = {{u'A', 65},    {u'~', 126},  {u'\u00D8', 216}, {u'\u00FF', 255},
                 {u'\u20AC', 128}, {u'\u0152', 140}, {u'\u2019', 146}, {u'\u0178', 159},
                 {u'\u0416', 63},  {u'\u4E2D', 63},  {QChar(0xD83D), 63}};
    // Asc gives a character's Windows-1252 code, 128 to 159 included; a character outside that
    // code page, a lone surrogate among them, gives 63, '?'.
    for (const auto& c : cases) EXPECT_EQ(Asc(c.c), c.code) << int(c.c.unicode());

    ScrFld a = sample(), b = sample();
    b.famNam = QString::fromUtf8("Ødegaard, J");  // 'M' 77 → 'Ø' 216, same length
    // Both names have 11 characters, so only the first character's code changes the sum under the
    // square root; squaring the check values recovers that difference, 216 − 77 = 139.
    EXPECT_NEAR(double(ChkVal(b)) * ChkVal(b) - double(ChkVal(a)) * ChkVal(a), 216 - 77, 0.1);
}

TEST_F(GameOverRulesTest, ScoreLineOfTheStateKeepsEveryNameInItsQuotes)
{
    NewWorld(0.75f);
    PlyFamNam = "O\"Neill";   // cannot come from the dialogs; the line stays readable anyway
    PlyFstNam = "Jo, Ann";
    PlyNikNam = "Ace";
    Rnk = 5, MrtPts = 900, Rep = -4, ShpDes = 31, CapCnt = 7, GamOvrCod = 14, Scr = 12345;
    const ScrFld f = ScrFldOf(QDate(2030, 1, 2));
    // ScrFldOf turns the double quote into an apostrophe.
    EXPECT_EQ(f.famNam, "O'Neill");
    // NewWorld(0.75f) set the difficulty, kept as 75 percent.
    EXPECT_EQ(f.dff, 75);
    EXPECT_EQ(f.mark, ScrLstMark);
    const QString line = ScrLin(f);
    EXPECT_TRUE(line.startsWith("2030,1,2,\"O'Neill\",\"Jo, Ann\",\"Ace\",12345,\"Skyliner\",5,"
                                "208860,14,900,-4,31,7,0,75,2,0,2471,"))
        << line.toStdString();
    // Four quoted fields make eight quote marks, so no name brought a quote of its own.
    EXPECT_EQ(line.count('"'), 8);
}

TEST_F(GameOverRulesTest, ScoreListGrowsByOneLinePerCall)
{
    const QString a = ScrLin(sample());
    // AppScrLin appends, so two calls leave two lines.
    ASSERT_EQ(AppScrLin(a), platform::WriteError::None);
    ASSERT_EQ(AppScrLin(a), platform::WriteError::None);
    EXPECT_EQ(read(appDir() + "/scores.txt"), (a + a).toUtf8());

    // a list edited by hand without its last line break: the new line starts a line of its own
    QFile edited(appDir() + "/scores.txt");
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write("2030,1,1,\"x\"");
    edited.close();
    // A line break is added before the new line when the file does not end with one.
    ASSERT_EQ(AppScrLin(a), platform::WriteError::None);
    EXPECT_EQ(read(appDir() + "/scores.txt"), "2030,1,1,\"x\"\r\n" + a.toUtf8());
}

// ---------------------------------------------------------------------------------------
// Log archive

TEST_F(GameOverRulesTest, ArchiveIsTheLogWithTheVersionInANewLogFolder)
{
    const QDateTime ended(QDate(2031, 5, 7), QTime(9, 4, 1));
    // The name is the end time as yyyyMMddhhmm under log/.
    EXPECT_EQ(ArcPth(ended), appDir() + "/log/203105070904.txt");
    // The folder does not exist yet; WrtArc creates it.
    ASSERT_FALSE(QDir(appDir() + "/log").exists());

    const QString log = QString::fromUtf8("     1. November 2471\r\nThe ship’s log.\r\n\r\n");
    ASSERT_EQ(WrtArc(ArcPth(ended), log), platform::WriteError::None);
    // WrtArc adds a separator and the version line after the log.
    EXPECT_EQ(read(appDir() + "/log/203105070904.txt"), (log + "----------\r\n      V2.0\r\n").toUtf8());

    // careers that end in the same minute keep an archive each: the first keeps the plain name
    for (int n = 2; n <= 3; ++n) {
        // 58 seconds later is still 09:04, so the second and third archives get the suffixes -2
        // and -3 and the first is not overwritten.
        EXPECT_EQ(ArcNam(ended.addSecs(58)), QStringLiteral("log/203105070904-%1.txt").arg(n));
        ASSERT_EQ(WrtArc(ArcPth(ended.addSecs(58)), QString::number(n)), platform::WriteError::None);
    }
    EXPECT_EQ(read(appDir() + "/log/203105070904.txt"), (log + "----------\r\n      V2.0\r\n").toUtf8());
    EXPECT_EQ(read(appDir() + "/log/203105070904-3.txt"), QByteArray("3----------\r\n      V2.0\r\n"));
    EXPECT_EQ(QDir(appDir() + "/log").entryList(QDir::Files).size(), 3);
    // At 60 seconds the minute changes and the plain name is free again.
    EXPECT_EQ(ArcNam(ended.addSecs(60)), "log/203105070905.txt");
}

TEST_F(GameOverRulesTest, ArchiveThatCannotBeWrittenFails)
{
    // A plain file named log blocks the folder, so WrtArc reports NoFolder.
    QFile blocker(appDir() + "/log");   // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(WrtArc(ArcPth(QDateTime(QDate(2031, 5, 7), QTime(9, 4))), "x"), platform::WriteError::NoFolder);
}

}  // namespace
