// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each test starts from a cleared game state, a fresh, empty app folder and the C locale
// standing for the system's (dates and decimal numbers on the screens as on an English desktop).
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class GameTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Clears the state, seeds the random source and makes a new world at difficulty dff.
    void NewWorld(float dff = 1.0f, unsigned seed = 1);
    QString appDir() const { return home_.path(); }

private:
    QTemporaryDir home_;
};

namespace support {

// Stands for the system's locale while it lives: the desktop the screens write for.
class SystemLocale {
public:
    explicit SystemLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~SystemLocale() { QLocale::setDefault(before_); }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    QLocale before_;
};

}  // namespace support
