// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell_look.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>

#include "backup/backup_files.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Shape.h"
#include "platform/sound.h"
#include "shell/frmMnu.h"
#include "text/text.h"

using namespace platform;

namespace shell {

void Put(Label& label, const Txt& at, const QString& caption)
{
    label.setBounds(at.left, at.top, at.width, at.height);
    label.setFont(gameFont(at.pt, at.bold, at.italic, QString::fromLatin1(at.family)));
    label.setForeColor(at.colour);
    label.setAlignment(at.align);
    label.setWordWrap(true);
    label.setBackStyleTransparent(true);   // the dialogs' frames show through
    label.setCaption(caption);
}

void SmallText(Label& label, const Txt& at, const QString& caption)
{
    Txt t = at;
    t.colour = systemText();
    t.family = "Tahoma";
    Put(label, t, caption);
    // one line each: the face that stands in for Tahoma runs wider, so a long line is drawn
    // a little smaller rather than broken
    label.setWordWrap(false);
    QFont font = label.font();
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(caption) > at.width) {
        font.setPixelSize(font.pixelSize() - 1);
        label.setFont(font);
    }
}

void SmallWindow(Form& window, Label& vandrels, Label& nebrax, Label& torvans)
{
    window.setBackColor(systemFace());
    window.setDialogFrame(true);
    SmallText(vandrels, {16, 40, 232, 25, 12, {}, Align::Left, false, false}, txt::Vandrels());
    SmallText(nebrax, {8, 56, 240, 33, 24, {}, Align::Center, true, false}, txt::Nebrax());
    SmallText(torvans, {8, 96, 232, 25, 12, {}, Align::Right, true, false}, txt::TorvansZuzuzu());
}

void DlgFrm(Shape& frame, int width, int height)
{
    frame.setBounds(8, 8, width - 16, height - 16);
    frame.setBorderColor(Qt::white);
}

void ClsToMnu(Form& dialog)
{
    script::PlySnd(QStringLiteral("click"));
    dialog.Unload();
    if (Forms::loaded<frmMnu>()) Forms::get<frmMnu>().ShwMnuPnl();
}

bool BakExists()
{
    script::RcvBak();   // a pair a crash left half moved counts once it is complete
    return QFile::exists(script::GamPath());
}

void EndPrg() { QCoreApplication::exit(0); }

}  // namespace shell
