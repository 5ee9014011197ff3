// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen: a borderless window of fixed pixel size, black unless told otherwise.
//
// A screen lies on the backdrop, centred and not movable; Window::TopLevel makes it a
// window of its own, centred on the screen (the start-up and farewell windows).
//
// Lifecycle (through Forms::get, which creates a screen in its design state and calls
// Form_Load): Show() shows it and brings it to the front; ShowModal() shows it and returns
// only when it hides or unloads, meanwhile every other screen's timers keep firing while
// mouse and keys reach no other screen; Hide() hides it and keeps its state; Unload()
// calls Form_Unload, stops its timers, hides it, forgets it (the next Forms::get builds
// it afresh) and deletes it once the event loop is back from the current event.
//
// Key preview: every key pressed or released on the screen or any of its controls first
// goes to Form_KeyDown / Form_KeyUp with its classic code (KeyCodes.h) and shift mask.
// Setting KeyCode to 0 consumes the key; otherwise it goes on to the control that has the
// focus. Auto-repeated presses come as presses (no releases in between); keys without a
// classic code skip the preview.
//
// Activation: the active screen is the top modal one, or else the last one shown that is
// still visible. Form_Activate runs each time a screen becomes the active one: when shown,
// and when a screen above it goes away. The active screen gets the keyboard focus (its
// first control that takes the focus, or the screen itself).
#include <QColor>
#include <QWidget>
#include <optional>
#include <typeindex>

class QEventLoop;

namespace platform {

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Window { OnBackdrop, TopLevel };
    Form(int width, int height, Window window = Window::OnBackdrop);
    ~Form() override;

    void Show();
    void ShowModal();
    void Hide();
    void Unload();
    bool Visible() const { return !isHidden(); }
    bool Modal() const;
    bool Unloaded() const { return unloaded_; }

    void setBackColor(QColor color);
    QColor BackColor() const { return back_; }
    // A thin raised frame around the edge in the system's dialog colours.
    void setDialogFrame(bool on);

    // Events; the screens override what they need. Mouse positions are in pixels, buttons
    // and shift as in Control.h and KeyCodes.h. Mouse events come only from the bare
    // screen (and shapes and lines, which take no mouse input).
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_KeyDown(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_KeyUp(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_MouseDown(int Button, int Shift, double X, double Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    virtual void Form_MouseMove(int Button, int Shift, double X, double Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    virtual void Form_Unload() {}

    // Hiding a modal screen, however it is done, ends its modal loop.
    void setVisible(bool visible) override;

    // Centres the screen on the backdrop (or a top-level one on the screen); a screen given a
    // place of its own stands there instead, in the 1024 × 768 game area centred on the backdrop.
    void centre();
    void setPlace(int left, int top);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    friend class Forms;
    friend class KeyPreview;
    void raiseAndShow();

    QColor back_ = Qt::black;
    bool dialogFrame_ = false;
    QEventLoop* loop_ = nullptr;
    bool unloaded_ = false;
    std::optional<std::type_index> key_;
    std::optional<QPoint> place_; // in the Forms registry under this type
};

} // namespace platform
