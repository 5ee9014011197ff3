// SPDX-License-Identifier: GPL-3.0-or-later
// A procedural spiral galaxy: bulge, bar, two main arms with spurs, dust lanes,
// star-forming knots and resolved stars. Used face-on for the galaxy map and
// tilted for the title pictures.
#pragma once
#include "paint/raster.h"

#include <cstdint>

struct GalaxyView {
    double cx = 0, cy = 0;     // picture position of the galaxy's centre
    double radius = 300;       // pixels per unit of the galaxy's model (the disc ends near 1)
    double rotation = 0;       // radians, turns the arms in the picture plane
    double tilt = 1.0;         // apparent minor / major axis (1 = face-on)
    double posAngle = 0;       // radians, turns the tilted ellipse in the picture
    double brightness = 1.0;
    double coreBrightness = 1.0;
    double starDensity = 1.0;  // resolved stars in the disc
    uint32_t seed = 1;
};

void renderGalaxy(LightBuffer &buf, const GalaxyView &view);

// Random background stars over the whole buffer; `count` stars, a few bright ones.
void renderStarField(LightBuffer &buf, int count, double brightness, uint32_t seed);
