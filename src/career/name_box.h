// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name boxes of the new career and of the new ship.
namespace platform { class TextBox; }

namespace script {

// A box for a name: white on black, Arial 12 pt bold italic, 26 pixels high, at most 20
// characters, taken as typed. A double quote cannot be typed (the backup and the score list
// keep every name between double quotes), nor a control or bidi character.
void NamBox(platform::TextBox& box, int left, int top, int width);

}  // namespace script
