#include "synth/catalogue.h"
int renderAllSounds(const std::string &, const std::string &) { return 0; }
