#include "support/fixture.h"

#include "state/random.h"
#include "state/script.h"

void GameTest::SetUp()
{
    ASSERT_TRUE(home_.isValid());
    qputenv("NEBRAX_HOME", home_.path().toUtf8());
    script::ClrStt();
    script::Randomize(12345);
}

void GameTest::TearDown()
{
    script::ClrStt();
    qunsetenv("NEBRAX_HOME");
}

void GameTest::NewWorld(float dff, unsigned seed)
{
    script::ClrStt();
    script::Randomize(seed);
    script::Dff = dff;
    script::IniWld();
}
