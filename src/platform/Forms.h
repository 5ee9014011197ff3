// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaded screens, one of each kind, by type.
#include "platform/Form.h"

#include <type_traits>
#include <vector>
#include <typeindex>

namespace platform {

class Forms {
public:
    // The screen of type F: created in its design state and loaded (Form_Load) on first use.
    template <class F>
    static F& get()
    {
        static_assert(std::is_base_of_v<Form, F>);
        if (Form* form = find(typeid(F))) return static_cast<F&>(*form);
        F* form = new F();
        add(typeid(F), form);
        form->Form_Load();
        return *form;
    }

    template <class F>
    static bool loaded() { return find(typeid(F)) != nullptr; }

    template <class F>
    static void unload()
    {
        if (Form* form = find(typeid(F))) form->Unload();
    }

    // Unloads every screen of the registry (tests start from nothing).
    static void unloadAll();

    // The top modal screen, or else the last shown screen still visible; nullptr if none.
    static Form* active();

    // Every screen in existence (also those not made by get), oldest first.
    static std::vector<Form*> all();

private:
    friend class Form;
    static Form* find(std::type_index type);
    static void add(std::type_index type, Form* form);
    static void forget(Form* form);
};

} // namespace platform
