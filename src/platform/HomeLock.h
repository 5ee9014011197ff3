// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One copy of the game at a time in a home: two copies would each save over the other's career.
namespace platform {

enum class HomeLock {
    Taken,    // this copy holds the home until it ends (a lock left by a killed copy is taken over)
    Held,     // another copy runs on this home
    Failed,   // the lock file cannot be made (the home cannot be written): the menu tells why
};

// Takes the lock file nebrax.lock in the program's folder (appFolder) for the program's life.
// A copy that finds it held writes nothing.
HomeLock TakeHomeLock();

}  // namespace platform
