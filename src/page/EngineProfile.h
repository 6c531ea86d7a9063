#pragma once

class QObject;
class QWebEngineProfile;

namespace page {

// The one engine profile of the program's pages, on disk: cookies and cache last between runs.
QWebEngineProfile* newDiskProfile(QObject* parent);

}  // namespace page
