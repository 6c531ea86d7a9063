/*
 * Paints the address item image into a transparent 16 by 16 pixmap with antialiasing. The
 * half-pixel coordinates put the one-pixel lines on pixel centres, keeping them sharp.
 */
#include "address/AddressImages.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace address {

QIcon addressItemImage()
{
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF sheet({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}});
    p.setPen(QColor(70, 90, 130));
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
    p.setPen(QColor(40, 100, 190));
    for (double y : {7.5, 9.5, 11.5})
        p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
    return QIcon(pix);
}

}  // namespace address
