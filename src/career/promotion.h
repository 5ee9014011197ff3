// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fleet Command's reviews at a planet of the humans: who is promoted and who is reprimanded.
namespace script {

// Whether the review at object i takes place: a planet whose people and holder are both the
// humans.
bool RvwHer(int i);

// Whether the officer has the merits for the next rank: the merit points of the rank he holds,
// more than a year since the last promotion and a positive courage rating. Never beyond Admiral.
bool PrmMrt();

// Whether the officer is promoted now: he has the merits, and for the Admiral's rank it is
// before 1 July 2506 (from then on the General with those merits retires as an Admiral).
bool PrmDue();

// The reprimand the courage rating earns: 0 none, 1 the mild one (-10 < Rep <= -5),
// 2 the harsh one (-20 < Rep <= -10). At -20 and below the officer is thrown out instead.
int RepDue();

}  // namespace script
