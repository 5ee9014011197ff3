// SPDX-License-Identifier: GPL-3.0-or-later
// Every sound of the game, rendered to WAV files.
#pragma once
#include <string>
#include <vector>

// Renders every effect and music piece named `only` (all when empty)
// into `dir` as <name>.wav; returns the number of files written.
struct SoundNote {
    std::string name;
    double seconds;
    bool music;
    std::string what;
};

// With `levels` it prints each music track's level in the mix, for balancing.
// `notes` receives what was written, for the resource index.
int renderAllSounds(const std::string &dir, const std::string &only, bool levels = false,
                    std::vector<SoundNote> *notes = nullptr);
