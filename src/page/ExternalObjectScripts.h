#pragma once

class QWebEnginePage;

namespace page {

class ExternalObject;

// The page's external object: window.external of the main frame, with the two methods pages
// may call. A call becomes an event of the document; the program's own script, in a world
// of its own that the page cannot reach, passes it on over the web channel with the origin
// it sees. Frames get none of this.
void installExternalObject(QWebEnginePage* page, ExternalObject* object);

}  // namespace page
