// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backdrop frmBlk: a black window behind every screen, taking no input. Screens lie on
// it, centred in the 1024 × 768 game area. It covers the whole screen, or it is a window the
// player can resize (F11 and Alt+Enter switch, on every screen); the game area scales with
// it. On the offscreen platform (tests) it is at least 1024 × 768, or 1024 × 768 as a window.
// On a screen too small for the game area it lies in a ShrunkView, which is then the window.
#include <QWidget>

class QScreen;

namespace platform {

class ShrunkView;

class Backdrop : public QWidget {
    Q_OBJECT
public:
    Backdrop();
    ~Backdrop() override;

    void Show();
    void Hide();
    void Unload() { Hide(); } // the screens on it stay loaded
    bool Visible() const { return !isHidden(); }

    // Between the whole screen and a window, remembered for the next start.
    void switchFullScreen();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void showAsChosen();
    QScreen* homeScreen() const;
    // The player's window: the backdrop, or the view it lies in on a small screen.
    QWidget& playerWindow();
    bool shownOnce_ = false;
    ShrunkView* shrunk_ = nullptr;
};

// The backdrop, created (not shown) on first use.
Backdrop& backdrop();

} // namespace platform
