// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/map_markers.h"

#include "platform/Shape.h"
#include "state/script.h"

// The widget owned by map_ is the parent passed to every shape, so the markers are created on it
// rather than on the main screen.
MapMarkers::MapMarkers() : map_(std::make_unique<QWidget>())
{
    for (int i = 0; i < script::ObjCnt; ++i) {
        script::ObjShp[i] = new platform::Shape(map_.get(), platform::ShapeKind::Circle);
        script::ObjShp[i]->setVisible(true);
    }
    // Only the objects listed in RndObj are hidden again; every other marker stays visible from
    // the loop above.
    for (int i : script::RndObj) script::ObjShp[i]->setVisible(false);
}

MapMarkers::~MapMarkers()
{
    // The pointers are cleared in the destructor body, before map_ is destroyed, so ObjShp keeps
    // none pointing at this map's shapes.
    for (auto*& shape : script::ObjShp) shape = nullptr;
}
