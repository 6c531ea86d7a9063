#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

namespace chrome {

// The tool bar's pictures, cut from the strips of the bitmaps folder that a user may replace:
// "hottoolb" (21 pixels) and "hottoolbsm" (16) coloured, "coldtool" and "coldtoolsm" grey.
// A strip is a ".bmp" or a ".png" file of pictures side by side, as high as each is wide;
// magenta (255, 0, 255) is transparent, and so is a PNG's own transparency.
class ToolBarImages {
public:
    // The hot pictures (under the mouse) are the coloured ones of the chosen size; the normal
    // ones are the same when `colour`, else the grey ones. A missing strip leaves no pictures.
    void load(const QString& bitmapsDir, bool small, bool colour);

    bool empty() const { return hot_.isEmpty() && normal_.isEmpty(); }
    int size() const { return size_; }
    // The picture `image` of the strips as an icon (normal and under the mouse); a null icon
    // when the strips have no such picture.
    QIcon icon(int image) const;
    QPixmap normal(int image) const { return image >= 0 && image < normal_.size() ? normal_[image] : QPixmap(); }
    QPixmap hot(int image) const { return image >= 0 && image < hot_.size() ? hot_[image] : QPixmap(); }

    // The pictures of one strip file ("name" without its ending); empty when it cannot be read.
    static QList<QPixmap> loadStrip(const QString& pathWithoutSuffix);

private:
    QList<QPixmap> hot_, normal_;
    int size_ = 21;
};

}  // namespace chrome
