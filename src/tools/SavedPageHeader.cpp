/*
 * Builds the HTML comment line that records a quick-saved page's source address and puts it at the
 * start of the saved file. An existing line is never added twice.
 */
#include "tools/SavedPageHeader.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QUrl>

namespace tools::SavedPageHeader {

QByteArray line(const QString& address)
{
    // When QUrl gives no encoded form, the raw address is percent-encoded, keeping its separators.
    QByteArray encoded = QUrl(address).toEncoded();
    if (encoded.isEmpty())
        encoded = QUrl::toPercentEncoding(address, "/:?=&#%");
    // "--" may not stand inside a comment, and ">" would end it.
    encoded.replace("--", "-%2D").replace(">", "%3E");
    return "<!--Download from " + encoded + " -->\n";
}

QByteArray prepend(const QByteArray& html, const QString& address)
{
    const QByteArray header = line(address);
    // A page that already starts with this exact line is returned unchanged.
    if (html.startsWith(header))
        return html;
    return header + html;
}

bool addTo(const QString& path, const QString& address)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray html = file.readAll();
    file.close();
    const QByteArray out = prepend(html, address);
    // An unchanged size means the line was already there, so nothing is rewritten.
    return out.size() == html.size() || platform::writeFileAtomically(path, out.constData(), std::size_t(out.size()));
}

}  // namespace tools::SavedPageHeader
