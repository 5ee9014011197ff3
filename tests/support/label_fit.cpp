// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/label_fit.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include "combat/frmEnmOpt.h"
#include "combat/frmShpFnd.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "shell/frmInf.h"
#include "shell/frmInt.h"
#include "shell/frmMan.h"
#include "shell/frmMnu.h"
#include "shell/frmOut.h"
#include "state/script.h"
#include "text/text.h"

namespace support {

bool LabelFits(platform::Label& label, const QString& text)
{
    // The caption is set and kept, and the label wraps it.
    label.setCaption(text);
    const QFontMetrics fm(label.font());
    // Every line before the last takes a full line height, and the last needs only its ascent.
    // With 3 lines, height 16 and ascent 12, the text needs 2×16+12 = 44 pixels, which must not
    // exceed Height().
    return (label.lines().size() - 1) * fm.height() + fm.ascent() <= label.Height();
}

void ExpectEncounterTextsFit()
{
    using namespace script;
    // The texts draw on the world's tables (ShpNamTab, ObjKnd, ObjNam), so a world must already
    // exist.
    frmShpFnd& alert = platform::Forms::get<frmShpFnd>();
    frmEnmOpt& options = platform::Forms::get<frmEnmOpt>();
    int misfits = 0;
    // This covers 10 state bands × every ship name × 96 objects for the attack text, and the
    // detection text once per ship and band.
    for (int band = 0; band < 10; ++band) {
        const QString state = txt::ShipState(band);
        for (const QString& ship : ShpNamTab) {
            // Because of short-circuit evaluation, misfits grows only on a failure; only the first
            // five failures print their wrapped lines, and the total is checked at the end.
            if (!LabelFits(alert.Label1, txt::ShipDetected(ship, state)) && ++misfits <= 5)
                ADD_FAILURE() << alert.Label1.lines().join("|").toStdString();
            for (int obj = 0; obj < 96; ++obj) {
                if (!LabelFits(options.Label1, txt::AttackOrLeave(ship, state, ObjKnd[obj], ObjNam[obj])) &&
                    ++misfits <= 5)
                    ADD_FAILURE() << options.Label1.lines().join("|").toStdString();
            }
        }
    }
    // Each of the 96 arrival texts goes on the options dialog's object label.
    for (int obj = 0; obj < 96; ++obj)
        EXPECT_TRUE(LabelFits(options.lblObj, txt::ArrivedAt(ObjKnd[obj], ObjNam[obj]))) << obj;
    EXPECT_EQ(misfits, 0) << "texts cut off";
}

void ExpectShellTextsFit()
{
    using platform::Forms;
    using platform::Label;
    // This is the same rule as LabelFits, but it measures the caption each label already has,
    // without setting one.
    const auto fits = [](const Label& l) {
        const QFontMetrics fm(l.font());
        return (l.lines().size() - 1) * fm.height() + fm.ascent() <= l.Height();
    };
    frmInt& start = Forms::get<frmInt>();
    frmMnu& menu = Forms::get<frmMnu>();
    frmInf& info = Forms::get<frmInf>();
    frmOut& bye = Forms::get<frmOut>();
    // Each legal text must fit and name the GNU licence.
    for (const Label* l : {&start.lblLgl, &menu.lblLgl, &menu.lblSml, &info.lblLgl, &info.lblDst, &bye.Label6}) {
        EXPECT_TRUE(fits(*l)) << l->lines().join("|").toStdString();
        EXPECT_TRUE(l->Caption().contains(QStringLiteral("GNU"))) << l->Caption().toStdString();
    }
    // the start-up and farewell windows draw a line smaller only when it would not fit
    for (const Label* l : {&start.lblLgl, &bye.Label6})
        EXPECT_EQ(l->font().pixelSize(), platform::fontPixels(platform::FontS)) << l->Caption().toStdString();
    // These four captions must not wrap at all.
    for (const Label* l : {&menu.lblLgl, &menu.lblSml, &start.lblLgl, &bye.Label6})
        EXPECT_EQ(l->lines().size(), 1) << l->Caption().toStdString();
    // Every line label of the brief manual is checked.
    for (const Label* l : Forms::get<frmMan>().lblMan)
        EXPECT_TRUE(fits(*l)) << l->lines().join("|").toStdString();
    // The start-up, info and farewell windows are unloaded; the menu and manual stay loaded.
    start.Unload();
    info.Unload();
    bye.Unload();
}

}  // namespace support
