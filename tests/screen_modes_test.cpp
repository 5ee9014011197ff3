// SPDX-License-Identifier: GPL-3.0-or-later
// F11 and Alt+Enter switch between the whole screen and a window on every screen, leave the
// game as it was, never reach a screen's own keys, and the choice is there at the next start.
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Backdrop.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/ScreenSetup.h"
#include "support/fixture.h"
#include "support/keys.h"
#include "support/main_screen.h"

using namespace platform;

namespace {

// A screen that notes the keys its key preview sees.
class KeyNotes : public Form {
public:
    KeyNotes() : Form(400, 300) {}
    // Records each key with its shift state in arrival order, so a test can compare the whole
    // sequence the form was given; an empty list means no key reached it.
    void Form_KeyDown(int& KeyCode, int Shift) override { seen.push_back({KeyCode, Shift}); }
    std::vector<std::pair<int, int>> seen;
};

// Each test starts with the settings pointed at a fresh temporary folder and the screen set up as
// if the game were started with --fullscreen, so a choice remembered elsewhere cannot decide the
// starting mode.
class ScreenModes : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // remembered() reads nebrax/nebrax.conf under this folder, so this must be set before
        // anything writes the choice.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        startAs({"nebrax_eng", "--fullscreen"});
    }
    void TearDown() override
    {
        // Full screen is restored while XDG_CONFIG_HOME still points at the temporary folder, so
        // whatever this start-up reads or writes stays there and the next test begins in full
        // screen with a visible backdrop.
        startAs({"nebrax_eng", "--fullscreen"});
        backdrop().Show();
        qunsetenv("XDG_CONFIG_HOME");
        GameTest::TearDown();
    }
    static void startAs(std::vector<const char*> args)
    {
        // Passes the options the way a program's main passes its argv; the count comes from the
        // vector.
        setUpScreen(int(args.size()), const_cast<char**>(args.data()));
    }
    static void press(int keyCode, int shift = 0)
    {
        sendKeyToActive(keyCode, shift);
        // Processing events lets the switch finish resizing the backdrop and writing the setting
        // before the next check.
        QApplication::processEvents();
    }
    QString remembered() const
    {
        // Reads the stored choice from the INI file itself: "true" after a switch to a window,
        // "false" after a switch back to full screen.
        return QSettings(config_.filePath("nebrax/nebrax.conf"), QSettings::IniFormat)
            .value("screen/window").toString();
    }

private:
    QTemporaryDir config_;
};

TEST_F(ScreenModes, F11AndAltEnterSwitchTheMainScreenAndBackWithTheGameUnchanged)
{
    frmGam& g = support::StartCareer();
    Backdrop& back = backdrop();
    back.Show();
    g.cmdAut_Click();
    // The course coordinates are kept so the checks after each switch can show the game state is
    // untouched.
    const float x = script::CrdPosX, y = script::CrdPosY;
    const QSize whole = back.size();
    ASSERT_GE(whole.width(), 1024);
    ASSERT_FALSE(windowed());

    press(vk::F11);
    EXPECT_TRUE(windowed());
    EXPECT_EQ(back.size(), QSize(1024, 768));
    EXPECT_EQ(g.pos(), QPoint(0, 0)) << "the game area fills the window";
    EXPECT_EQ(remembered(), "true");
    EXPECT_EQ(Forms::active(), &g);
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.ApaOn());
    EXPECT_EQ(script::CrdPosX, x);
    EXPECT_EQ(script::CrdPosY, y);

    // Alt+Enter switches too, here back from the window, and the size returns to what full screen
    // had.
    press(vk::Return, AltMask);
    EXPECT_FALSE(windowed());
    EXPECT_EQ(back.size(), whole);
    EXPECT_EQ(remembered(), "false");
    EXPECT_EQ(Forms::active(), &g);
    EXPECT_TRUE(g.ApaOn());
    // the screen's own keys still reach it
    press(vk::A);
    EXPECT_FALSE(g.ApaOn());
}

TEST_F(ScreenModes, TheSwitchingKeysNeverReachAScreenAndOthersDo)
{
    KeyNotes& notes = Forms::get<KeyNotes>();
    notes.Show();
    press(vk::F11);
    press(vk::Return, AltMask);
    // Shift+F11 also counts as a switch; three switches from full screen end in a window.
    press(vk::F11, ShiftMask);
    EXPECT_TRUE(notes.seen.empty());
    EXPECT_TRUE(windowed()) << "three switches";
    press(vk::F10);
    press(vk::Return);
    // Return with Ctrl is not Alt+Enter and reaches the form, as do plain Return and F10.
    press(vk::Return, CtrlMask);
    const std::vector<std::pair<int, int>> expected{{vk::F10, 0}, {vk::Return, 0}, {vk::Return, CtrlMask}};
    EXPECT_EQ(notes.seen, expected);
    notes.Unload();
}

TEST_F(ScreenModes, TheRememberedChoiceOpensTheNextStartAndAnOptionWinsForOneRun)
{
    struct Case {
        std::vector<const char*> args;
        bool window;
    };
    // With a window remembered, a plain start opens a window, --fullscreen wins for its run only,
    // and the next plain start is windowed again.
    setWindowed(true);
    for (const Case& c : {Case{{"nebrax_eng"}, true}, Case{{"nebrax_eng", "--fullscreen"}, false},
                          Case{{"nebrax_eng"}, true}}) {
        startAs(c.args);
        EXPECT_EQ(windowed(), c.window) << c.args.size();
    }
    setWindowed(false);
    for (const Case& c : {Case{{"nebrax_eng"}, false}, Case{{"nebrax_eng", "--window"}, true},
                          Case{{"nebrax_eng", "--window", "--fullscreen"}, false},
                          Case{{"nebrax_eng"}, false}}) {
        startAs(c.args);
        EXPECT_EQ(windowed(), c.window) << c.args.size();
    }
}

}  // namespace
