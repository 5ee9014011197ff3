// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the state report, the promotion, the reprimand and the quit question fits
// its label in the build's language, for every rank: run after NewWorld.
namespace support {

void ExpectReviewTextsFit();

}  // namespace support
