#pragma once
// The backdrop frmBlk: a black full-screen window behind every screen, taking no input.
// Screens lie on it, centred. On the offscreen platform (tests) it is at least 1024 × 768;
// with --window it is a normal window of 1024 × 768.
#include <QWidget>

namespace platform {

class Backdrop : public QWidget {
    Q_OBJECT
public:
    Backdrop();

    void Show();
    void Hide();
    void Unload() { Hide(); } // the screens on it stay loaded
    bool Visible() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
};

// The backdrop, created (not shown) on first use.
Backdrop& backdrop();

} // namespace platform
