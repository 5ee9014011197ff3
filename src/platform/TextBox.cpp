// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextBox.h"

#include "platform/Fonts.h"
#include "platform/Sunken.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QValidator>

namespace platform {

namespace {
// For example, "a\r\nb\rc" becomes "a\nb\nc", which uses the only line break QPlainTextEdit shows.
QString shown(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

TextBox::TextBox(QWidget* parent, Kind kind) : QWidget(parent), Control(this), kind_(kind)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget::setFont(gameFont(FontM));
    if (kind == Kind::SingleLine) {
        line_ = new QLineEdit(this);
        line_->setFrame(false);
        // 32767 is also what setMaxLength gives the editor when there is no limit.
        line_->setMaxLength(32767);
        connect(line_, &QLineEdit::textChanged, this, [this] {
            if (onChange) onChange();
        });
        layout->addWidget(line_);
    } else {
        area_ = new QPlainTextEdit(this);
        area_->setFrameShape(QFrame::NoFrame);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area_->document()->setDocumentMargin(1);
        // Multi-line boxes start read-only, and locked_ is kept in step with that.
        locked_ = true;
        area_->setReadOnly(true);
        connect(area_, &QPlainTextEdit::textChanged, this, [this] {
            // An edit by the user rebuilds text_ from the shown text, turning LF back into CR LF.
            // During setText, text_ already holds the exact text and is kept, so a lone CR that
            // was set survives.
            if (!settingText_) text_ = area_->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            if (onChange) onChange();
        });
        layout->addWidget(area_);
    }
    editor()->setMouseTracking(true);
    // Focus given to the box goes to its editor.
    setFocusProxy(editor());
    applyColors();
}

QWidget* TextBox::editor() const
{
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(area_);
}

void TextBox::setText(const QString& text)
{
    if (line_) {
        // The line edit holds the text itself, and Text() reads it back from there.
        line_->setText(text);
        return;
    }
    // The flag keeps the textChanged handler from overwriting text_ with the converted text.
    settingText_ = true;
    text_ = text;
    area_->setPlainText(shown(text));
    settingText_ = false;
}

QString TextBox::Text() const { return line_ ? line_->text() : text_; }

void TextBox::setMaxLength(int length)
{
    maxLength_ = std::max(0, length);
    // A limit of 0 reaches the line edit as 32767. A multi-line box only stores the value.
    if (line_) line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

namespace {
// Drops the refused characters, and any control or format character (a bidi override would turn
// the text around it), from whatever is typed or pasted.
class Refuse : public QValidator {
public:
    Refuse(const QString& characters, QObject* parent) : QValidator(parent), chars_(characters) {}
    // Every input is Acceptable once filtered, and the cursor moves back one place for each
    // character dropped before it. For example, "ab\tc" with the cursor at 4 becomes "abc" with
    // the cursor at 3.
    State validate(QString& input, int& position) const override
    {
        QString kept;
        kept.reserve(input.size());
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            const bool dropped = chars_.contains(c) || c.category() == QChar::Other_Control ||
                                 c.category() == QChar::Other_Format;
            if (!dropped)
                kept += c;
            else if (i < position)
                --position;
        }
        input = kept;
        return Acceptable;
    }

private:
    QString chars_;
};
} // namespace

void TextBox::setRefused(const QString& characters)
{
    // An empty set removes the validator, so control characters can be typed again. A multi-line
    // box ignores this call.
    if (line_) line_->setValidator(characters.isEmpty() ? nullptr : new Refuse(characters, line_));
}

void TextBox::setLocked(bool locked)
{
    locked_ = locked;
    if (line_)
        line_->setReadOnly(locked);
    else
        area_->setReadOnly(locked);
}

void TextBox::setForeColor(QColor color)
{
    fore_ = color;
    applyColors();
}

void TextBox::setBackColor(QColor color)
{
    back_ = color;
    applyColors();
}

void TextBox::setBorder(bool on)
{
    border_ = on;
    const int m = on ? SunkenPixels : 0;
    // The editor is inset by the edge's width, so the edge painted in paintEvent stays visible
    // around it.
    layout()->setContentsMargins(m, m, m, m);
    update();
}

void TextBox::paintEvent(QPaintEvent*)
{
    // Without a border nothing is painted here, and the editor covers the whole box.
    if (!border_) return;
    QPainter p(this);
    paintSunken(p, width(), height());
}

void TextBox::applyColors()
{
    // the same colours in every state: a box under a modal screen must not turn grey
    QPalette palette = editor()->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, back_);
        palette.setColor(group, QPalette::Window, back_);
        palette.setColor(group, QPalette::Text, fore_);
        palette.setColor(group, QPalette::WindowText, fore_);
    }
    // Only the editor gets the palette; the box itself paints nothing but the edge.
    editor()->setPalette(palette);
}

void TextBox::setSelStart(int position)
{
    if (line_) {
        line_->setCursorPosition(position);
        return;
    }
    QTextCursor cursor = area_->textCursor();
    // characterCount counts one more than the text (the closing paragraph separator), so the end
    // of the text is the largest position. For example, the text "abc" allows positions 0 to 3.
    cursor.setPosition(std::clamp(position, 0, int(area_->document()->characterCount()) - 1));
    area_->setTextCursor(cursor);
    area_->ensureCursorVisible();
}

int TextBox::SelStart() const
{
    return line_ ? line_->cursorPosition() : area_->textCursor().position();
}

// Keys sent to the box itself go on to its editor.
// (A key the editor ignores comes back here on its way up: it then goes on up.)
void TextBox::keyPressEvent(QKeyEvent* e) { forward(e); }
void TextBox::keyReleaseEvent(QKeyEvent* e) { forward(e); }

void TextBox::forward(QKeyEvent* e)
{
    // A key the editor ignores propagates back up to this box. The flag marks that second pass,
    // which is ignored so the key goes on to the parent instead of being sent around again.
    if (forwarding_) {
        e->ignore();
        return;
    }
    forwarding_ = true;
    // sendEvent is delivered at once, so the flag covers exactly this delivery.
    QCoreApplication::sendEvent(editor(), e);
    forwarding_ = false;
}

} // namespace platform
