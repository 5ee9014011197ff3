// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side in control and the kind of each object as plain values, read from ObjCtl and ObjKnd
// (the texts of the build) and remembered until those texts change.

namespace script {

enum class Ctl { None, Men, Apr, Tvn };

Ctl CtlOf(int i);
inline bool AldCtl(int i) { return CtlOf(i) == Ctl::Men || CtlOf(i) == Ctl::Apr; }
bool IsPlanet(int i);

}  // namespace script
