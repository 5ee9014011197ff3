// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own display lettering: blocky letters with bevelled corners, drawn as
// vector outlines so the pictures never depend on the fonts of the machine.
#pragma once
#include <QPainterPath>
#include <QString>

// Outline of one capital letter in a box of height 1 (y down), starting at x 0.
// Returns an empty path for characters the lettering does not have.
QPainterPath glyphPath(QChar c, double *advance);

// A whole word, scaled to the given cap height, left edge at x 0, top at y 0.
// `tracking` is the extra gap between letters as a fraction of the height;
// `slant` shears the letters to the right like italics (0.2 is a mild slant).
QPainterPath wordPath(const QString &text, double height, double tracking, double slant = 0.0);
