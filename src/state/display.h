// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules show. A rule calls these at its step of the day (and the message line, the
// news and the log window through ShwMsg, ShwNws and SetLogTxt of career/log.h); the screens
// fill in the hooks once at start-up (ConnectScreens). A hook left empty shows nothing, so
// every rule runs without any screen: the war of a benchmark, a backup tool, the autopilot.
#include <QString>

namespace script {

struct Display {
    void (*fleets)() = nullptr;    // the fleet maps: the grids or the ship's sector changed
    void (*date)() = nullptr;      // the date of the day (GamDat)
    void (*drag)() = nullptr;      // the drag just computed (Drg)
    void (*warning)() = nullptr;   // the Second Officer's warning, waited for
    bool (*flying)() = nullptr;    // whether the propulsion runs
    void (*message)(const QString& text) = nullptr;   // the message line (ShwMsg)
    void (*alarm)(const QString& text) = nullptr;     // the message line in red (ShwAlm)
    void (*news)(const QString& text) = nullptr;      // the news and its date (ShwNws)
    void (*log)() = nullptr;       // the log text changed (ShpLog)
    void (*leave)() = nullptr;     // the career ends: the ship stops, a station stay ends
    void (*gameOver)() = nullptr;  // the game-over screen, for GamOvrCod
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
// A career that ends leaves the screens of its day: a flying ship stops as if the propulsion
// button were pressed, a stay at a station ends.
void LveGam();
// The game-over screen, which takes GamOvrCod as it loads; nobody waits for it.
void ShwGamOvr();

}  // namespace script
