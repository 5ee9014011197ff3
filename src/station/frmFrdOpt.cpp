// SPDX-License-Identifier: GPL-3.0-or-later
// frmFrdOpt: the layout, the arrival's colours and offers, the keys and the hover colours.
#include "station/frmFrdOpt.h"

#include "career/frmPrm.h"
#include "career/promotion.h"
#include "flight/map_selection.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/KeyCodes.h"
#include "platform/MenuEntry.h"
#include "state/script.h"
#include "station/object_info.h"
#include "station/station_rules.h"
#include "text/text.h"

using namespace platform;
using namespace script;

namespace {

// Right edge, in pixels, at which ShwInf keeps the information block.
constexpr double InfRight = 505;

// Two colours per people: band for the name label, form for the whole screen's background.
struct Colours {
    uint32_t band, form;
};

// The band and the screen in the colours of the object's people; none for an unknown people.
bool ColoursOf(const QString& people, Colours& c)
{
    // The comparison is against the build's own side texts, so ObjOwn must hold those exact
    // strings. On false, c is left untouched and the caller keeps its current colours.
    if (people == txt::Humans()) c = {0x0000FF, 0x0000AA};
    else if (people == txt::Apaars()) c = {0x00FF00, 0x00AA00};
    else if (people == txt::Torvans()) c = {0xFF0000, 0xAA0000};
    else if (people == txt::Xroaks()) c = {0xFFFF00, 0xAAAA00};
    else return false;
    return true;
}

}  // namespace

// The screen is 512 by 384 pixels; every position below is in that space.
frmFrdOpt::frmFrdOpt() : Form(512, 384)
{
    // Starts in the humans' screen colour, the same pair ColoursOf gives for txt::Humans(), until
    // ShwArr recolours it.
    setBackColor(rgb(0x0000AA));

    lblObjNam.setBounds(0, 0, 512, 41);
    lblObjNam.setFont(gameFont(24));
    lblObjNam.setForeColor(Qt::black);
    lblObjNam.setBackColor(rgb(0x0000FF));
    lblObjNam.setAlignment(Align::Center);
    // Placeholder caption naming object 9 until ShwArr sets the real kind and name.
    lblObjNam.setCaption(txt::KindName(txt::Planet(), txt::ObjectName(9)));

    lblInf.setFont(gameFont(FontS));
    lblInf.setForeColor(rgb(0xC0C0C0));
    lblInf.setBackStyleTransparent(true);
    lblInf.setAlignment(Align::Right);
    // Auto-size makes Width() follow the caption, which ShwInf needs to right-align the block.
    lblInf.setAutoSize(true);
    lblInf.setTop(48);
    // Placeholder text until Form_Load calls ShwObjInf with the real information.
    ShwInf(QStringLiteral("..."));

    // Groups of entries step right by 48 pixels (24, 72, 120, 168, 216), so each group starts
    // further in than the one above.
    MakeEntry(cmdTnk, 24, 96, txt::RefillTanksEntry());
    MakeEntry(cmdFix, 24, 120, txt::RepairShipEntry());
    MakeEntry(cmdWpn, 24, 144, txt::ReloadWeaponEntry());
    MakeEntry(cmdWrmAdj, 24, 168, txt::AdjustGeneratorEntry());
    MakeEntry(cmdDefTak, 72, 200, txt::TakeDefenseEntry());
    MakeEntry(cmdDefIns, 72, 224, txt::InstallDefenseEntry());
    MakeEntry(cmdSts, 120, 256, txt::ViewStateEntry());
    MakeEntry(cmdLog, 120, 280, txt::ViewLogEntry());
    MakeEntry(cmdQut, 168, 312, txt::QuitServiceEntry());
    // Placeholder name; ShwArr replaces it with the object's own name.
    MakeEntry(cmdLve, 216, 344, txt::LeaveEntry(txt::ObjectName(9)));
    // Only cmdSts, cmdLog and cmdLve start visible; ShwArr and ShwObjInf switch the others on.
    for (Label* entry : {&cmdTnk, &cmdFix, &cmdWpn, &cmdWrmAdj, &cmdDefTak, &cmdDefIns, &cmdQut})
        entry->setVisible(false);

    cmdTnk.onClick = [this] { cmdTnk_Click(); };
    cmdFix.onClick = [this] { cmdFix_Click(); };
    cmdWpn.onClick = [this] { cmdWpn_Click(); };
    cmdWrmAdj.onClick = [this] { cmdWrmAdj_Click(); };
    cmdDefTak.onClick = [this] { cmdDefTak_Click(); };
    cmdDefIns.onClick = [this] { cmdDefIns_Click(); };
    cmdSts.onClick = [this] { cmdSts_Click(); };
    cmdLog.onClick = [this] { cmdLog_Click(); };
    cmdQut.onClick = [this] { cmdQut_Click(); };
    cmdLve.onClick = [this] { cmdLve_Click(); };
}

