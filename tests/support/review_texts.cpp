// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/review_texts.h"

#include <gtest/gtest.h>

#include "career/frmPrm.h"
#include "career/frmQut.h"
#include "career/frmRep.h"
#include "career/frmSts.h"
#include "state/script.h"
#include "support/label_fit.h"
#include "text/text.h"

namespace support {

void ExpectReviewTextsFit()
{
    using script::RnkNam;
    // made directly, so that loading them promotes nobody
    frmPrm promotion;
    frmRep reprimand;
    frmQut quit;
    frmSts report;
    // A failure prints the label's lines joined by "|", which shows where the text was cut.
    const auto fits = [](platform::Label& label, const QString& text) {
        EXPECT_TRUE(LabelFits(label, text)) << label.lines().join("|").toStdString();
    };
    fits(promotion.lblTlk, txt::OrderedToCommand());
    // Ranks 0 to 8: each RnkNam entry is tried in the promotion speech, both reprimands and the
    // report's rank label.
    for (int rank = 0; rank < 9; ++rank) {
        fits(promotion.lblPrm, txt::PromotionSpeech(RnkNam[rank]));
        fits(reprimand.lblRep, txt::ReprimandMild(RnkNam[rank]));
        fits(reprimand.lblRep, txt::ReprimandHarsh(RnkNam[rank]));
        fits(report.lblRnk, RnkNam[rank]);
    }
    // The quit question and both of its buttons are checked with the same LabelFits test as the
    // labels.
    fits(quit.lblQst, txt::ServiceQuitQuestion());
    fits(quit.cmdYes, txt::ServiceQuitYes());
    fits(quit.cmdNo, txt::ServiceQuitNo());
    // Courage bands 0 to 9 each give their own word, and every word is tried on lblRep.
    for (int band = 0; band < 10; ++band) fits(report.lblRep, txt::CourageWord(band));
    fits(report.lblEff, txt::NotYetRated());
    // Sample numbers fill the texts that take figures: an intact structure at 100, a damaged one
    // at 50 and 50, and 5000 of 5000 tons.
    fits(report.lblStrInt, txt::StructureIntact(100));
    fits(report.lblStrDam, txt::StructureDamaged(50, 50));
    fits(report.lblDef, txt::Tons(5000, 5000));
}

}  // namespace support
