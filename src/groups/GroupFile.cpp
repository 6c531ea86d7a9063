/*
 * Reads and writes group files through platform::PrivateProfile, in the single kGroupSection
 * section with one name=address key per member, and cleans the names and addresses users type.
 * readGroup loads the pairs in file order, and groupAddresses keeps only the addresses. writeGroup
 * clears the section and writes every member inside one edit call, while addMember writes a single
 * key and leaves the others alone. Strings cross the profile boundary as UTF-8 in both directions.
 */
#include "groups/GroupFile.h"

#include "platform/PrivateProfile.h"

namespace groups {

namespace {

std::string utf8(const QString& s)
{
    // toStdString encodes UTF-8, and readGroup decodes with fromStdString, so names round-trip.
    return s.toStdString();
}

}  // namespace

QList<GroupMember> readGroup(const QString& path)
{
    QList<GroupMember> out;
    const platform::PrivateProfile file(path);
    for (const auto& [key, value] : file.readSection(kGroupSection))
        out.append({QString::fromStdString(key), QString::fromStdString(value)});
    return out;
}

QStringList groupAddresses(const QString& path)
{
    QStringList out;
    for (const GroupMember& m : readGroup(path))
        out << m.url;
    return out;
}

bool writeGroup(const QString& path, const QList<GroupMember>& members)
{
    return platform::PrivateProfile::edit(path, [&](platform::PrivateProfile& file) {
        // Removing the section first means members missing from the list disappear; otherwise
        // their old keys would stay.
        file.removeSection(kGroupSection);
        for (const GroupMember& m : members)
            file.writeString(kGroupSection, utf8(m.name), utf8(m.url));
    });
}

bool addMember(const QString& path, const GroupMember& member)
{
    return platform::PrivateProfile::edit(path, [&](platform::PrivateProfile& file) {
        // No section is removed here, so the other members are kept.
        file.writeString(kGroupSection, utf8(member.name), utf8(member.url));
    });
}

QString memberNameFromInput(const QString& text)
{
    QString name = text;
    // Example: " a=b " becomes "a_b".
    name.replace(QLatin1Char('='), QLatin1Char('_'));
    return name.trimmed();
}

QString addressFromInput(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

QString groupSavePath(const QString& chosen)
{
    // Example: "Work.CGP" is kept as it is, while "work.txt" becomes "work.txt.cgp".
    if (chosen.endsWith(QLatin1String(kGroupExtension), Qt::CaseInsensitive))
        return chosen;
    return chosen + QLatin1String(kGroupExtension);
}

}  // namespace groups
