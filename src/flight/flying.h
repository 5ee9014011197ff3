#pragma once
// The ship is flying exactly while the flight timer of the main screen runs.

namespace script {

bool Flying();

}  // namespace script
