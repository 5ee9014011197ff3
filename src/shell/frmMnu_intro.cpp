// SPDX-License-Identifier: GPL-3.0-or-later
// frmMnu: the intro, its skipping and the story replay. One tick is one step; AnmFrm counts them.
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/sound.h"
#include "shell/frmMnu.h"
#include "state/script.h"

using namespace platform;
using script::AnmFrm;

namespace {

// Both the skip and step 920 put the story panel back here, so a later replay scrolls it up from
// the same start.
constexpr double StoryTop = 780;   // the story panel out of view, below the screen

// The title line, steps 901..919: it grows by 2 pt a step while it fades from yellow through
// orange and red to nearly black.
constexpr struct {
    // These are the red and green parts only, since TtlStp always sets blue to 0. Step k uses
    // entry k - 901.
    int red, green;
} TitleColour[19] = {
    {255, 230}, {255, 204}, {255, 179}, {255, 153}, {255, 128}, {255, 102}, {255, 77},
    {255, 51},  {255, 26},  {255, 0},   {230, 0},   {204, 0},   {179, 0},   {153, 0},
    {127, 0},   {102, 0},   {77, 0},    {51, 0},    {26, 0},
};

}  // namespace

void frmMnu::TtlStp(int step)
{
    // Only steps 901..919 come here, so the index runs from 0 to 18.
    const auto& c = TitleColour[step - 901];
    // The size grows from 14 pt at step 901 to 14 + 2 × 18 = 50 pt at step 919.
    Label14.setFont(gameFont(14 + 2 * (step - 901)));
    Label14.setForeColor(QColor(c.red, c.green, 0));
    ShwPic(step - 899);   // 02 .. 20
}

// AnmFrm is shared with tmrSty_Timer, and lblSkpInt_Click and ShwTtl jump it to 900. The interval
// set at a step is the wait before the next step. For example, step 900 sets 2000 ms, which is the
// pause before the title starts.
void frmMnu::tmrAnm_Timer()
{
    const int step = ++AnmFrm;
    if (step <= 899) {
        // Each scroll step resets 110 ms, which overrides the interval the timer started with.
        tmrAnm.setInterval(110);
        if (step == 1) script::PlyMus(QStringLiteral("intro"));
        // The panel rises one unit a step, so 899 steps move it 899 units.
        picSty.setTop(picSty.Top() - 1);
    } else if (step == 900) {
        tmrAnm.setInterval(2000);
        // The skip button goes once the story ends, whether it scrolled to the end or was skipped.
        lblSkpInt.setVisible(false);
    } else if (step <= 919) {
        tmrAnm.setInterval(100);
        TtlStp(step);
        if (step == 901) {
            script::PlyMus(QStringLiteral("maintheme"));
            // The sound check runs only with music on. cmdSty_Click and RstGam switch it off
            // again.
            if (script::MusOn == script::True) tmrSndChk.setEnabled(true);
        }
    } else if (step == 920) {
        tmrAnm.setInterval(960);
        ShwPic(21);
        picSty.setTop(StoryTop);
        Label15.setVisible(true);
    } else if (step == 921) {
        tmrAnm.setInterval(960);
        script::PlySnd(QStringLiteral("orchesterhits"));
        // After the fade the title returns to the large font in pure yellow.
        Label14.setFont(gameFont(FontL));
        Label14.setForeColor(rgb(0xFFFF00));
        ShwPic(22);
        Label15.setVisible(false);
    } else if (step == 922) {
        tmrAnm.setInterval(960);
        ShwPic(23);
    } else {
        picMnu.setVisible(true);
        lblVrs.setVisible(true);
        tmrAnm.setEnabled(false);
        AnmFrm = 0;
    }
}

void frmMnu::lblSkpInt_Click()
{
    script::PlySnd(QStringLiteral("click"));
    lblSkpInt.setVisible(false);
    picSty.setTop(StoryTop);
    // With AnmFrm at 900 and a 40 ms interval, step 900 follows almost at once, and then its own 2
    // s pause.
    tmrAnm.setInterval(40);
    AnmFrm = 900;
}

// This relies on AnmFrm being 0, as the end of tmrAnm_Timer leaves it, so tmrSty sees ticks 1..22.
void frmMnu::cmdSty_Click()
{
    script::PlySnd(QStringLiteral("click"));
    script::PlyMus(QString());
    tmrSndChk.setEnabled(false);
    lblVrs.setVisible(false);
    picMnu.setVisible(false);
    tmrSty.setEnabled(true);
}

// Ticks 1..21 show the pictures backwards. Tick 22 hands over to tmrAnm, which plays the whole
// intro again from the scroll.
void frmMnu::tmrSty_Timer()
{
    const int tick = ++AnmFrm;
    if (tick <= 21) {
        ShwPic(22 - tick);   // 21 down to 01
        return;
    }
    tmrSty.setEnabled(false);
    // Resetting to 0 makes tmrAnm's next tick step 1, which starts the intro music and the scroll.
    AnmFrm = 0;
    tmrAnm.setEnabled(true);
    lblSkpInt.setVisible(true);
}

// The next tick is step 901, so the title plays without the story, and it ends by showing the menu
// panel again.
void frmMnu::ShwTtl()
{
    ShwPic(1);
    for (QWidget* w : std::initializer_list<QWidget*>{&cmdCntGam, &lblF1, &lblVrs, &picMnu})
        w->setVisible(false);
    Show();
    lblSkpInt.setVisible(false);
    AnmFrm = 900;
    tmrAnm.setInterval(2000);   // as step 900 sets it
    tmrAnm.setEnabled(true);
}
