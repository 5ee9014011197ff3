// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the combat tests: a battle opened as the encounter dialogs open it, and the
// missiles flown by calling the timers' handlers.
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <initializer_list>

#include "combat/frmBat.h"
#include "flight/frmGam.h"
#include "platform/Control.h"
#include "platform/Forms.h"
#include "state/script.h"
#include "support/fixture.h"

// A new world with a commander of an ordinary name.
class CombatTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        NewWorld();
        script::PlyFstNam = QStringLiteral("John");
        script::PlyFamNam = QStringLiteral("Smith");
    }
};

namespace support {

// A control's place and size as the layout gives them, in its container's scale.
struct Place {
    const platform::Control* c;
    double x, y, w, h;
};
inline void ExpectPlaces(std::initializer_list<Place> places)
{
    for (const Place& p : places)
        EXPECT_EQ(QRectF(p.c->Left(), p.c->Top(), p.c->Width(), p.c->Height()), QRectF(p.x, p.y, p.w, p.h))
            << "control at " << p.x << ", " << p.y;
}

// Runs `inside` at the next turn of the event loop, that is inside the modal screen the
// caller is about to open.
template <class F>
void Inside(F inside)
{
    QTimer::singleShot(0, inside);
}

// Torvan objects of a new world: a planet, a space station, and the Xroaks' planet.
inline constexpr int16_t TvnPlanet = 16, TvnStation = 17, XroakPlanet = 75;

// The battle against `target` (99: a vessel) with the opponent's structure `enemy`, loaded
// and shown (not modally: the test calls the handlers).
inline frmBat& OpenBattle(int16_t target, float enemy = 100)
{
    script::BatTgt = target;
    script::EnmStr = script::EnmStrMax = enemy;
    platform::Forms::get<frmGam>();   // a battle is fought over the main screen
    frmBat& b = platform::Forms::get<frmBat>();
    b.Show();
    return b;
}

// Steps the opponent's missile until it hits (or `most` steps); the steps it took.
inline int StepEnemyMissile(frmBat& b, int most = 60)
{
    int steps = 0;
    while (steps < most && b.tmrEnmMisFly.Enabled()) {
        b.tmrEnmMisFly_Timer();
        ++steps;
    }
    return steps;
}

// Steps the player's missile until it hits.
// A hit that beats the opponent unloads the battle, and the capture's modal loop may delete it,
// so the screen is watched through a guarded pointer.
inline void FlyOwnMissile(frmBat& b)
{
    const QPointer<frmBat> battle(&b);
    for (int k = 0; k < 60 && battle && battle->tmrFrdMisFly.Enabled(); ++k) battle->tmrFrdMisFly_Timer();
}

// The player fires and reloads until the opponent is beaten and the battle closes.
inline void BeatOpponent(frmBat& b)
{
    for (int k = 0; k < 200 && platform::Forms::loaded<frmBat>(); ++k) {
        b.FirMis();
        FlyOwnMissile(b);
        if (platform::Forms::loaded<frmBat>()) b.tmrFrdFir_Timer();
    }
}

// The ship moved to `position` as the arrow keys move it.
inline void MoveShipTo(frmBat& b, int position)
{
    for (int k = 0; k < 50 && b.shpShp.Left() > position; ++k) b.MovShp(-1);
    for (int k = 0; k < 50 && b.shpShp.Left() < position; ++k) b.MovShp(+1);
}

}  // namespace support
