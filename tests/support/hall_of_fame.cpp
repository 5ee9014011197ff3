// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hall_of_fame.h"

#include <QFile>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "platform/Forms.h"
#include "shell/frmHof.h"
#include "support/files.h"
#include "support/main_screen.h"
#include "support/menu.h"
#include "text/text.h"

namespace support {

// Only score, family name, rank, end code and nickname vary; the first name, ship, dates,
// reputation, difficulty and version stay fixed.
script::ScrFld Career(int32_t scr, const QString& family, int rnk, int code, const QString& nick)
{
    script::ScrFld f;
    f.ended = QDate(2031, 5, 7);
    f.famNam = family;
    f.fstNam = QStringLiteral("John");
    f.nikNam = nick;
    f.scr = scr;
    f.shpNam = QStringLiteral("Skyliner");
    f.rnk = rnk;
    f.gamDat = 212000;
    f.gamOvrCod = code;
    f.rep = 3;
    f.dff = 100;
    f.verMajor = 2;
    return f;
}

// The line is formatted by the game's own ScrLin and stored as UTF-8 bytes.
QByteArray ScoreLine(const script::ScrFld& f) { return script::ScrLin(f).toUtf8(); }

void WriteScores(const QString& appDir, const QByteArray& text)
{
    // The whole scores.txt is replaced, so the file holds exactly `text`.
    WriteFile(appDir + QStringLiteral("/scores.txt"), text);
}

namespace {

// The text stands whole on the label's one line.
testing::AssertionResult OnOneLine(const platform::Label& label, const QString& text)
{
    // Two checks must both pass: the width of `text` in the label's font must not exceed the
    // label's width, and Fits must hold for the lines the label currently wraps.
    const int wide = QFontMetrics(label.font()).horizontalAdvance(text);
    if (wide <= label.width() && support::Fits(label)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << text.toStdString() << ": " << wide << " pixels in "
                                       << label.width() << " × " << label.height();
}

}  // namespace

void ExpectHallOfFameFits(const QString& appDir, const QString& shot)
{
    QByteArray list;
    // Ten careers alternate ranks 1 and 5 with the same nine-digit score, so every row of the list
    // is filled with the widest rank, names and score.
    for (int rnk : {1, 5, 1, 5, 1, 5, 1, 5, 1, 5}) {   // "Lt. Commander", "Lt. Colonel"
        script::ScrFld f = Career(999999950, QStringLiteral("Wolkenstein-Rodemann"), rnk, 17,
                                  QStringLiteral("The Thunderbolt Wolf"));
        f.fstNam = QStringLiteral("Maximilian-Benedikt");
        f.shpNam = QStringLiteral("Montgomery Hawthorne");
        f.ended = QDate(2031, 12, 28);
        list += ScoreLine(f);
    }
    WriteScores(appDir, list);
    // The screen is unloaded first, so get builds it anew from the score list just written.
    platform::Forms::unload<frmHof>();
    frmHof& hof = platform::Forms::get<frmHof>();
    for (const frmHof::Row& r : hof.rows)
        for (const platform::Label* l : {r.lblPlc, r.lblCmd, r.lblNik, r.lblShp, r.lblScr, r.lblDat}) {
            EXPECT_TRUE(l->Visible());
            // U+2026 is the ellipsis character; its absence shows that no caption was shortened to
            // fit.
            EXPECT_FALSE(l->Caption().contains(QChar(0x2026))) << l->Caption().toStdString();
            EXPECT_TRUE(OnOneLine(*l, l->Caption()));
        }
    // All 19 end texts are measured against the first row's end label.
    for (int code = 1; code <= 19; ++code)
        EXPECT_TRUE(OnOneLine(*hof.rows[0].lblEnd, txt::CareerEnd(code))) << code;
    for (int rnk = 0; rnk < 9; ++rnk)
        EXPECT_TRUE(OnOneLine(hof.lblCar, txt::CareersAndBestRank(999999, txt::RankName(rnk))));
    EXPECT_TRUE(OnOneLine(hof.lblAlt, txt::AlteredLines(999999)));
    EXPECT_TRUE(OnOneLine(hof.lblNon, txt::NoCareerYet()));
    EXPECT_TRUE(OnOneLine(hof.Label1, txt::HallOfFame()));
    // The screen is shown before it is grabbed, so the picture holds the window as drawn; it is
    // unloaded afterwards.
    hof.Show();
    Shot(hof.grab().toImage(), shot);
    hof.Unload();
}

}  // namespace support
