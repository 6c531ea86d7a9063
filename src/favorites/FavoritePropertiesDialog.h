#pragma once

#include <QDialog>

class QLineEdit;

namespace favorites {

// "Properties" of a favorite: its name and its URL, both editable for a ".url" file; a link
// shows its target, which is not edited here. It only collects the answer; the caller renames
// the file and writes the URL after OK.
class FavoritePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    FavoritePropertiesDialog(const QString& name, const QString& url, bool urlEditable, QWidget* parent = nullptr);

    QString name() const;
    QString url() const;

private:
    QLineEdit* name_;
    QLineEdit* url_;
};

}  // namespace favorites
