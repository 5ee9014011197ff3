// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Forms.h"

#include "platform/FormStack.h"

#include <map>

namespace platform {

namespace {
// One screen per type; a function-local static, created on first use.
std::map<std::type_index, Form*>& registry()
{
    static std::map<std::type_index, Form*> forms;
    return forms;
}

// Shown and not unloaded.
bool live(const Form* form) { return !form->isHidden() && !form->Unloaded(); }
} // namespace

Form* Forms::find(std::type_index type)
{
    const auto it = registry().find(type);
    return it == registry().end() ? nullptr : it->second;
}

void Forms::add(std::type_index type, Form* form)
{
    // Replaces any screen already registered under this type.
    registry()[type] = form;
    form->key_ = type;
}

void Forms::forget(Form* form)
{
    if (!form->key_) return;
    const auto it = registry().find(*form->key_);
    // The entry is erased only while it still names this form, so a newer screen under the same
    // type stays registered.
    if (it != registry().end() && it->second == form) registry().erase(it);
    form->key_.reset();
}

void Forms::unloadAll()
{
    std::vector<Form*> forms;
    // Copied first, because each Unload calls forget, which erases from the registry being walked.
    for (const auto& entry : registry()) forms.push_back(entry.second);
    for (Form* form : forms) form->Unload();
}

Form* Forms::active()
{
    const detail::FormStack& stack = detail::formStack();
    // A live modal screen wins, innermost first; otherwise the most recently shown live screen.
    for (auto it = stack.modal.rbegin(); it != stack.modal.rend(); ++it)
        if (live(*it)) return *it;
    for (auto it = stack.shown.rbegin(); it != stack.shown.rend(); ++it)
        if (live(*it)) return *it;
    return nullptr;
}

// Returns a copy of the list, not the list itself.
std::vector<Form*> Forms::all() { return detail::formStack().all; }

} // namespace platform
