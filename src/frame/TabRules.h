#pragma once

#include <vector>

#include <QString>

namespace frame {

// Where a new tab goes: after the tab `hint` (or, with `append`, at the position given by the
// tabs-added counter); with NextTab right after the selected tab. Past the end appends.
int tabInsertPosition(bool nextTab, int selected, bool append, int hint, int tabsAdded, int count);

// An appended tab whose page started to load later than pages opened after it goes before
// their tabs: `position` moves left past every tab (given by its window's opening order, in
// tab order) opened after `order`, so that windows opened one after another keep that order.
int keepOpeningOrder(int position, const std::vector<int>& openOrdersInTabOrder, int order);

// The fixed tab width of AutoTab: (W - 5) / n for classic tabs, W / n - 11 for flat buttons,
// MaxTabWidth without tabs; clamped to MaxTabWidth, then to at least MinTabWidth.
int autoTabWidth(bool flatButtons, int barWidth, int count, int minWidth, int maxWidth);

// The tab to select after the tab `closed` was removed (count tabs remain), or -1 to leave the
// choice to the window manager: the return tab when there is one and ActiveNew is on, else by
// Sequence: 1 the tab that took the closed one's place (the new last when the last closed),
// 2 the tab left of it (0 at the left end).
int tabAfterClose(int closed, int count, int returnTab, bool activeNew, int sequence);

// The text of a tab and caption: the sticky name, else the title ("about:blank" shows as
// "Blank"); a tab shows at most `tabSize` characters.
QString windowText(const QString& stickyName, const QString& title);
QString tabText(const QString& text, int tabSize);

// A row count of tab bars: at least one.
inline int tabRows(int reported) { return reported < 1 ? 1 : reported; }

}  // namespace frame
