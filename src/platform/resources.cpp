// SPDX-License-Identifier: GPL-3.0-or-later
// Anchor of the object library that carries the compiled-in pictures (res/res.qrc).
