// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text box: single-line (with a maximum length) or multi-line (read-only by default,
// with a vertical scroll bar that is always shown). Text() gives back exactly what was
// set, CR LF included; a multi-line box shows CR LF as a line break.
// Keys sent to the box reach its editor (after the screen's key preview).
// Defaults: white on black, Arial 9.75 pt bold italic, no border.
#include "platform/Control.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace platform {

class TextBox : public QWidget, public Control {
    Q_OBJECT
public:
    enum class Kind { SingleLine, MultiLine };
    explicit TextBox(QWidget* parent, Kind kind = Kind::SingleLine);

    void setText(const QString& text);
    QString Text() const;
    // Most characters the user can type; 0 for no limit (single-line boxes).
    void setMaxLength(int length);
    int MaxLength() const { return maxLength_; }
    // Characters the user cannot bring into a single-line box, dropped from whatever is typed
    // or pasted, together with every control and format character (bidi overrides among
    // them). setText is not checked.
    void setRefused(const QString& characters);
    void setLocked(bool locked); // read-only
    bool Locked() const { return locked_; }
    void setForeColor(QColor color);
    QColor ForeColor() const { return fore_; }
    void setBackColor(QColor color);
    QColor BackColor() const { return back_; }
    // The sunken edge of a classic text box (off: no edge at all).
    void setBorder(bool on);
    bool Border() const { return border_; }
    // Cursor position in characters (the end of the text scrolls it into view).
    void setSelStart(int position);
    int SelStart() const;

    // Called on every change of the text, by the user or by setText.
    std::function<void()> onChange;

    QWidget* editor() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void applyColors();
    void forward(QKeyEvent* e);

    Kind kind_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    QString text_; // multi-line: the text as set, with its CR LF
    bool settingText_ = false;
    bool forwarding_ = false;
    int maxLength_ = 0;
    bool locked_ = false;
    bool border_ = false;
    QColor fore_ = Qt::white;
    QColor back_ = Qt::black;
};

} // namespace platform
