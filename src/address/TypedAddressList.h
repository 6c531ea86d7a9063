#pragma once

#include "address/TypedUrlHistory.h"

#include <QStringList>

class QComboBox;

namespace address {

// The list of the address box: the typed addresses stored with the system's browser, loaded
// into the box at start, grown by each address sent from it and stored again at close.
class TypedAddressList {
public:
    TypedAddressList(QComboBox* box, platform::Registry& registry);

    QStringList items() const;
    // The stored typed addresses (what the Open dialog offers).
    QStringList stored() const { return history_.load(); }
    // A sent address heads the list unless it is listed already (in any letter case).
    void add(const QString& entry);
    // "Clean Addresses": the box's list goes first, whole; then the stored typed addresses.
    void clean();
    void save();

private:
    void insert(int index, const QString& text);

    QComboBox* box_;
    TypedUrlHistory history_;
};

}  // namespace address
