/*
 * Small tab rules: where a new tab goes, how wide tabs are, which tab follows a closed one, and
 * what text a tab shows.
 */
#include "frame/TabRules.h"

#include "frame/FrameTexts.h"

#include <algorithm>

namespace frame {

int tabInsertPosition(bool nextTab, int selected, bool append, int hint, int tabsAdded, int count)
{
    int pos = append ? tabsAdded : hint + 1;
    // NextTab overrides both append and the hint, placing the tab right after the selected one.
    if (nextTab)
        pos = selected + 1;
    if (pos < 0)
        pos = 0;
    // The position is clamped into 0..count. Example: selected 4 with 3 tabs gives 3.
    return std::min(pos, count);
}

int keepOpeningOrder(int position, const std::vector<int>& openOrdersInTabOrder, int order)
{
    // Steps left past tabs opened later than order; position must not exceed the vector's size.
    // Example: orders {1,5,6} with order 3 from position 3 gives 1.
    while (position > 0 && openOrdersInTabOrder[static_cast<size_t>(position - 1)] > order)
        --position;
    return position;
}

int autoTabWidth(bool flatButtons, int barWidth, int count, int minWidth, int maxWidth)
{
    int width = maxWidth;
    if (count > 0)
        width = flatButtons ? barWidth / count - 11 : (barWidth - 5) / count;
    width = std::min(width, maxWidth);
    return std::max(width, minWidth);
}

int tabAfterClose(int closed, int count, int returnTab, bool activeNew, int sequence)
{
    if (count <= 0)
        return -1;
    // A remembered return tab wins when activeNew is set. Otherwise sequence 1 picks the tab now
    // at the closed index, sequence 2 the one before it, and any other value gives -1.
    if (returnTab >= 0 && activeNew)
        return std::min(returnTab, count - 1);
    if (sequence == 1)
        return std::min(closed, count - 1);
    if (sequence == 2)
        return std::max(closed - 1, 0);
    return -1;
}

QString windowText(const QString& stickyName, const QString& title)
{
    if (!stickyName.isEmpty())
        return stickyName;
    if (title == QLatin1String("about:blank"))
        return frameText(kBlankTab);
    return title;
}

QString tabText(const QString& text, int tabSize)
{
    // A negative tabSize means no limit on the text length.
    return tabSize >= 0 && text.size() > tabSize ? text.left(tabSize) : text;
}

}  // namespace frame
