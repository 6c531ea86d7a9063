#pragma once

#include "explorer/ExplorerRules.h"

#include <QWidget>

#include <functional>

namespace explorer {

// One pane of the explorer bar: made as the bar's child, told to fill itself once it is in
// place, and destroyed when another pane takes its place.
class ExplorerPane : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerPane(QWidget* parent);
    // Fills the pane; an empty pane has nothing to fill.
    virtual void refresh();
};

// Makes the pane of a kind as a child of `parent`; never null (an empty pane at the least).
using PaneFactory = std::function<ExplorerPane*(Pane pane, QWidget* parent)>;

}  // namespace explorer
