// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/screen_parts.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"

namespace combat {

using namespace platform;

// Sets only font, bounds, colour and alignment; the caption and the background are left to the
// caller.
void PutLbl(Label& l, double x, double y, double w, double h, double pt, uint32_t fore, Align align)
{
    l.setFont(gameFont(pt));
    l.setBounds(x, y, w, h);
    l.setForeColor(rgb(fore));
    l.setAlignment(align);
}

void PutFrm(Shape& s, double x, double y, double w, double h, uint32_t colour)
{
    s.setBounds(x, y, w, h);
    // No fill, so whatever lies under the frame stays visible inside it.
    s.setFillTransparent(true);
    s.setBorderColor(rgb(colour));
    s.setBorderWidth(1);
}

void PutBar(Shape& s, double x, double y, double w, double h, uint32_t colour)
{
    s.setBounds(x, y, w, h);
    s.setFillColor(rgb(colour));
    s.setBorderWidth(0);
}

void PutTxt(Label& l, double x, double y, double w, double h, uint32_t colour)
{
    PutLbl(l, x, y, w, h, FontL, colour, Align::Center);
    l.setBackStyleTransparent(true);
}

void PutDat(Shape& frame, Label& lblDat)
{
    PutFrm(frame, 8, 8, 341, 33, 0xFFFFFF);
    PutTxt(lblDat, 16, 16, 325, 25, 0xFFFFFF);
}

void PutAnsPair(Shape& frame, Label& yes, Label& no, double y)
{
    // The frame fits both answers: at y + 8 and y + 32, 18 high each, the second ends at y + 50,
    // inside the 57-pixel frame.
    PutFrm(frame, 8, y, 341, 57, 0xFFFF00);
    PutAns(yes, 16, y + 8, 325, 18);
    PutAns(no, 16, y + 32, 325, 18);
}

void PutAns(Label& l, double x, double y, double w, double h)
{
    PutTxt(l, x, y, w, h, 0xFFFFFF);
    l.setHand(true);
}

void HovAns(const Label* over, const std::vector<Label*>& answers)
{
    // Compares pointers only: with nullptr, or with a label not in the list, every answer turns
    // white.
    for (Label* a : answers) a->setForeColor(rgb(a == over ? 0xFFFF00 : 0xFFFFFF));
}

void HovSet(std::initializer_list<Label*> answers, std::initializer_list<Label*> others)
{
    // Copied into a vector, since the lambdas outlive the call and an initializer_list's array
    // does not; each handler holds its own copy.
    const std::vector<Label*> all(answers);
    for (Label* a : answers) a->onMouseMove = [all, a](int, int, double, double) { HovAns(a, all); };
    for (Label* o : others) o->onMouseMove = [all](int, int, double, double) { HovAns(nullptr, all); };
}

}  // namespace combat
