#pragma once
// Each test starts from a cleared game state and a fresh, empty app folder.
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
