#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace favorites {

// "Find..." of the favorites tree: a box over the tree whose text leaves only the items
// below one folder whose names hold it (letter case ignored), with the folders on the way
// to them opened; the folders above that folder stay as the way to it. Escape in the box
// closes it and shows the whole tree again.
class FavoritesFilter : public QObject {
    Q_OBJECT
public:
    // Fills a folder's item (when it was not yet) before it is searched.
    using Fill = std::function<void(QTreeWidgetItem* folder)>;

    // `root`: the favorites folder, searched while no other folder was chosen. The box is
    // made hidden, as a child of `parent`.
    FavoritesFilter(QTreeWidget& tree, QString root, Fill fill, QWidget* parent);

    QLineEdit* box() const { return box_; }
    // Shows the box for the folder (ending in '/') and gives it the focus.
    void open(const QString& folder, const QString& folderName);
    void close();
    // Hides what the box's text leaves out (nothing while the box is closed).
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterItem(QTreeWidgetItem* item, const QString& text);

    QTreeWidget& tree_;
    QString root_;
    Fill fill_;
    QLineEdit* box_;
    QString scope_;
};

}  // namespace favorites
