// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks of the combat screens.
#include "platform/Label.h"
#include "platform/Shape.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace combat {

// A label of a fixed size: font size in points, text colour (RRGGBB), alignment.
void PutLbl(platform::Label& l, double x, double y, double w, double h, double pt, uint32_t fore,
            platform::Align align);
// An outlined frame (1-pixel border, no fill).
void PutFrm(platform::Shape& s, double x, double y, double w, double h, uint32_t colour);
// A filled shape without a border.
void PutBar(platform::Shape& s, double x, double y, double w, double h, uint32_t colour);

// A text of the encounter dialogs: Arial 12 bold italic, centred, in `colour`.
void PutTxt(platform::Label& l, double x, double y, double w, double h, uint32_t colour);

// The game date at the top of an encounter dialog, in its white frame.
void PutDat(platform::Shape& frame, platform::Label& lblDat);
// The two answers of an encounter dialog in their yellow frame, which starts at y.
void PutAnsPair(platform::Shape& frame, platform::Label& yes, platform::Label& no, double y);

// Answer labels: white, turning yellow under the mouse, with the hand pointer.
void PutAns(platform::Label& l, double x, double y, double w, double h);
// The mouse over one answer (or over none, nullptr): that one yellow, the others white.
void HovAns(const platform::Label* over, const std::vector<platform::Label*>& answers);
// The hover of a dialog: each answer turns yellow under the mouse, and the dialog's other
// labels turn the answers white again, as the bare dialog does.
void HovSet(std::initializer_list<platform::Label*> answers, std::initializer_list<platform::Label*> others);

}  // namespace combat
