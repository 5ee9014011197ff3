#pragma once
// The ship's log window: 528 × 528, always shown modally; any key or the "X"
// closes (hides) it. The log text is held here and lives as long as the window is loaded.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"

class frmLog : public platform::Form {
    Q_OBJECT
public:
    frmLog();

    // decoration first, so that the texts lie above it
    platform::Shape shpStp{this};          // the white stripe down the left edge
    platform::Image imgBarLft{this};       // bevelled ends of the heading bar, end of the stripe
    platform::Image imgBarRgt{this};
    platform::Image imgStpEnd{this};
    platform::Label lblTtl{this};          // "SHIP’S LOG", black on white
    platform::Label lblShpNam{this};       // "SFS " + ShpNam
    platform::TextBox txtLog{this, platform::TextBox::Kind::MultiLine};
    platform::Label cmdOK{this};           // "X"

    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();

    // The log text (LogTxt / SetLogTxt / AddLog of career/log.h use these).
    const QString& Text() const { return text_; }
    void setText(const QString& text);

private:
    QString text_;
};
