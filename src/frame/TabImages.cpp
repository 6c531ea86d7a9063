/*
 * Draws the program's tab and page icons with QPainter onto transparent pixmaps, instead of
 * loading image files. tabImageIcon draws one of eight 11×9 images by index. genericPageIcon
 * builds its 16×16 sheet once and reuses it. animationFrame turns a 270-degree arc by 45 degrees
 * per index.
 */
#include "frame/TabImages.h"

#include <QPainter>
#include <QPixmap>

namespace frame {

namespace {

QPixmap canvas(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

}  // namespace

QIcon tabImageIcon(int index)
{
    // Any index outside 0 to 7 yields a null QIcon rather than a drawing.
    if (index < 0 || index > 7)
        return QIcon();
    QPixmap pix = canvas(11, 9);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: case 1: case 2: case 3: {  // a pie that fills by quarters
        p.setPen(QColor(40, 90, 170));
        p.drawEllipse(QRectF(1.5, 0.5, 8, 8));
        p.setBrush(QColor(40, 90, 170));
        // Qt angles are in sixteenths of a degree. The pie starts at 12 o'clock and sweeps
        // clockwise by one quarter per step; index 2 sweeps -270*16, which is three quarters.
        p.drawPie(QRectF(1.5, 0.5, 8, 8), 90 * 16, -(index + 1) * 90 * 16);
        break;
    }
    case 4:  // a padlock
        p.setPen(QColor(120, 90, 20));
        p.drawArc(QRectF(3, 0.5, 5, 6), 0, 180 * 16);
        p.fillRect(QRectF(2, 4, 7, 5), QColor(200, 160, 40));
        break;
    case 5:  // a green dot: finished while you were away
        p.setBrush(QColor(40, 160, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2.5, 1.5, 6, 6));
        break;
    case 6:  // a key
        p.setPen(QPen(QColor(150, 30, 30), 1.5));
        p.drawEllipse(QRectF(1, 2, 4, 4));
        p.drawLine(QPointF(5, 4), QPointF(10, 4));
        p.drawLine(QPointF(8, 4), QPointF(8, 7));
        break;
    case 7:  // a disk
        p.fillRect(QRectF(1.5, 0.5, 8, 8), QColor(60, 60, 140));
        p.fillRect(QRectF(3, 1, 5, 3), Qt::white);
        break;
    }
    return QIcon(pix);
}

QIcon genericPageIcon()
{
    // A function-local static: the pixmap is painted on the first call, and the same icon is
    // returned afterwards.
    static const QIcon icon = [] {
        QPixmap pix = canvas(16, 16);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF sheet[] = {{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}};
        p.setPen(QColor(110, 110, 110));
        p.setBrush(Qt::white);
        p.drawPolygon(sheet, 5);
        const QPointF fold[] = {{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}};
        p.drawPolyline(fold, 3);
        p.setPen(QColor(160, 170, 190));
        // Draws three text lines at y 7, 9 and 11, offset by half a pixel to land on pixel
        // centres.
        for (int y = 7; y <= 12; y += 2)
            p.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
        return QIcon(pix);
    }();
    return icon;
}

QIcon animationFrame(int index)
{
    QPixmap pix = canvas(16, 16);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 90, 170), 2.5));
    // The start angle moves 45 degrees clockwise per index, so eight frames make a full turn and
    // index 8 repeats index 0.
    p.drawArc(QRectF(2, 2, 12, 12), -index * 45 * 16, 270 * 16);
    return QIcon(pix);
}

}  // namespace frame
