// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Classic key codes, as the screens' key handlers receive them, and the shift mask.
// Letters have the code of the capital letter whatever the case; digits of the main
// keyboard 48..57, of the numeric keypad 96..105.
#include <QKeyEvent>
#include <QString>

namespace platform {

namespace vk {
inline constexpr int Backspace = 8, Tab = 9, Return = 13, Shift = 16, Ctrl = 17, Alt = 18,
                     Pause = 19, CapsLock = 20, Esc = 27, Space = 32, PageUp = 33,
                     PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
                     Down = 40, Insert = 45, Delete = 46;
inline constexpr int D0 = 48, D1 = 49, D2 = 50, D3 = 51, D4 = 52, D5 = 53, D6 = 54, D7 = 55,
                     D8 = 56, D9 = 57;
inline constexpr int A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72, I = 73,
                     J = 74, K = 75, L = 76, M = 77, N = 78, O = 79, P = 80, Q = 81, R = 82,
                     S = 83, T = 84, U = 85, V = 86, W = 87, X = 88, Y = 89, Z = 90;
inline constexpr int Num0 = 96, Num1 = 97, Num2 = 98, Num3 = 99, Num4 = 100, Num5 = 101,
                     Num6 = 102, Num7 = 103, Num8 = 104, Num9 = 105;
inline constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
                     F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
} // namespace vk

// The answer a key gives to a yes-or-no question: Enter, Space and Y say yes (1), Esc and N
// say no (-1), every other key nothing (0).
inline int YesNoKey(int code)
{
    if (code == vk::Return || code == vk::Space || code == vk::Y) return 1;
    if (code == vk::Esc || code == vk::N) return -1;
    return 0;
}

// A yes-or-no question's key handler: the key is taken, then the answer's button clicked.
template <class Yes, class No>
void AnsYesNo(int& KeyCode, Yes yes, No no)
{
    const int answer = YesNoKey(KeyCode);
    KeyCode = 0;
    if (answer > 0)
        yes();
    else if (answer < 0)
        no();
}

// Shift mask bits.
inline constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;

// The classic code of a Qt key; 0 for a key that has none.
int keyCode(int qtKey, Qt::KeyboardModifiers modifiers);
inline int keyCode(const QKeyEvent& e) { return keyCode(e.key(), e.modifiers()); }

// The shift mask of Qt modifiers.
int shiftState(Qt::KeyboardModifiers modifiers);

// The Qt key, modifiers and typed text that produce a classic code with a shift mask
// (used to send keys to the screens); key 0 when the code is unknown.
struct QtKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
QtKey qtKey(int code, int shift = 0);

} // namespace platform
