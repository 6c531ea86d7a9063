/*
 * Builds the favorites' four icons once, from the current style's file-link and folder icons; the
 * most-favorite ones get a small star painted onto a 16×16 copy.
 */
#include "favorites/FavoriteIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <cmath>

namespace favorites {

namespace {

QIcon withStar(const QIcon& base)
{
    QPixmap pixmap = base.pixmap(16, 16);
    // When the style gives no image, the star is painted on a transparent square, so the icon is
    // never empty.
    if (pixmap.isNull()) {
        pixmap = QPixmap(16, 16);
        pixmap.fill(Qt::transparent);
    }
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    const QPointF centre(11.5, 11.5);
    // Ten points alternate between radius 4.5 and 2.0, 36 degrees apart starting from the top,
    // which makes a five-pointed star centred at (11.5, 11.5) in the lower-right corner.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 4.5 : 2.0;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 0.8));
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(star);
    return QIcon(pixmap);
}

}  // namespace

const FavoriteIcons& FavoriteIcons::get()
{
    // Built on the first call, which needs the application and its style to exist already; the
    // static then lives until exit.
    static const FavoriteIcons icons = [] {
        FavoriteIcons i;
        QStyle* style = QApplication::style();
        i.link = style->standardIcon(QStyle::SP_FileLinkIcon);
        i.folder = style->standardIcon(QStyle::SP_DirIcon);
        i.mostLink = withStar(i.link);
        i.mostFolder = withStar(i.folder);
        return i;
    }();
    return icons;
}

}  // namespace favorites
