/*
 * Compiles the two address lists into lookups: an entry without a star goes into a hash set for an
 * exact match, the rest into a PatternIndex, and a query tries the set first. Queries given as
 * QString are first brought to the requested form, so list entries and addresses meet in one
 * spelling.
 */
#include "filter/AddressLists.h"

#include <QUrl>

namespace filter {

QString requestedForm(const QString& address)
{
    const QUrl url(address);
    // Text without a scheme, such as a bare host name, fails this test and is compared as typed.
    return url.isValid() && !url.scheme().isEmpty() ? url.toString(QUrl::FullyEncoded) : address;
}

void PopupMatcher::compile(const QStringList& entries)
{
    exact_.clear();
    std::vector<std::string> stars;
    for (const QString& e : entries) {
        const std::string text = e.toStdString();
        if (text.find('*') == std::string::npos)
            exact_.insert(text);
        else if (text != "*")
            stars.push_back(text);
    }
    patterns_.build(stars, PatternIndex::Anchoring::Start);
}

bool PopupMatcher::listed(std::string_view address) const
{
    return exact_.count(std::string(address)) || patterns_.matches(address);
}

bool PopupMatcher::listed(const QString& address) const
{
    return listed(std::string_view(requestedForm(address).toStdString()));
}

std::string ContentMatcher::lowered(std::string_view text)
{
    // Both the list and the address pass through here, so an escape written "%C3%A9" and a
    // requested "%c3%a9" compare equal.
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

void ContentMatcher::compile(const QStringList& entries)
{
    exact_.clear();
    std::vector<std::string> stars;
    for (const QString& e : entries) {
        const std::string text = lowered(e.trimmed().toStdString());
        // Unlike the pop-up list, a lone "*" is kept here; split into two empty segments, it
        // matches every address.
        if (text.find('*') == std::string::npos)
            exact_.insert(text);
        else
            stars.push_back(text);
    }
    patterns_.build(stars, PatternIndex::Anchoring::BothEnds);
}

bool ContentMatcher::filtered(std::string_view lowerAddress) const
{
    return exact_.count(std::string(lowerAddress)) || patterns_.matches(lowerAddress);
}

bool ContentMatcher::filtered(const QString& address) const
{
    const std::string lower = lowered(requestedForm(address).toStdString());
    return filtered(std::string_view(lower));
}

}  // namespace filter
