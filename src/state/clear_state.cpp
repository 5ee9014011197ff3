// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/script.h"

namespace script {

template <class T>
static void clr(T& v)
{
    v = T{};
}

// For a built-in array this overload wins, and it recurses, so nested arrays clear element by
// element.
template <class T, size_t N>
static void clr(T (&a)[N])
{
    for (auto& v : a) clr(v);
}

void ClrStt()
{
// Each state variable listed by NEBRAX_SCRIPT_STATE is reset to its value-initialised T{}.
#define NEBRAX_SCRIPT_CLEAR(type, name, bounds) clr(name);
    NEBRAX_SCRIPT_STATE(NEBRAX_SCRIPT_CLEAR)
#undef NEBRAX_SCRIPT_CLEAR
}

}  // namespace script
