#pragma once

#include "command/CommandRouter.h"

#include <QObject>
#include <QPixmap>
#include <QStringList>

class QMenu;

namespace frame {
class CMainFrame;
}
namespace settings {
class SettingsStore;
}

namespace chrome {

// The picture behind the bands of the top bar area: the "Set Background Pic" menu lists the
// pictures of the skins folder (`SkinPath`), and the chosen file name is `Background`.
class BarBackground : public QObject {
    Q_OBJECT
public:
    static constexpr int kFirstPicture = 3584;  // .. 4095
    static constexpr int kMostPictures = 511;

    BarBackground(frame::CMainFrame& frame, settings::SettingsStore& store);

    // The picture files of a folder in the order the file system lists them, at most 511;
    // empty when the folder cannot be read.
    static QStringList pictureFiles(const QString& folder);
    // "N. name": the place from 1 and the file name without its last four characters.
    static QString itemText(int index, const QString& file);

    // Lists the folder's pictures after "None" in the submenu.
    void fillMenu(QMenu* menu);
    // Shows `Background` behind every band, or no picture.
    void apply();
    const QPixmap& picture() const { return picture_; }
    const QStringList& files() const { return files_; }

private:
    void choose(int index);

    frame::CMainFrame& frame_;
    settings::SettingsStore& store_;
    QStringList files_;
    QPixmap picture_;
    command::CommandTable commands_;
};

}  // namespace chrome
