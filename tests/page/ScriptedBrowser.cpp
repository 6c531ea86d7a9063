/*
 * Records the commands given to a browser without an engine and replays a page load. Navigate,
 * save, fetch and script calls append to lists a test reads. File writes happen at once, and the
 * done callback runs before the call returns. playLoad emits the engine's signals in a fixed
 * order.
 */
#include "page/ScriptedBrowser.h"

#include <QFile>

namespace page {

ScriptedBrowser::ScriptedBrowser(QObject* parent) : CWebBrowser2(parent), widget_(new PageSurface) {}

ScriptedBrowser::~ScriptedBrowser()
{
    // The surface is deleted here only while it has no parent; once it is placed in a view, its Qt
    // parent deletes it.
    if (!widget_->parent())
        delete widget_;
}

void ScriptedBrowser::navigate(const QString& url)
{
    navigations << url;
    if (autoPlay)
        playLoad(url, url);
}

void ScriptedBrowser::savePage(const QString& path, SaveForm form, std::function<void(bool)> done)
{
    commands << QStringLiteral("savePage %1 %2").arg(int(form)).arg(path);
    QFile file(path);
    // Saving counts as done only if the whole of savedContent was written; a file that cannot be
    // opened gives false.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(savedContent) == savedContent.size();
    file.close();
    if (done)
        done(written);
}

void ScriptedBrowser::fetchTo(const QString& address, const QString& path, std::function<void(bool)> done)
{
    commands << QStringLiteral("fetch %1 %2").arg(address, path);
    QFile file(path);
    // The fetched file holds the address itself as text, and any non-negative write count counts
    // as success.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(address.toUtf8()) >= 0;
    file.close();
    if (done)
        done(written);
}

void ScriptedBrowser::runScript(const QString& source, std::function<void(const QVariant&)> done)
{
    scripts << source;
    if (done)
        done(scriptAnswer ? scriptAnswer(source) : QVariant());
}

bool ScriptedBrowser::playBeforeNavigate(const QString& url, bool hasPostData)
{
    bool cancel = false;
    // Receivers cancel by setting the flag through the pointer, and it is read once emit returns.
    emit beforeNavigate(url, hasPostData, &cancel);
    return !cancel;
}

bool ScriptedBrowser::playLoad(const QString& url, const QString& pageTitle, bool hasPostData)
{
    if (!playBeforeNavigate(url, hasPostData))
        return false;
    // busy() reports true from navigateComplete until the title has been given, so a receiver that
    // asks in that span sees a load under way; progress -1 marks the end.
    isBusy = true;
    location = url;
    emit navigateComplete(url);
    emit progressChange(0, 100);
    emit statusTextChange(QStringLiteral("Opening page %1...").arg(url));
    emit progressChange(70, 100);
    title = pageTitle;
    emit titleChange(pageTitle);
    isBusy = false;
    emit progressChange(-1, 100);
    emit statusTextChange(QStringLiteral("Done"));
    emit documentComplete(url);
    emit pageLoaded(url, pageTitle);
    return true;
}

}  // namespace page
