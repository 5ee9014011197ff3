#include "support/label_fit.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include "combat/frmEnmOpt.h"
#include "combat/frmShpFnd.h"
#include "platform/Forms.h"
#include "state/script.h"
#include "text/text.h"

namespace support {

bool LabelFits(platform::Label& label, const QString& text)
{
    label.setCaption(text);
    const QFontMetrics fm(label.font());
    return (label.lines().size() - 1) * fm.height() + fm.ascent() <= label.Height();
}

void ExpectEncounterTextsFit()
{
    using namespace script;
    frmShpFnd& alert = platform::Forms::get<frmShpFnd>();
    frmEnmOpt& options = platform::Forms::get<frmEnmOpt>();
    int misfits = 0;
    for (int band = 0; band < 10; ++band) {
        const QString state = txt::ShipState(band);
        for (const QString& ship : ShpNamTab) {
            if (!LabelFits(alert.Label1, txt::ShipDetected(ship, state)) && ++misfits <= 5)
                ADD_FAILURE() << alert.Label1.lines().join("|").toStdString();
            for (int obj = 0; obj < 96; ++obj) {
                if (!LabelFits(options.Label1, txt::AttackOrLeave(ship, state, ObjKnd[obj], ObjNam[obj])) &&
                    ++misfits <= 5)
                    ADD_FAILURE() << options.Label1.lines().join("|").toStdString();
            }
        }
    }
    for (int obj = 0; obj < 96; ++obj)
        EXPECT_TRUE(LabelFits(options.lblObj, txt::ArrivedAt(ObjKnd[obj], ObjNam[obj]))) << obj;
    EXPECT_EQ(misfits, 0) << "texts cut off";
}

}  // namespace support
