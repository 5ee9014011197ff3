// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text items as the backup files hold them: one statement of items separated by commas, ended
// by CR LF. Text in double quotes, its characters unchanged (UTF-8); flags as #TRUE# / #FALSE#;
// integers in decimal; Floats as float_text.h writes them.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace script {

class ItmWrt {
public:
    void Int(int32_t v);
    void Float(float v, int digits);
    void Flag(int16_t v);
    void Text(const QString& v);
    // The statement with its CR LF. Fails (false) when an item could not be written: a Float
    // that is not a number, or a text holding a double quote, which would end the item early.
    bool End(QByteArray& statement);

private:
    void Sep();
    QByteArray out_;
    bool ok_ = true;
};

// Reads the items of one statement back, each as the type the caller expects. Any item that is
// not exactly of that type, a missing item, and anything but CR LF after the last item fail.
class ItmRdr {
public:
    explicit ItmRdr(QByteArrayView data) : d_(data) {}
    bool Int16(int16_t& v);
    bool Int32(int32_t& v);
    bool Float(float& v);
    bool Flag(int16_t& v);
    bool Text(QString& v);
    bool End();

private:
    bool Sep();
    bool Token(QByteArrayView& token);   // an unquoted item, up to the next comma or CR
    QByteArrayView d_;
    qsizetype pos_ = 0;
    bool first_ = true;
};

}  // namespace script
