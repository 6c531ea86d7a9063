#include "TestFiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// One message of a translation source as lupdate leaves it after reading the code.
struct Message {
    QString context;
    QString source;
    QString type;             // "", "unfinished", "vanished" or "obsolete"
    QStringList translations; // one, or one per plural form
};

QString textOf(QXmlStreamReader& xml)
{
    // A carriage return is kept by the translation tools as <byte value="xd"/>.
    QString text;
    const QString endName = xml.name().toString();
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value("value").mid(1).toInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == endName)
            break;
    }
    return text;
}

std::vector<Message> readSource(const QString& path)
{
    std::vector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            out.push_back({context, {}, {}, {}});
        } else if (xml.name() == u"source" && !out.empty()) {
            out.back().source = textOf(xml);
        } else if (xml.name() == u"translation" && !out.empty()) {
            out.back().type = xml.attributes().value("type").toString();
            // A plural message holds its forms as <numerusform> elements.
            QString text;
            while (xml.readNext() != QXmlStreamReader::Invalid) {
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    out.back().translations << textOf(xml);
                else if (xml.isStartElement() && xml.name() == u"byte")
                    text += QChar(xml.attributes().value("value").mid(1).toInt(nullptr, 16));
                else if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isEndElement() && xml.name() == u"translation")
                    break;
            }
            if (out.back().translations.isEmpty())
                out.back().translations << text;
        }
    }
    return out;
}

// The places where arguments go (%1, %n, the search template's %s): a translation keeps them all.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marks(QStringLiteral("%(\\d+|n|s)"));
    QStringList out;
    for (auto it = marks.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

// How many keyboard mnemonics a menu text has ("&&" is a plain '&').
int mnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QString());
    return static_cast<int>(text.count('&'));
}

// Every text of the program is in the German catalog, translated: lupdate reads the code afresh
// into a copy of the translation source, and nothing may be left new, unfinished or gone.
TEST(CatalogCoverage, EveryTextOfTheProgramIsTranslated)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("paravel_de.ts");
    ASSERT_TRUE(QFile::copy(QStringLiteral(PARAVEL_GERMAN_SOURCE), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.start(QStringLiteral(PARAVEL_LUPDATE), {"-silent", "-recursive", "-locations", "none",
                                                    QStringLiteral(PARAVEL_SOURCE_DIR), "-ts", copy});
    ASSERT_TRUE(lupdate.waitForFinished(60000)) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<Message> messages = readSource(copy);
    ASSERT_GT(messages.size(), 400u);
    QStringList problems;
    for (const Message& m : messages) {
        const QString where = m.context + " \"" + m.source + "\": ";
        if (!m.type.isEmpty()) {
            problems << where + (m.type == "unfinished" ? "not translated" : "no longer in the code");
            continue;
        }
        for (const QString& t : m.translations) {
            if (t.isEmpty())
                problems << where + "empty translation";
            else if (placeholders(t) != placeholders(m.source))
                problems << where + "the translation \"" + t + "\" changes the places of the arguments";
            else if (mnemonics(m.source) == 1 && mnemonics(t) != 1)
                problems << where + "the translation \"" + t + "\" needs one key letter (&)";
        }
    }
    EXPECT_TRUE(problems.isEmpty())
        << "res/languages/paravel_de.ts does not match the code. Run `cmake --build build --target "
           "update_translations` and translate what it marks unfinished:\n"
        << problems.join('\n').toStdString();
}

}  // namespace
