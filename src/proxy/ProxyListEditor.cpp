/*
 * Holds the dialog's copy of the categories plus the indexes shown_ and proxyCategory_ and the
 * strings proxy_ and webPrefix_, and each edit keeps those in step with the list. Deleting or
 * moving categories shifts the indexes, and emptying a category clears its proxy or prefix. Rows
 * and indexes are range-checked: an out-of-range one does nothing, or gives back -1 or the row
 * unchanged. Type 0 categories hold proxy servers; selecting there sets proxy_ and proxyCategory_,
 * while other types set only webPrefix_.
 */
#include "proxy/ProxyListEditor.h"

#include <algorithm>
#include <utility>

namespace proxy {

ProxyListEditor::ProxyListEditor(Categories list, const Start& start)
    : useProxy(start.useProxy), useWebProxy(start.useWebProxy), list_(std::move(list)),
      proxyCategory_(start.category), proxy_(start.proxy), webPrefix_(start.webPrefix)
{
    // An out-of-range start category shows the first one; with an empty list showCategory then
    // gives -1.
    showCategory(start.category >= 0 && start.category < int(list_.size()) ? start.category : 0);
}

Categories ProxyListEditor::takeList()
{
    for (settings::ProxyCategory& c : list_)
        for (settings::ProxyRecord& p : c.proxies)
            p.menuIndex = -1;  // the menu numbers them again when it is next built
    return std::move(list_);
}

const settings::ProxyCategory* ProxyListEditor::shown() const
{
    return shown_ >= 0 && shown_ < int(list_.size()) ? &list_[size_t(shown_)] : nullptr;
}

settings::ProxyCategory* ProxyListEditor::shownMutable()
{
    return shown_ >= 0 && shown_ < int(list_.size()) ? &list_[size_t(shown_)] : nullptr;
}

int ProxyListEditor::rowOfCurrent() const
{
    const settings::ProxyCategory* c = shown();
    // A web-proxy category is searched for webPrefix_, a proxy-server one for proxy_.
    return c ? findProxy(*c, c->type != 0 ? webPrefix_ : proxy_) : -1;
}

void ProxyListEditor::showCategory(int index)
{
    // Out of range gives -1, which shown() reports as null.
    shown_ = index >= 0 && index < int(list_.size()) ? index : -1;
}

void ProxyListEditor::selectProxy(int row)
{
    const settings::ProxyCategory* c = shown();
    if (!c || row < 0 || row >= int(c->proxies.size()))
        return;
    if (c->type != 0) {
        webPrefix_ = c->proxies[size_t(row)].address;
    } else {
        proxy_ = c->proxies[size_t(row)].address;
        proxyCategory_ = shown_;
    }
}

void ProxyListEditor::setBypass(const QString& bypass)
{
    if (settings::ProxyCategory* c = shownMutable(); c && c->type == 0)
        c->byPass = bypass;
}

void ProxyListEditor::renameCategory(int index, const QString& name)
{
    // A blank or all-space name is refused and the old one kept.
    if (index >= 0 && index < int(list_.size()) && !name.trimmed().isEmpty())
        list_[size_t(index)].name = name;
}

void ProxyListEditor::renameProxy(int row, const QString& name)
{
    if (settings::ProxyCategory* c = shownMutable(); c && row >= 0 && row < int(c->proxies.size()))
        c->proxies[size_t(row)].name = name;
}

void ProxyListEditor::setSpeed(int row, int speed)
{
    if (settings::ProxyCategory* c = shownMutable(); c && row >= 0 && row < int(c->proxies.size()))
        c->proxies[size_t(row)].speed = std::clamp(speed, 0, 5);
}

settings::ProxyRecord ProxyListEditor::entry(const QString& name, const QString& server, int speed)
{
    settings::ProxyRecord r;
    r.address = server.trimmed();
    r.name = name.isEmpty() ? r.address : name;
    r.speed = std::clamp(speed, 0, 5);
    return r;
}

int ProxyListEditor::insertProxy(int row, const settings::ProxyRecord& record)
{
    settings::ProxyCategory* c = shownMutable();
    if (!c)
        return -1;
    // E.g. row 1 of 3 inserts at 2; -1 or a row past the end appends at 3.
    const int at = row >= 0 && row < int(c->proxies.size()) ? row + 1 : int(c->proxies.size());
    c->proxies.insert(c->proxies.begin() + at, record);
    return at;
}

void ProxyListEditor::modifyProxy(int row, const settings::ProxyRecord& record)
{
    if (settings::ProxyCategory* c = shownMutable(); c && row >= 0 && row < int(c->proxies.size()))
        c->proxies[size_t(row)] = record;
}

int ProxyListEditor::deleteProxy(int row)
{
    settings::ProxyCategory* c = shownMutable();
    if (!c || row < 0 || row >= int(c->proxies.size()))
        return -1;
    c->proxies.erase(c->proxies.begin() + row);
    // The last proxy gone leaves no chosen proxy or prefix for this category type.
    if (c->proxies.empty()) {
        (c->type != 0 ? webPrefix_ : proxy_).clear();
        return -1;
    }
    // The same row when one follows, else the new last; e.g. deleting row 4 of 5 selects row 3,
    // which then becomes the chosen proxy or prefix.
    const int next = std::min(row, int(c->proxies.size()) - 1);
    selectProxy(next);
    return next;
}

int ProxyListEditor::newCategory()
{
    QString name = QStringLiteral("Proxy");
    // E.g. with "Proxy" and "Proxy1" taken, the third pass settles on "Proxy2".
    for (int n = 1;; ++n) {
        const bool taken = std::any_of(list_.begin(), list_.end(), [&](const auto& c) { return c.name == name; });
        if (!taken)
            break;
        name = QStringLiteral("Proxy%1").arg(n);
    }
    settings::ProxyCategory c;
    c.name = name;
    list_.push_back(c);
    return int(list_.size()) - 1;
}

void ProxyListEditor::deleteCategory(int index)
{
    if (index < 0 || index >= int(list_.size()))
        return;
    // Deleting any web-proxy category clears the prefix; deleting the chosen proxy's category
    // clears the proxy.
    if (list_[size_t(index)].type != 0)
        webPrefix_.clear();
    if (index == proxyCategory_)
        proxy_.clear();
    list_.erase(list_.begin() + index);
    // Later categories shift down one; e.g. proxyCategory_ 3 with category 1 deleted becomes 2.
    if (proxyCategory_ > index)
        --proxyCategory_;
    // E.g. shown 3 with 1 deleted becomes 2; a deleted last row clamps to the new last, and an
    // empty list gives -1.
    showCategory(std::min(shown_ > index ? shown_ - 1 : shown_, int(list_.size()) - 1));
}

namespace {

template <class V>
int moveOne(V& items, int at, int delta)
{
    // Only the sign of delta counts: each call moves one place.
    const int to = delta >= 0 ? at + 1 : at - 1;
    // A bad index or a move past either end leaves the order alone and returns the same position.
    if (at < 0 || at >= int(items.size()) || to < 0 || to >= int(items.size()))
        return at;
    std::swap(items[size_t(at)], items[size_t(to)]);
    return to;
}

}  // namespace

int ProxyListEditor::moveProxy(int row, int delta)
{
    settings::ProxyCategory* c = shownMutable();
    return c ? moveOne(c->proxies, row, delta) : row;
}

int ProxyListEditor::moveCategory(int index, int delta)
{
    const int to = moveOne(list_, index, delta);
    if (to != index) {
        // The chosen category and the one shown follow the places they moved to.
        for (int* i : {&proxyCategory_, &shown_})
            *i = *i == index ? to : *i == to ? index : *i;
    }
    return to;
}

bool ProxyListEditor::dropProxy(int row, int targetCategory, bool keepSource)
{
    settings::ProxyCategory* c = shownMutable();
    // A bad row or target, or a drop on the shown category, counts as success with nothing done,
    // so no message is shown.
    if (!c || row < 0 || row >= int(c->proxies.size()) || targetCategory < 0 || targetCategory >= int(list_.size()) ||
        targetCategory == shown_)
        return true;  // nothing to move
    settings::ProxyCategory& target = list_[size_t(targetCategory)];
    // Only "type 0 or not" is compared, so any two non-zero types match.
    if ((target.type != 0) != (c->type != 0))
        return false;
    target.proxies.push_back(c->proxies[size_t(row)]);
    if (!keepSource)
        c->proxies.erase(c->proxies.begin() + row);
    return true;
}

}  // namespace proxy
