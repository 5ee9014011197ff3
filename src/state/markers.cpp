#include "state/markers.h"

#include "platform/Colors.h"
#include "platform/Shape.h"
#include "state/galaxy_map.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

void PlcMrk(int i)
{
    if (ObjShp[i] == nullptr) return;
    ObjShp[i]->setBounds(MarkerLeft(ObjY[i]), MarkerTop(ObjX[i]), MarkerSize, MarkerSize);
}

QColor MrkClr(int i)
{
    const bool planet = ObjKnd[i] == txt::Planet();
    if (ObjCtl[i] == txt::Humans()) return platform::rgb(planet ? 0x0000FF : 0x0000AA);
    if (ObjCtl[i] == txt::Apaars()) return platform::rgb(planet ? 0x00FF00 : 0x00AA00);
    return platform::rgb(planet ? 0xFF0000 : 0xAA0000);
}

void ClrMrk(int i)
{
    if (ObjShp[i] != nullptr) ObjShp[i]->setFillColor(MrkClr(i));
}

}  // namespace script
