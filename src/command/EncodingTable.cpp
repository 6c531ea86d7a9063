/*
 * Holds the rows of the Encoding menu as one list that is built on the first call and kept for the
 * life of the program. The menu builder turns row i into a check item with command
 * cmd::EncodingFirst + i, so row order is also the order of the command ids. The labels are only
 * marked for translation here and stay in their source text until shown.
 */
#include "command/EncodingTable.h"

#include "command/CommandIds.h"

#include <QCoreApplication>

namespace command {

const std::vector<EncodingDef>& encodingTable()
{
    static const std::vector<EncodingDef> table = {
        {QT_TRANSLATE_NOOP("Menu", "Auto-Select"), ""},
        {QT_TRANSLATE_NOOP("Menu", "Unicode (UTF-8)"), "UTF-8"},
        {QT_TRANSLATE_NOOP("Menu", "Western European (Windows)"), "windows-1252"},
        {QT_TRANSLATE_NOOP("Menu", "Central European (Windows)"), "windows-1250"},
        {QT_TRANSLATE_NOOP("Menu", "Central European (ISO)"), "ISO-8859-2"},
        {QT_TRANSLATE_NOOP("Menu", "Cyrillic (Windows)"), "windows-1251"},
        {QT_TRANSLATE_NOOP("Menu", "Cyrillic (KOI8-R)"), "KOI8-R"},
        {QT_TRANSLATE_NOOP("Menu", "Greek (Windows)"), "windows-1253"},
        {QT_TRANSLATE_NOOP("Menu", "Turkish (Windows)"), "windows-1254"},
        {QT_TRANSLATE_NOOP("Menu", "Hebrew (Windows)"), "windows-1255"},
        {QT_TRANSLATE_NOOP("Menu", "Arabic (Windows)"), "windows-1256"},
        {QT_TRANSLATE_NOOP("Menu", "Baltic (Windows)"), "windows-1257"},
        {QT_TRANSLATE_NOOP("Menu", "Vietnamese (Windows)"), "windows-1258"},
        {QT_TRANSLATE_NOOP("Menu", "Thai (Windows)"), "windows-874"},
        {QT_TRANSLATE_NOOP("Menu", "Japanese (Shift-JIS)"), "Shift_JIS"},
        {QT_TRANSLATE_NOOP("Menu", "Japanese (EUC)"), "EUC-JP"},
        {QT_TRANSLATE_NOOP("Menu", "Korean"), "EUC-KR"},
        {QT_TRANSLATE_NOOP("Menu", "Chinese Simplified (GBK)"), "GBK"},
        {QT_TRANSLATE_NOOP("Menu", "Chinese Simplified (GB18030)"), "GB18030"},
        {QT_TRANSLATE_NOOP("Menu", "Chinese Traditional (Big5)"), "Big5"},
    };
    // The command id range must have room for every row. The count is written by hand because the
    // vector's size is not known at compile time, so adding a row means raising this number too.
    static_assert(cmd::EncodingLast - cmd::EncodingFirst + 1 >= 20, "one command per row");
    return table;
}

}  // namespace command
