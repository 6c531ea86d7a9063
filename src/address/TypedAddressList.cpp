/*
 * Mirrors the stored typed-address history in a combo box, which holds the only copy during the
 * run. The constructor fills it in stored order, add puts new entries at the top, and save writes
 * the box's items back.
 */
#include "address/TypedAddressList.h"

#include "address/AddressImages.h"
#include "address/AddressResolver.h"

#include <QComboBox>

namespace address {

TypedAddressList::TypedAddressList(QComboBox* box, platform::Registry& registry) : box_(box), history_(registry)
{
    const QStringList typed = history_.load();
    for (int i = 0; i < typed.size(); ++i)
        insert(i, typed[i]);
    // With no item selected at start, the edit field stays blank.
    box_->setCurrentIndex(-1);
}

void TypedAddressList::insert(int index, const QString& text)
{
    box_->insertItem(index, addressItemImage(), text);
}

QStringList TypedAddressList::items() const
{
    QStringList out;
    for (int i = 0; i < box_->count(); ++i)
        out << box_->itemText(i);
    return out;
}

void TypedAddressList::add(const QString& entry)
{
    if (!listHasEntry(items(), entry))
        insert(0, entry);
}

void TypedAddressList::clean()
{
    // What the user is typing survives the clear.
    const QString typing = box_->currentText();
    box_->clear();
    box_->setEditText(typing);
    history_.clear();
}

void TypedAddressList::save()
{
    history_.save(items());
}

}  // namespace address
