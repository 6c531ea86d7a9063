#pragma once

#include "proxy/ProxyRules.h"

namespace proxy {

// The Set Proxy Server dialog's work on its own copy of the proxy list: which category and
// proxy are chosen, the proxy string and web-proxy prefix they give, and every change the
// dialog makes. The copy replaces the list on OK.
class ProxyListEditor {
public:
    struct Start {
        QString proxy;       // DefaultProxy
        int category = 0;    // ProxyList
        bool useProxy = false;
        QString webPrefix;   // the active window's prefix, else DefaultWebProxy
        bool useWebProxy = false;
    };
    ProxyListEditor(Categories list, const Start& start);

    const Categories& list() const { return list_; }
    Categories takeList();
    int shownCategory() const { return shown_; }
    int proxyCategory() const { return proxyCategory_; }
    const QString& proxy() const { return proxy_; }
    const QString& webPrefix() const { return webPrefix_; }
    bool useProxy = false;
    bool useWebProxy = false;
    const settings::ProxyCategory* shown() const;
    bool shownIsWebProxies() const { return shown() && shown()->type != 0; }
    // The row of the shown category whose address is the dialog's proxy or prefix, or -1.
    int rowOfCurrent() const;

    void showCategory(int index);
    void selectProxy(int row);
    void setBypass(const QString& bypass);
    void renameCategory(int index, const QString& name);
    void renameProxy(int row, const QString& name);
    void setSpeed(int row, int speed);

    // A proxy as the Proxy Server dialog gives it: the server trimmed, an empty name the
    // server. Inserted after `row` (at the end for -1); the row it got.
    static settings::ProxyRecord entry(const QString& name, const QString& server, int speed);
    int insertProxy(int row, const settings::ProxyRecord& record);
    void modifyProxy(int row, const settings::ProxyRecord& record);
    // The row selected afterwards, or -1 when the category is empty (its proxy or prefix then
    // empty too).
    int deleteProxy(int row);

    // "Proxy", "Proxy1", … the first not yet used; appended as a proxy-server category.
    int newCategory();
    void deleteCategory(int index);

    // One place towards the end (delta >= 0) or the start; the new position (the old one at
    // either end).
    int moveProxy(int row, int delta);
    int moveCategory(int index, int delta);
    // A proxy of the shown category dropped on another category: appended there, and removed
    // here unless `keepSource`. False when the categories are of different types.
    bool dropProxy(int row, int targetCategory, bool keepSource);

private:
    settings::ProxyCategory* shownMutable();

    Categories list_;
    int shown_ = -1;
    int proxyCategory_ = 0;
    QString proxy_;
    QString webPrefix_;
};

}  // namespace proxy
