// SPDX-License-Identifier: GPL-3.0-or-later
// ClrStt brings every variable of the state back to its start value, every array element too.
#include <gtest/gtest.h>

#include <type_traits>

#include "state/script.h"

using namespace script;

namespace {

template <class T>
void poke(T& v)
{
    if constexpr (std::is_same_v<T, QString>) v = QStringLiteral("x");
    else if constexpr (std::is_pointer_v<T>) {
        alignas(64) static char somewhere[64];   // never followed, only compared
        v = reinterpret_cast<T>(somewhere);
    }
    else v = T(7);
}

template <class T, size_t N>
void poke(T (&a)[N])
{
    for (auto& v : a) poke(v);
}

// The number of elements (scalars count once) that differ from their start value.
template <class T>
int changed(const T& v)
{
    return v == T{} ? 0 : 1;
}

template <class T, size_t N>
int changed(const T (&a)[N])
{
    int n = 0;
    for (const auto& v : a) n += changed(v);
    return n;
}

}  // namespace

TEST(StateReset, EveryVariableOfTheListIsBackAtItsStartValue)
{
#define POKE(type, name, bounds) poke(name);
    NEBRAX_SCRIPT_STATE(POKE)
#undef POKE
#define EXPECT_POKED(type, name, bounds) EXPECT_EQ(changed(name), sizeof(name) / sizeof(type)) << #name;
    NEBRAX_SCRIPT_STATE(EXPECT_POKED)
#undef EXPECT_POKED

    ClrStt();

#define EXPECT_CLEAR(type, name, bounds) EXPECT_EQ(changed(name), 0) << #name " keeps a value after ClrStt";
    NEBRAX_SCRIPT_STATE(EXPECT_CLEAR)
#undef EXPECT_CLEAR
}
