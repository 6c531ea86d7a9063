#pragma once

#include <QObject>

class QWebChannel;
class QWebEnginePage;

namespace page {

class ExternalObject;

// The page's external object: window.external of the main frame, with the two methods pages
// may call. A call becomes an event of the document; the program's own script, in a world of
// its own that the page cannot reach, passes it on over the web channel with the origin it
// sees. Frames get none of this.
//
// That world, its script and the channel cost each page's process some 0.7 MB, and hardly a
// page ever calls: they are built on a document's first call. Until then the call waits in
// the page's own script, which asks for them once with a mark on the console. The mark
// carries nothing: a page or frame that writes it only has the bridge built a little early.
class ExternalBridge : public QObject {
public:
    // The page's own script goes into every document of `page`'s main frame; calls go to `object`.
    ExternalBridge(QWebEnginePage* page, ExternalObject* object);

    // A console message of the page: true (and the bridge is on its way) when it was the mark.
    bool consoleMessage(const QString& message);

private:
    void build();

    QWebEnginePage* page_;
    ExternalObject* object_;
    QWebChannel* channel_ = nullptr;
    bool building_ = false;  // a build is in the page's hands: further marks wait for it
};

}  // namespace page
