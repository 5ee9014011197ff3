// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmHof.h"

#include <QFontMetrics>

#include "career/review_window.h"
#include "career/score_reader.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "shell/shell_look.h"
#include "state/number_format.h"
#include "text/text.h"

using namespace platform;
using shell::Put;

namespace {

const QColor Grey = rgb(0xC0C0C0), Yellow = rgb(0xFFFF00);

// The rows: two lines each, in columns for the place, the commander (nickname below), the ship
// (the end below) and the score (the date below).
constexpr double RowTop = 52, RowPitch = 32, LineTwo = 14, LineHeight = 15;
// Columns: 16 + 20 ends at 36, 40 + 236 at 276, 280 + 156 at 436, and 440 + 72 at 512. That leaves
// 4 px gaps and a 16 px right margin in the 528-wide form.
constexpr double PlcLeft = 16, PlcWidth = 20;
constexpr double CmdLeft = 40, CmdWidth = 236;
constexpr double ShpLeft = 280, ShpWidth = 156;
constexpr double ScrLeft = 440, ScrWidth = 72;

// The labels are made with new and parented to the form, so they go with it.
Label* RowLabel(frmHof& form, double left, double top, double width, QColor colour, Align align)
{
    auto* label = new Label(&form);
    Put(*label, {left, top, width, LineHeight, FontS, colour, align}, QString());
    // No wrap keeps each text on its single 15 px line.
    label->setWordWrap(false);
    return label;
}

// A text of a row on its one line: whatever an edited list holds, a text too long for its
// column ends in "…".
void SetRowText(Label& label, const QString& text)
{
    const QFontMetrics fm(label.font());
    // The text is cut to 80 characters first, then elided to the label's pixel width.
    label.setCaption(fm.elidedText(text.left(80), Qt::ElideRight, label.width()));
}

}  // namespace

frmHof::frmHof() : Form(528, 456)
{
    setPlace(248, 284);
    shell::DlgFrm(Shape1, 528, 456);
    Put(Label1, {16, 16, 496, 25, FontL, Qt::white, Align::Center}, txt::HallOfFame());
    for (int i = 0; i < int(rows.size()); ++i) {
        const double top = RowTop + i * RowPitch, low = top + LineTwo;
        Row& r = rows[i];
        r.lblPlc = RowLabel(*this, PlcLeft, top, PlcWidth, Yellow, Align::Right);
        r.lblCmd = RowLabel(*this, CmdLeft, top, CmdWidth, Qt::white, Align::Left);
        r.lblNik = RowLabel(*this, CmdLeft, low, CmdWidth, Grey, Align::Left);
        r.lblShp = RowLabel(*this, ShpLeft, top, ShpWidth, Qt::white, Align::Left);
        r.lblEnd = RowLabel(*this, ShpLeft, low, ShpWidth, Grey, Align::Left);
        r.lblScr = RowLabel(*this, ScrLeft, top, ScrWidth, Qt::white, Align::Right);
        r.lblDat = RowLabel(*this, ScrLeft, low, ScrWidth, Grey, Align::Right);
    }
    Put(lblNon, {16, 200, 496, 17, FontM, Qt::white, Align::Center}, txt::NoCareerYet());
    Put(lblCar, {16, 384, 496, 17, FontS, Grey, Align::Center}, QString());
    Put(lblAlt, {16, 402, 496, 17, FontS, Grey, Align::Center}, QString());
    script::RvwBtn(cmdOK, 496, 440);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmHof::Form_Load()
{
    // The list is read afresh at each load, so careers ended since the last showing appear.
    const script::ScrTab tab = script::RedScrLst();
    for (int i = 0; i < int(rows.size()); ++i) {
        // With fewer than ten careers the remaining rows are hidden, not cleared.
        const bool shown = i < int(tab.best.size());
        const Row& r = rows[i];
        for (Label* l : {r.lblPlc, r.lblCmd, r.lblNik, r.lblShp, r.lblEnd, r.lblScr, r.lblDat})
            l->setVisible(shown);
        if (!shown) continue;
        const script::ScrFld& f = tab.best[i];
        // Places run "1." to "10.".
        r.lblPlc->setCaption(QStringLiteral("%1.").arg(i + 1));
        SetRowText(*r.lblCmd, txt::Commander(txt::RankName(f.rnk), f.fstNam, f.famNam));
        // An empty nickname leaves the line under the commander blank instead of showing empty
        // quotes.
        SetRowText(*r.lblNik, f.nikNam.isEmpty() ? QString() : txt::Quoted(f.nikNam));
        SetRowText(*r.lblShp, txt::ShipCaption(f.shpNam));
        SetRowText(*r.lblEnd, txt::CareerEnd(f.gamOvrCod));
        SetRowText(*r.lblScr, QString::number(f.scr));
        // The end date appears in the short format of the locale that ScrLoc returns.
        SetRowText(*r.lblDat, script::ScrLoc().toString(f.ended, QLocale::ShortFormat));
    }
    // Exactly one of lblNon and lblCar shows, depending on whether any career is counted.
    lblNon.setVisible(tab.careers == 0);
    lblCar.setVisible(tab.careers > 0);
    if (tab.careers > 0) lblCar.setCaption(txt::CareersAndBestRank(tab.careers, txt::RankName(tab.bestRnk)));
    lblAlt.setVisible(tab.notShown > 0);
    // The caption is set even while the label is hidden.
    lblAlt.setCaption(txt::AlteredLines(tab.notShown));
}

void frmHof::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Any key closes the screen. KeyCode is cleared so the caller gets no key back.
    KeyCode = 0;
    cmdOK_Click();
}

void frmHof::cmdOK_Click() { shell::ClsToMnu(*this); }
