/*
 * Base pane: an empty widget whose refresh does nothing.
 */
#include "explorer/ExplorerPane.h"

namespace explorer {

ExplorerPane::ExplorerPane(QWidget* parent) : QWidget(parent) {}

void ExplorerPane::refresh() {}

}  // namespace explorer
