#include "state/markers.h"

#include "platform/Shape.h"
#include "state/galaxy_map.h"
#include "state/script.h"

namespace script {

void PlcMrk(int i)
{
    if (ObjShp[i] == nullptr) return;
    ObjShp[i]->setBounds(MarkerLeft(ObjY[i]), MarkerTop(ObjX[i]), MarkerSize, MarkerSize);
}

}  // namespace script
