// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/markers.h"

#include "platform/Shape.h"
#include "state/markers.h"
#include "state/script.h"
#include "state/supply.h"

MarkerBoard::MarkerBoard() : board_(std::make_unique<QWidget>())
{
    // The board gets a fixed 768 × 768 size before any marker is placed on it.
    board_->resize(768, 768);
    for (int i = 0; i < script::ObjCnt; ++i) {
        auto* marker = new platform::Shape(board_.get(), platform::ShapeKind::Circle);
        script::ObjShp[i] = marker;
        // Each marker goes through the game's own PlcMrk and ClrMrk before its visibility is set
        // from who controls object i.
        script::PlcMrk(i);
        script::ClrMrk(i);
        marker->setVisible(script::IsAld(script::ObjCtl[i]));
    }
}

MarkerBoard::~MarkerBoard()
{
    // Only slots still pointing at this board's shapes are cleared; a slot that another board or
    // screen has filled since keeps its pointer.
    for (auto*& marker : script::ObjShp)
        if (marker != nullptr && marker->parent() == board_.get()) marker = nullptr;
}
