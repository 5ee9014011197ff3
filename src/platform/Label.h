// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text label (also the game's text buttons).
//
// The caption is drawn from the label's top-left corner in its font, line by line: CR LF
// (or a lone LF or CR) starts a new line, and a line longer than the label's width breaks
// at spaces (the spaces at a break are dropped; a word wider than the label breaks between
// letters). Text beyond the label's height is cut off.
//
// Auto-size: the label takes the size of its text, its left and top staying put; with word
// wrap the width stays and the height follows the wrapped text.
//
// Defaults: white text on opaque black, left-aligned, Arial 8.25 pt bold italic.
#include "platform/Control.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace platform {

enum class Align { Left, Right, Center };

class Label : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    void setCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void setForeColor(QColor color);
    QColor ForeColor() const { return fore_; }
    void setBackColor(QColor color);
    QColor BackColor() const { return back_; }
    void setBackStyleTransparent(bool transparent);
    bool BackStyleTransparent() const { return transparent_; }
    void setAlignment(Align alignment);
    Align Alignment() const { return align_; }
    void setAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    void setWordWrap(bool on);
    bool WordWrap() const { return wordWrap_; }
    // font: QWidget::setFont / font()

    // The lines the caption is drawn in at the label's present width.
    QStringList lines() const;

    void place() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { mousePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouseRelease(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePress(e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouseMove(e); }

private:
    QStringList layout(double widthPixels) const;
    QStringList layoutAfresh(double widthPixels) const;

    QString caption_;
    QColor fore_ = Qt::white;
    QColor back_ = Qt::black;
    bool transparent_ = false;
    Align align_ = Align::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    // the last layout, for its caption, width and font
    mutable QStringList laid_;
    mutable QString laidCaption_;
    mutable double laidWidth_ = -2;
    mutable QFont laidFont_;
};

} // namespace platform
