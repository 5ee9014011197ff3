// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/object_sides.h"

#include <QString>

#include "state/script.h"
#include "text/text.h"

namespace script {

namespace {

// A value derived from each object's text, derived again once the text has changed. A copy
// shares its text's data, so a text that has changed no longer has the same data.
template <class T>
struct PerText {
    QString seen[ObjCnt];
    T value[ObjCnt];
    bool known[ObjCnt] = {};

    template <class Derive>
    T of(int i, const QString& now, Derive derive)
    {
        if (!known[i] || now.constData() != seen[i].constData() || now.size() != seen[i].size()) {
            seen[i] = now;
            value[i] = derive(now);
            known[i] = true;
        }
        return value[i];
    }
};

}  // namespace

Ctl CtlOf(int i)
{
    static PerText<Ctl> sides;
    return sides.of(i, ObjCtl[i], [](const QString& side) {
        return side == txt::Humans()    ? Ctl::Men
               : side == txt::Apaars()  ? Ctl::Apr
               : side == txt::Torvans() ? Ctl::Tvn
                                        : Ctl::None;
    });
}

bool IsPlanet(int i)
{
    static PerText<bool> kinds;
    return kinds.of(i, ObjKnd[i], [](const QString& kind) { return kind == txt::Planet(); });
}

}  // namespace script
