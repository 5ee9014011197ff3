// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform: the bookkeeping behind Form, Forms and the backdrop.
#include <vector>

namespace platform {

class Backdrop;
class Form;

namespace detail {

struct FormStack {
    std::vector<Form*> all;   // every screen in existence, oldest first
    std::vector<Form*> modal; // screens in a modal loop, innermost last
    std::vector<Form*> shown; // screens by the time they were last shown, latest last
    Form* active = nullptr;   // the screen that last got Form_Activate
};
FormStack& formStack();

// Makes Forms::active() the active screen: focus, and Form_Activate if it changed.
void refreshActive();
// Only the top modal screen takes input while one is up.
void updateBlocking();
// The backdrop if it has been created.
Backdrop* existingBackdrop();

} // namespace detail
} // namespace platform
