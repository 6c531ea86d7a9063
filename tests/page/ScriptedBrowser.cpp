#include "page/ScriptedBrowser.h"

namespace page {

ScriptedBrowser::ScriptedBrowser(QObject* parent) : CWebBrowser2(parent), widget_(new PageSurface) {}

ScriptedBrowser::~ScriptedBrowser()
{
    if (!widget_->parent())
        delete widget_;
}

void ScriptedBrowser::navigate(const QString& url)
{
    navigations << url;
    if (autoPlay)
        playLoad(url, url);
}

void ScriptedBrowser::runScript(const QString& source, std::function<void(const QVariant&)> done)
{
    scripts << source;
    if (done)
        done(QVariant());
}

bool ScriptedBrowser::playBeforeNavigate(const QString& url, bool hasPostData)
{
    bool cancel = false;
    emit beforeNavigate(url, hasPostData, &cancel);
    return !cancel;
}

bool ScriptedBrowser::playLoad(const QString& url, const QString& pageTitle, bool hasPostData)
{
    if (!playBeforeNavigate(url, hasPostData))
        return false;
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
    return true;
}

}  // namespace page
