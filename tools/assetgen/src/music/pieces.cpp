// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/music.h"

namespace music {

// Pairs each piece name with its generator function. The functions are stored rather than called
// here, so a caller runs only the songs it picks.
std::vector<std::pair<std::string, std::function<synth::Song()>>> pieces()
{
    return {{"intro", intro},   {"maintheme", mainTheme}, {"menu", menu},       {"space", space},
            {"flight", flight}, {"fight", fight},         {"station", station}, {"victory", victory}};
}

} // namespace music
