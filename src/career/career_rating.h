// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a finished career is rated: the final score, the courage band, the fight efficiency.
#include <cstdint>

namespace script {

// End reasons that end the war itself.
bool IsVictory(int16_t code);   // 9, 10, 18
bool IsDefeat(int16_t code);    // 11, 12, 19

// The score multiplier of an end reason on game day `day`: a quick victory multiplies the
// score, a long resistance softens a defeat, every other end leaves it as it is.
double ScrMul(int16_t code, int32_t day);

// The final score, always a multiple of 50, from the score collected during play.
int32_t FinScr(int32_t scr, int16_t rnk, float rep, double mul, float dff);

// Band 0 (a coward, -20 and below) .. 9 (a hero, above 20) of a courage rating, in steps of 5.
int RepBnd(double rep);

// Level 0 (very low) .. 4 (very high) of a difficulty factor 0.5 .. 1.5.
int DffLvl(float dff);

// Whether the fight efficiency is rated: both sides have fired at least once.
bool FgtRtd();

// Average damage of the player's missiles against the enemy's, around 50; 0 while either
// side has not fired yet.
int FgtEff();

// Rates the finished career in the state: Scr becomes the final score, Rep is rounded.
void RatCar();

}  // namespace script
