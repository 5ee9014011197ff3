#pragma once
// What the rules show. A rule calls these at its step of the day; the screens fill in the
// hooks once at start-up (ConnectScreens). A hook left empty shows nothing, so every rule
// runs without any screen: the war of a benchmark, a backup tool, the autopilot.

namespace script {

struct Display {
    void (*fleets)() = nullptr;    // the fleet maps: the grids or the ship's sector changed
    void (*date)() = nullptr;      // the date of the day (GamDat)
    void (*drag)() = nullptr;      // the drag just computed (Drg)
    void (*warning)() = nullptr;   // the Second Officer's warning, waited for
    bool (*flying)() = nullptr;    // whether the propulsion runs
};

Display& Dsp();

// Repaints the five fleet maps from the grids and the ship's sector.
void DrwFlt();
// Shows the date of the day.
void ShwDat();
// Shows the drag, with its warning from 0.5 on.
void ShwDrg();
// The warning to a commander who has not fought for a year (or a year and a half); returns
// once it has been read.
void ShwWrn();
// The ship is flying exactly while its propulsion runs; without a screen it never does.
bool Flying();

}  // namespace script
