#pragma once
// Asked by the main screen's engine rhythm (Part 3.1, tmrEngStsBlk).

namespace script {

// True while the enemy ship alert of frmShpFnd sounds (its timer tmrAlt runs, Part 5.1).
// Until the encounter screen exists there is no alert.
bool AltSnd();

}  // namespace script
