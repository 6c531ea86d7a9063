#pragma once

#include "page/CWebBrowser2.h"

#include <memory>

class QWebEngineProfile;

namespace page {

class EnginePage;
class EngineViewHolder;

// Qt WebEngine behind the browser seam: the seam's commands on the engine's page, and the
// page's signals as the seam's events. The engine has no status messages of its own, so the
// browser composes them from the load state and hovered links, in the words the status filter
// knows ("Opening page …", "Done", the hovered address). The page answers the engine's
// questions itself (EnginePage); its view comes and goes with the page on screen
// (EngineViewHolder).
class WebEngineBrowser : public CWebBrowser2 {
    Q_OBJECT
public:
    explicit WebEngineBrowser(QWebEngineProfile* profile, QObject* parent = nullptr);
    ~WebEngineBrowser() override;

    QWidget* widget() override;
    void navigate(const QString& url) override;
    void goBack() override;
    void goForward() override;
    void refresh(Refresh level) override;
    void stop() override;
    QString locationUrl() const override;
    QString locationName() const override;
    bool busy() const override { return busy_; }
    void edit(Edit command) override;
    void find(const QString& text, bool backward) override;
    void setZoom(double factor) override;
    double zoomFactor() const override;
    void setContentSwitches(const ContentSwitches& switches) override;
    void setTextEncoding(const QString& name) override;
    QString textEncoding() const override;
    void saveAs(const QString& path) override;
    void savePage(const QString& path, SaveForm form, std::function<void(bool)> done) override;
    void fetchTo(const QString& address, const QString& path, std::function<void(bool)> done) override;
    void print(QPrinter* printer, std::function<void(bool)> done = {}) override;
    void runScript(const QString& source, std::function<void(const QVariant&)> done) override;
    QStringList backTitles() const override;
    QStringList forwardTitles() const override;
    void goBackOrForward(int steps) override;
    void setPageVisible(bool visible) override;

    EnginePage* enginePage() const { return page_; }

private:
    void wire();

    EnginePage* page_ = nullptr;
    // Goes before the page (a child of this), as the view it holds shows the page.
    std::unique_ptr<EngineViewHolder> views_;
    bool busy_ = false;
};

}  // namespace page
