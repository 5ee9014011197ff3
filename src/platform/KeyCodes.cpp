// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyCodes.h"

namespace platform {

// Digits, letters and F keys rely on Qt's key values being contiguous, so each becomes an offset
// from the first code of its range. Every other key goes through the switch, and a key with no
// case gives 0.
int keyCode(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad modifier is the only thing that sets main-keyboard digits apart from keypad
    // digits. Without it, Qt::Key_5 gives vk::D0 + 5 = 53; with it, vk::Num0 + 5 = 101.
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? vk::Num0 : vk::D0) + (key - Qt::Key_0);
    // Only the key is looked at, never the case, so a typed "c" and "C" both give vk::A + 2 = 67.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vk::A + (key - Qt::Key_A);
    // F13..F24 have no named constant but still map onto the continuing range: Key_F24 gives
    // vk::F1 + 23 = 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vk::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vk::Backspace;
    case Qt::Key_Tab:
    // Backtab is Shift+Tab as Qt reports it, so it folds into the plain Tab code.
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Ctrl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return vk::Alt;
    case Qt::Key_Pause: return vk::Pause;
    case Qt::Key_CapsLock: return vk::CapsLock;
    case Qt::Key_Escape: return vk::Esc;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    // These codes are returned as literals because vk has no names for them, and qtKey has no case
    // that maps them back.
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // keypad operators, and the same characters on the main keyboard (US layout)
    case Qt::Key_Asterisk: return keypad ? 106 : vk::D8;
    // Without the keypad, Plus shares its code with Equal, and Minus shares its code with
    // Underscore. Both characters of one key give one code, so the code does not depend on Shift.
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    // On the keypad, Comma and Period give the same code.
    case Qt::Key_Comma: return keypad ? 110 : 188;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    // Each pair of cases below gives one code: the unshifted and shifted character of a single
    // key.
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // shifted digits (US layout)
    case Qt::Key_ParenRight: return vk::D0;
    // Each shifted digit gives the code of the digit key it is typed on, the same way Asterisk
    // gives vk::D8 above.
    case Qt::Key_Exclam: return vk::D1;
    case Qt::Key_At: return vk::D2;
    case Qt::Key_NumberSign: return vk::D3;
    case Qt::Key_Dollar: return vk::D4;
    case Qt::Key_Percent: return vk::D5;
    case Qt::Key_AsciiCircum: return vk::D6;
    case Qt::Key_Ampersand: return vk::D7;
    case Qt::Key_ParenLeft: return vk::D9;
    // German letters, at their places of the German layout
    case Qt::Key_Udiaeresis: return 186;
    case Qt::Key_Odiaeresis: return 192;
    case Qt::Key_ssharp: return 219;
    case Qt::Key_Adiaeresis: return 222;
    default: return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // Only Shift, Ctrl and Alt count, and Meta and Keypad are ignored. For example, Shift+Ctrl
    // gives 1 | 2 = 3.
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0)
         | (modifiers & Qt::ControlModifier ? CtrlMask : 0)
         | (modifiers & Qt::AltModifier ? AltMask : 0);
}

QtKey qtKey(int code, int shift)
{
    QtKey k;
    // The modifiers are set before the key is known, so an unknown code still returns them, with
    // key 0 and empty text.
    if (shift & ShiftMask) k.modifiers |= Qt::ShiftModifier;
    if (shift & CtrlMask) k.modifiers |= Qt::ControlModifier;
    if (shift & AltMask) k.modifiers |= Qt::AltModifier;
    // With Ctrl or Alt held, a letter or digit types no text, as a shortcut would.
    const bool typing = !(shift & (CtrlMask | AltMask));
    if (code >= vk::A && code <= vk::Z) {
        k.key = Qt::Key_A + (code - vk::A);
        const QChar c(char16_t('a' + (code - vk::A)));
        // The case of the text comes from Shift alone: code 65 with shift 0 types "a", and with
        // ShiftMask it types "A".
        if (typing) k.text = (shift & ShiftMask) ? c.toUpper() : c;
    } else if (code >= vk::D0 && code <= vk::D9) {
        k.key = Qt::Key_0 + (code - vk::D0);
        // A digit's text is the digit whatever the Shift bit.
        if (typing) k.text = QChar(char16_t('0' + (code - vk::D0)));
    } else if (code >= vk::Num0 && code <= vk::Num9) {
        k.key = Qt::Key_0 + (code - vk::Num0);
        // Keypad digits get the same Qt key as main-keyboard digits, and the keypad modifier is
        // what makes keyCode turn them back into vk::Num0..Num9.
        k.modifiers |= Qt::KeypadModifier;
        if (typing) k.text = QChar(char16_t('0' + (code - vk::Num0)));
    } else if (code >= vk::F1 && code <= vk::F1 + 23) {
        k.key = Qt::Key_F1 + (code - vk::F1);
    } else {
        switch (code) {
        // Backspace, Tab, Return, Esc and Space carry their control text even with Ctrl or Alt
        // held, since the typing check is not applied here.
        case vk::Backspace: k.key = Qt::Key_Backspace; k.text = QChar(8); break;
        case vk::Tab: k.key = Qt::Key_Tab; k.text = QChar(9); break;
        case vk::Return: k.key = Qt::Key_Return; k.text = QChar(13); break;
        case vk::Shift: k.key = Qt::Key_Shift; break;
        case vk::Ctrl: k.key = Qt::Key_Control; break;
        case vk::Alt: k.key = Qt::Key_Alt; break;
        case vk::Pause: k.key = Qt::Key_Pause; break;
        case vk::CapsLock: k.key = Qt::Key_CapsLock; break;
        case vk::Esc: k.key = Qt::Key_Escape; k.text = QChar(27); break;
        case vk::Space: k.key = Qt::Key_Space; k.text = QChar(' '); break;
        case vk::PageUp: k.key = Qt::Key_PageUp; break;
        case vk::PageDown: k.key = Qt::Key_PageDown; break;
        case vk::End: k.key = Qt::Key_End; break;
        case vk::Home: k.key = Qt::Key_Home; break;
        case vk::Left: k.key = Qt::Key_Left; break;
        case vk::Up: k.key = Qt::Key_Up; break;
        case vk::Right: k.key = Qt::Key_Right; break;
        case vk::Down: k.key = Qt::Key_Down; break;
        case vk::Insert: k.key = Qt::Key_Insert; break;
        case vk::Delete: k.key = Qt::Key_Delete; break;
        // Codes with no case here keep key 0, which QtKey documents as the sign of an unknown
        // code.
        default: break;
        }
    }
    return k;
}

} // namespace platform
