#pragma once

#include "page/CWebBrowser2.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace page {

// The bar under a page that searches it as the user types: the count of matches beside the
// field ("3 of 12"), the field red when nothing matches, Enter for the next match and
// Shift+Enter for the previous one, Esc to close it and take the highlights away.
class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(CWebBrowser2* browser, QWidget* parent = nullptr);

    // Shows the bar with the focus in its field, the text selected; a text kept from before
    // is searched again.
    void open();
    // Hides the bar and ends the search: no highlight stays in the page.
    void close();
    // The next or previous match of the text; the bar opens first when it has no text.
    void step(bool backward);
    // The page went to another address: the old page's matches no longer count.
    void pageChanged();

    QString text() const;
    QString countText() const;
    bool nothingFound() const { return nothingFound_; }

    // What the count says about a search's result.
    static QString countFor(const FindResult& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(bool backward);
    void show(const FindResult& result);
    void setNothingFound(bool nothing);

    CWebBrowser2* browser_;
    QLineEdit* field_;
    QLabel* count_;
    bool searching_ = false;  // the engine holds highlights of this bar's text
    bool nothingFound_ = false;
};

}  // namespace page
