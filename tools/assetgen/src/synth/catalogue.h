// Every sound of the game, rendered to WAV files.
#pragma once
#include <string>

// Renders every effect and music piece whose name contains `only` (all when empty)
// into `dir` as <name>.wav; returns the number of files written.
int renderAllSounds(const std::string &dir, const std::string &only);
