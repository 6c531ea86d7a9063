#pragma once

#include <QString>

namespace address {

// `text` without the blanks in front; those behind stay (an address may end in one).
inline QString leftTrimmed(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i);
}

}  // namespace address
