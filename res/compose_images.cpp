// Composes, at build time, the pictures the program reads from its folder:
//   bitmaps/hottoolb.bmp, hottoolbsm.bmp  the coloured tool bar strips, 21 and 16 pixels a picture
//   bitmaps/coldtool.bmp, coldtoolsm.bmp  the grey strips, made from the coloured ones
//   skins/*.bmp                           the bar background pictures
// from an icon theme's PNG pictures, with magenta (255, 0, 255) where a strip is transparent.
//   compose_images THEME_DIR IMAGE_LIST OUT_DIR
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

const QRgb kMagenta = qRgb(255, 0, 255);

// A window outline with two panes side by side (vertical) or one above the other, in the
// theme's blue and dark grey.
QImage drawTile(bool vertical, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int m = size >= 20 ? 2 : 1;
    const QRect outer(m, m + 1, size - 2 * m - 1, size - 2 * m - 2);
    p.setPen(QColor(0x2e, 0x34, 0x36));
    p.setBrush(QColor(0xee, 0xee, 0xec));
    p.drawRect(outer);
    p.fillRect(QRect(outer.left() + 1, outer.top() + 1, outer.width() - 1, size >= 20 ? 3 : 2), QColor(0x34, 0x65, 0xa4));
    const QRect inside(outer.left() + 2, outer.top() + (size >= 20 ? 5 : 4), outer.width() - 3, outer.height() - (size >= 20 ? 6 : 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x72, 0x9f, 0xcf));
    if (vertical) {
        const int w = (inside.width() - 1) / 2;
        p.drawRect(QRect(inside.left(), inside.top(), w, inside.height()));
        p.drawRect(QRect(inside.left() + w + 1, inside.top(), inside.width() - w - 1, inside.height()));
    } else {
        const int h = (inside.height() - 1) / 2;
        p.drawRect(QRect(inside.left(), inside.top(), inside.width(), h));
        p.drawRect(QRect(inside.left(), inside.top() + h + 1, inside.width(), inside.height() - h - 1));
    }
    return image;
}

QImage loadPicture(const QString& themeDir, const QString& name, int size)
{
    if (name.startsWith(QLatin1String("drawn:tile-")))
        return drawTile(name.endsWith(QLatin1String("vertical")), size);
    // 21 pixels from the 22-pixel pictures, 16 from the 16-pixel ones.
    const QString folder = size == 16 ? QStringLiteral("16x16") : QStringLiteral("22x22");
    QImage image(themeDir + QLatin1Char('/') + folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.width() != size)
        image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// One strip: the pictures side by side; a pixel less than half covered becomes magenta, the
// others opaque (a picture's own magenta moves one step off it).
QImage strip(const QList<QImage>& pictures, int size)
{
    QImage out(size * int(pictures.size()), size, QImage::Format_RGB32);
    out.fill(kMagenta);
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage& pic = pictures[i];
        for (int y = 0; y < size && y < pic.height(); ++y) {
            for (int x = 0; x < size && x < pic.width(); ++x) {
                const QRgb c = pic.pixel(x, y);
                if (qAlpha(c) < 128)
                    continue;
                QRgb opaque = qRgb(qRed(c), qGreen(c), qBlue(c));
                if (opaque == kMagenta)
                    opaque = qRgb(254, 0, 254);
                out.setPixel(i * size + x, y, opaque);
            }
        }
    }
    return out;
}

// The grey strip: every picture pixel as a light grey of its brightness; magenta stays.
QImage grey(const QImage& coloured)
{
    QImage out = coloured;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            if (c == kMagenta)
                continue;
            const int g = 64 + qGray(c) * 3 / 4;
            out.setPixel(x, y, qRgb(g, g, g));
        }
    }
    return out;
}

// A background picture of our own: a soft vertical gradient with a fine pattern over it.
QImage skin(const QColor& top, const QColor& bottom, int pattern)
{
    const int w = 512, h = 96;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    QColor line = bottom.darker(112);
    line.setAlpha(70);
    p.setPen(QPen(line, 1));
    for (int i = 0; i < 40; ++i) {
        if (pattern == 0) {  // diagonal hatching
            p.drawLine(i * 16 - h, h, i * 16, 0);
        } else if (pattern == 1) {  // waves
            QPainterPath path;
            path.moveTo(0, i * 6);
            for (int x = 0; x <= w; x += 8)
                path.lineTo(x, i * 6 + 3 * std::sin(x / 24.0 + i));
            p.drawPath(path);
        } else {  // dots
            for (int x = 4; x < w; x += 12)
                p.drawPoint(x + (i % 2) * 6, i * 6 + 3);
        }
    }
    return image;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "compose_images: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: compose_images THEME_DIR IMAGE_LIST OUT_DIR\n");
        return 2;
    }
    const QString themeDir = QString::fromLocal8Bit(argv[1]);
    QFile list(QString::fromLocal8Bit(argv[2]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "compose_images: cannot read %s\n", argv[2]);
        return 1;
    }
    std::map<int, QString> names;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            names[parts[0].toInt()] = parts[1];
    }

    const QDir out(QString::fromLocal8Bit(argv[3]));
    out.mkpath(QStringLiteral("bitmaps"));
    out.mkpath(QStringLiteral("skins"));
    bool ok = true;
    for (int size : {21, 16}) {
        QList<QImage> pictures;
        for (const auto& [index, name] : names) {
            while (pictures.size() < index)
                pictures << QImage();
            QImage pic = loadPicture(themeDir, name, size);
            if (pic.isNull()) {
                std::fprintf(stderr, "compose_images: no picture %s at %d pixels\n", qPrintable(name), size);
                ok = false;
            }
            pictures << pic;
        }
        const QImage hot = strip(pictures, size);
        const QString small = size == 16 ? QStringLiteral("sm") : QString();
        ok = save(hot, out.filePath(QStringLiteral("bitmaps/hottoolb") + small + QStringLiteral(".bmp"))) && ok;
        ok = save(grey(hot), out.filePath(QStringLiteral("bitmaps/coldtool") + small + QStringLiteral(".bmp"))) && ok;
    }
    ok = save(skin(QColor(0xfc, 0xf4, 0xe4), QColor(0xf0, 0xd8, 0xb0), 0), out.filePath(QStringLiteral("skins/Sand.bmp"))) && ok;
    ok = save(skin(QColor(0xe8, 0xf0, 0xfa), QColor(0xb8, 0xcc, 0xe4), 1), out.filePath(QStringLiteral("skins/Sky.bmp"))) && ok;
    ok = save(skin(QColor(0xee, 0xf6, 0xe6), QColor(0xc4, 0xdc, 0xb0), 2), out.filePath(QStringLiteral("skins/Meadow.bmp"))) && ok;
    return ok ? 0 : 1;
}
