// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmPlyNam.h"

#include "backup/backup_files.h"
#include "career/name_box.h"
#include "career/new_career.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "shell/frmMnu.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;

namespace {

constexpr uint32_t Grey = 0x808080, Yellow = 0xFFFF00, Silver = 0xC0C0C0, Red = 0xFF0000;

// The levels from the top of the dialog: factor and colour when chosen.
struct Level {
    float dff;
    uint32_t colour;
};
// The entries follow the order of DffLbl, top to bottom; the level clicked takes its colour, and
// cmdOK_Click reads the factor back by the same index.
constexpr Level Levels[5] = {{1.5f, 0xFF0000}, {1.25f, 0xFF8000}, {1.0f, 0xFFFF00},
                             {0.75f, 0x80FF00}, {0.5f, 0x00FF00}};
// "Average" (factor 1.0) is the one drawn yellow at first, so a level is chosen even if none is
// clicked.
constexpr int Average = 2;

void Put(Label& l, int x, int y, int w, int h, double pt, uint32_t fore, const QString& caption,
         Align align = Align::Center)
{
    l.setFont(gameFont(pt));
    l.setBounds(x, y, w, h);
    l.setForeColor(rgb(fore));
    l.setAlignment(align);
    l.setCaption(caption);
}

void Caption(Label& l, int y, const QString& caption)
{
    // Width and height 0 are placeholders; the auto-size that follows sets the caption's true
    // extent.
    Put(l, 16, y, 0, 0, FontS, Silver, caption, Align::Left);
    l.setAutoSize(true);
}

// The menu that opened the dialog shows its panel again.
void ShwMnuPnl()
{
    // The menu is only asked if it is loaded, so cancelling never creates it.
    if (Forms::loaded<frmMnu>()) Forms::get<frmMnu>().ShwMnuPnl();
}

} // namespace

frmPlyNam::frmPlyNam() : Form(528, 256)
{
    Shape1.setBounds(8, 8, 512, 240);
    Put(lblTtl, 16, 16, 496, 24, FontL, 0xFFFFFF, txt::StartNewGame());
    Put(lblPol, 16, 48, 240, 16, FontM, 0xFFFFFF, txt::YourName());
    Caption(Label1, 72, txt::SurnameCaption());
    Caption(Label2, 120, txt::FirstNamesCaption());
    Caption(Label3, 168, txt::NicknameCaption());
    script::NamBox(txtPlyFamNam, 16, 88, 240);
    script::NamBox(txtPlyFstNam, 16, 136, 240);
    script::NamBox(txtPlyNikNam, 16, 184, 240);
    txtPlyFamNam.onChange = [this] { txtPlyNam_Change(); };
    // The nickname has no change handler; it may stay empty and never blocks OK.
    txtPlyFstNam.onChange = [this] { txtPlyNam_Change(); };

    Put(Label4, 272, 48, 240, 16, FontM, 0xFFFFFF, txt::DifficultyCaption());
    const auto levels = DffLbl();
    for (int k = 0; k < 5; ++k) {
        // The label texts run backwards: the top label, k 0, gets DifficultyLevel(4).
        Put(*levels[k], 272, 88 + 24 * k, 240, 24, FontL, k == Average ? Yellow : Grey,
            txt::DifficultyLevel(4 - k));
        levels[k]->setHand(true);
        levels[k]->onClick = [this, k] { lblDff_Click(k); };
    }

    Put(lblWrn, 16, 224, 240, 17, FontS, Red, txt::CurrentGameLost());
    lblWrn.setVisible(false);
    for (Label* b : {&cmdOK, &cmdCcl}) {
        Put(*b, 0, 224, 112, 18, FontL, 0xFFFFFF, b == &cmdOK ? txt::OkCaption() : txt::CancelCaption());
        b->setHand(true);
        // The button under the pointer turns yellow and the other white; Form_MouseMove sets both
        // white again once the pointer is off them.
        b->onMouseMove = [this, b](int, int, double, double) {
            for (Label* other : {&cmdOK, &cmdCcl}) other->setForeColor(rgb(other == b ? Yellow : 0xFFFFFF));
        };
    }
    cmdOK.setVisible(false);
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCcl.onClick = [this] { cmdCcl_Click(); };
}

void frmPlyNam::Form_Activate()
{
    // a backup that this game would replace is announced, and the buttons make room for it
    const bool backup = script::BakExs();
    lblWrn.setVisible(backup);
    // Both buttons are 112 wide: without the warning they sit centred (144 and 272); with it they
    // move right (272 and 400), clear of the warning at 16..256.
    cmdOK.setLeft(backup ? 272 : 144);
    cmdCcl.setLeft(backup ? 400 : 272);
}

void frmPlyNam::Form_KeyDown(int& KeyCode, int)
{
    // Return confirms only while OK is visible; Esc always cancels.
    if (KeyCode == vk::Return) {
        KeyCode = 0;
        if (cmdOK.Visible()) cmdOK_Click();
    } else if (KeyCode == vk::Esc) {
        KeyCode = 0;
        cmdCcl_Click();
    }
}

void frmPlyNam::Form_MouseMove(int, int, double, double)
{
    cmdOK.setForeColor(Qt::white);
    cmdCcl.setForeColor(Qt::white);
}

void frmPlyNam::txtPlyNam_Change()
{
    // a name of blanks alone is no name
    cmdOK.setVisible(!txtPlyFamNam.Text().trimmed().isEmpty() &&
                     !txtPlyFstNam.Text().trimmed().isEmpty());
}

void frmPlyNam::lblDff_Click(int level)
{
    script::PlySnd(QStringLiteral("click"));
    const auto levels = DffLbl();
    // Only the clicked level gets its colour and the rest turn grey; Dff itself is set only on OK.
    for (int k = 0; k < 5; ++k) levels[k]->setForeColor(rgb(k == level ? Levels[k].colour : Grey));
}

void frmPlyNam::cmdOK_Click()
{
    script::PlySnd(QStringLiteral("click"));
    // the level is read back from the colours, from "very low" up
    const auto levels = DffLbl();
    // The last match wins in this downward loop, so if several labels were coloured the topmost
    // one would count. With level 1 coloured 0xFF8000, Dff becomes 1.25.
    for (int k = 4; k >= 0; --k)
        if (levels[k]->ForeColor() != rgb(Grey)) script::Dff = Levels[k].dff;
    script::PlyFamNam = txtPlyFamNam.Text();
    script::PlyFstNam = txtPlyFstNam.Text();
    // The nickname is stored even when empty.
    script::PlyNikNam = txtPlyNikNam.Text();
    Hide();
    ShwMnuPnl();   // for the time the menu comes back: the new career hides the menu itself
    // The new career starts only after the dialog is hidden and the menu panel restored.
    script::NewCar();
}

void frmPlyNam::cmdCcl_Click()
{
    script::PlySnd(QStringLiteral("click"));
    // Only hidden, the dialog keeps the typed names and the coloured level for the next opening.
    Hide();
    ShwMnuPnl();
}
