// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/markers.h"

#include "platform/Colors.h"
#include "platform/Shape.h"
#include "state/galaxy_map.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

void PlcMrk(int i)
{
    // Markers exist only while the main screen is loaded, so without one there is nothing to move.
    if (ObjShp[i] == nullptr) return;
    // The left edge comes from the y coordinate and the top from x, because the map's x axis
    // points up and its y axis points left.
    ObjShp[i]->setBounds(MarkerLeft(ObjY[i]), MarkerTop(ObjX[i]), MarkerSize, MarkerSize);
}

void ClrMrk(int i)
{
    if (ObjShp[i] == nullptr) return;
    // A planet takes the brighter of its side's two shades and a station the darker.
    const bool planet = ObjKnd[i] == txt::Planet();
    uint32_t colour = 0;
    if (ObjCtl[i] == txt::Humans())
        colour = planet ? 0x0000FF : 0x0000AA;
    else if (ObjCtl[i] == txt::Apaars())
        colour = planet ? 0x00FF00 : 0x00AA00;
    else if (ObjCtl[i] == txt::Torvans())
        colour = planet ? 0xFF0000 : 0xAA0000;
    else
        return;
    ObjShp[i]->setFillColor(platform::rgb(colour));
}

bool MrkVis(int i) { return ObjShp[i] != nullptr && ObjShp[i]->Visible(); }

void ShwMrk(int i)
{
    if (ObjShp[i] != nullptr) ObjShp[i]->setVisible(true);
}

}  // namespace script
