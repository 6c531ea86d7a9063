/*
 * Makes the program's engine profile under a fixed storage name, so its data is kept on disk.
 */
#include "page/EngineProfile.h"

#include <QWebEngineProfile>

namespace page {

QWebEngineProfile* newDiskProfile(QObject* parent)
{
    return new QWebEngineProfile(QStringLiteral("Paravel"), parent);
}

}  // namespace page
