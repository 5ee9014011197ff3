// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 96 object markers without the main screen: the allies' shown, the Torvans' hidden,
// each in the colour of its side, as a new game has them. ObjShp points at them while the
// board lives.
#include <QWidget>
#include <memory>

class MarkerBoard {
public:
    MarkerBoard();
    ~MarkerBoard();

private:
    std::unique_ptr<QWidget> board_;
};
