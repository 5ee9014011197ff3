// SPDX-License-Identifier: GPL-3.0-or-later
// The composed music of the game.
#pragma once
#include "synth/song.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace music {

synth::Song intro();      // story scroll, about 100 s
synth::Song mainTheme();  // title sequence, under 52 s
synth::Song menu();       // main menu, under 52 s, restarted every 52 s
synth::Song space();      // calm cruising, 2–3 min
synth::Song flight();     // driving, under way, 2–3 min
synth::Song fight();      // battle, under 63 s, restarted every 63 s
synth::Song station();    // docked, 1.5–2 min
synth::Song victory();    // fanfare, 20–40 s

std::vector<std::pair<std::string, std::function<synth::Song()>>> pieces();

} // namespace music
