#pragma once

#include "chrome/ToolBarImages.h"
#include "chrome/ToolbarLayoutEdit.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace settings {
struct Settings;
}

namespace chrome {

// "Customize Toolbar": the available buttons (grey pictures) and the bar's buttons (coloured
// pictures), the moves between and within them, and the three options of the bar. Whoever
// shows it writes the result after OK.
class CustomizeToolbarDlg : public QDialog {
    Q_OBJECT
public:
    CustomizeToolbarDlg(const std::vector<int>& order, const settings::Settings& values, const QString& bitmapsDir,
                        QWidget* parent = nullptr);

    std::vector<int> storedOrder() const { return edit_.storedOrder(); }
    int textMode() const;
    bool smallIcons() const;
    bool colourIcons() const;

    QListWidget* availableList() const { return available_; }
    QListWidget* currentList() const { return current_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* upButton() const { return up_; }
    QPushButton* downButton() const { return down_; }
    QCheckBox* colourBox() const { return colour_; }
    QComboBox* textList() const { return text_; }
    QComboBox* iconList() const { return icons_; }

private:
    void showLists(int availableRow, int currentRow);

    ToolbarLayoutEdit edit_;
    ToolBarImages grey_, colourImages_;
    QListWidget* available_;
    QListWidget* current_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
    QCheckBox* colour_;
    QComboBox* text_;
    QComboBox* icons_;
};

}  // namespace chrome
