/*
 * Loads picture strips from disk, makes magenta pixels transparent and cuts each strip into square
 * pictures as wide as the strip is high. load keeps the coloured and grey lists and the picture
 * size, and icon pairs one entry of each list.
 */
#include "chrome/ToolBarImages.h"

#include <QFileInfo>
#include <QImage>

namespace chrome {

QList<QPixmap> ToolBarImages::loadStrip(const QString& pathWithoutSuffix)
{
    QImage strip;
    for (const char* suffix : {".bmp", ".png"}) {
        const QString path = pathWithoutSuffix + QLatin1String(suffix);
        // The format is read from the content, so a strip saved as PNG under the ".bmp" name
        // works too.
        if (QFileInfo::exists(path) && strip.load(path))
            break;
    }
    QList<QPixmap> pictures;
    const int size = strip.height();
    if (strip.isNull() || size <= 0)
        return pictures;
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb magenta = qRgb(255, 0, 255);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            // Alpha is forced to full before comparing, so a magenta pixel of any alpha becomes
            // fully transparent.
            if ((line[x] | 0xff000000u) == magenta)
                line[x] = 0;
        }
    }
    // Example: a strip 21 high and 200 wide gives 9 pictures, and the last 11 columns are dropped.
    for (int x = 0; x + size <= strip.width(); x += size)
        pictures << QPixmap::fromImage(strip.copy(x, 0, size, size));
    return pictures;
}

void ToolBarImages::load(const QString& bitmapsDir, bool small, bool colour)
{
    const QString suffix = small ? QStringLiteral("sm") : QString();
    hot_ = loadStrip(bitmapsDir + QStringLiteral("hottoolb") + suffix);
    normal_ = colour ? hot_ : loadStrip(bitmapsDir + QStringLiteral("coldtool") + suffix);
    // The size comes from the first loaded picture, and falls back to 16 or 21 only when both
    // lists are empty.
    size_ = !hot_.isEmpty() ? hot_.first().height() : !normal_.isEmpty() ? normal_.first().height() : (small ? 16 : 21);
}

QIcon ToolBarImages::icon(int image) const
{
    QIcon icon;
    const QPixmap n = normal(image), h = hot(image);
    if (!n.isNull())
        icon.addPixmap(n, QIcon::Normal);
    if (!h.isNull())
        icon.addPixmap(h, QIcon::Active);
    return icon;
}

}  // namespace chrome
