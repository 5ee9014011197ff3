// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 96 object markers on a bare widget, for tests of the state without the main screen:
// allied markers visible, the 46 Torvan ones hidden, as on a new game's map.
#include <QWidget>
#include <memory>

class MapMarkers {
public:
    MapMarkers();
    ~MapMarkers();

private:
    std::unique_ptr<QWidget> map_;
};