// ShwObjInf both fills the block and offers F5/F6; the review of promotion and reprimand runs only
// when RvwHer accepts the current object.
void frmFrdOpt::Form_Load()
{
    HidMapSel();
    ShwObjInf(ObjCur);
    if (RvwHer(ObjCur)) RvwChk();   // Fleet Command's promotion and reprimand
}

void frmFrdOpt::ShwInf(const QString& text)
{
    lblInf.setCaption(text);
    // Keeps the right edge fixed whatever the text's width: a 200-pixel caption goes to left 505 −
    // 200 = 305.
    lblInf.setLeft(InfRight - lblInf.Width());
}

void frmFrdOpt::ShwArr(int i)
{
    Colours c;
    // For a people ColoursOf does not know, the band and background keep the colours they had.
    if (ColoursOf(ObjOwn[i], c)) {
        lblObjNam.setBackColor(rgb(c.band));
        setBackColor(rgb(c.form));
    }
    lblObjNam.setCaption(txt::KindName(ObjKnd[i], ObjNam[i]));
    cmdLve.setCaption(txt::LeaveEntry(ObjNam[i]));
    // entries are only ever switched on here
    if (OfrTnk()) cmdTnk.setVisible(true);
    if (OfrFix()) cmdFix.setVisible(true);
    if (OfrQut(i)) cmdQut.setVisible(true);
    if (OfrWrmAdj(i)) cmdWrmAdj.setVisible(true);
    if (OfrWpn(i)) cmdWpn.setVisible(true);
}

void frmFrdOpt::Form_KeyDown(int& KeyCode, int)
{
    // Each key maps to an entry and its click handler through pointers to members, so one loop
    // serves all ten keys.
    struct Key {
        int code;
        Label frmFrdOpt::*entry;
        void (frmFrdOpt::*action)();
    };
    static constexpr Key keys[] = {
        {vk::F1, &frmFrdOpt::cmdTnk, &frmFrdOpt::cmdTnk_Click},
        {vk::F2, &frmFrdOpt::cmdFix, &frmFrdOpt::cmdFix_Click},
        {vk::F3, &frmFrdOpt::cmdWpn, &frmFrdOpt::cmdWpn_Click},
        {vk::F4, &frmFrdOpt::cmdWrmAdj, &frmFrdOpt::cmdWrmAdj_Click},
        {vk::F5, &frmFrdOpt::cmdDefTak, &frmFrdOpt::cmdDefTak_Click},
        {vk::F6, &frmFrdOpt::cmdDefIns, &frmFrdOpt::cmdDefIns_Click},
        {vk::F9, &frmFrdOpt::cmdSts, &frmFrdOpt::cmdSts_Click},
        {vk::F10, &frmFrdOpt::cmdLog, &frmFrdOpt::cmdLog_Click},
        {vk::F12, &frmFrdOpt::cmdQut, &frmFrdOpt::cmdQut_Click},
        {vk::Esc, &frmFrdOpt::cmdLve, &frmFrdOpt::cmdLve_Click},
    };
    // A key acts only while its entry is visible, so a hidden service cannot be reached by
    // keyboard; the first match runs and ends the search.
    for (const Key& key : keys)
        if (KeyCode == key.code && (this->*key.entry).Visible()) {
            (this->*key.action)();
            return;
        }
}

void frmFrdOpt::Form_MouseMove(int, int, double, double)
{
    // All ten entries go to WhiteEntries, hidden ones included.
    WhiteEntries({&cmdTnk, &cmdFix, &cmdWpn, &cmdWrmAdj, &cmdDefTak, &cmdDefIns, &cmdSts, &cmdLog, &cmdQut,
                  &cmdLve});
}
