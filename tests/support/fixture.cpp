// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/Clock.h"
#include "platform/Forms.h"
#include "state/random.h"
#include "state/script.h"

// Every screen unloaded and deleted: a test finds none of another test's screens.
static void UnloadScreens()
{
    // No event loop runs between tests, so the deferred deletions left by unloading are carried
    // out here, before the next test starts.
    platform::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameTest::SetUp()
{
    // The temporary folder is made with the fixture; NEBRAX_HOME points the game's app folder at
    // it for this test alone.
    ASSERT_TRUE(home_.isValid());
    qputenv("NEBRAX_HOME", home_.path().toUtf8());
    QLocale::setDefault(QLocale::c());
    UnloadScreens();
    script::ClrStt();
    // A fixed seed makes every test draw the same random numbers on every run.
    script::Randomize(12345);
}

void GameTest::TearDown()
{
    UnloadScreens();
    // The clock is unpinned for fixtures such as GameOverTest that pin it in their SetUp.
    platform::unpinClock();
    script::ClrStt();
    QLocale::setDefault(QLocale::system());
    qunsetenv("NEBRAX_HOME");
}

void GameTest::NewWorld(float dff, unsigned seed)
{
    // The state is cleared again, so the world is built from nothing under its own seed (default
    // 1, not the 12345 that SetUp uses).
    script::ClrStt();
    script::Randomize(seed);
    script::Dff = dff;
    script::IniWld();
}
