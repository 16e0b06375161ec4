// The items of list boxes and combo boxes.

#include <QComboBox>
#include <QListView>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <algorithm>
#include <numeric>

#include "platform/gui/control.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_control.h"
#include "platform/system/code_page.h"

namespace platform {
namespace {

/// The selection turns pale, since dark artwork would be lost on the usual one.
void makeRoomForPictures(QListView& list, Size size) {
    // An alpha out of 255, so the accent colour covers a little over a fifth.
    constexpr int tint = 56;
    // Called for every item image; the palette is rebuilt only when the size changes.
    if (list.iconSize() == toQt(size)) return;
    list.setIconSize(toQt(size));
    QColor highlight = toQColor(color::accent);
    highlight.setAlpha(tint);
    QPalette colors = list.palette();
    colors.setColor(QPalette::Highlight, highlight);
    // The usual highlighted text is meant for the full accent colour and could be hard to read on
    // the pale one.
    colors.setColor(QPalette::HighlightedText, colors.color(QPalette::Text));
    list.setPalette(colors);
}

// The casts are not checked: every list and combo box must have been given a QStandardItemModel.
// Null means that the control has no items at all.
QStandardItemModel* modelOf(const Control& control) {
    if (const auto* list = widgetAs<QListView>(control)) return static_cast<QStandardItemModel*>(list->model());
    if (const auto* combo = widgetAs<QComboBox>(control)) return static_cast<QStandardItemModel*>(combo->model());
    return nullptr;
}

QStandardItem* itemOf(const Control& control, int index) {
    const QStandardItemModel* model = modelOf(control);
    // item() gives null for an index out of range, noSelection included, and the methods below
    // rely on that instead of checking the index themselves.
    return model ? model->item(index) : nullptr;
}

}  // namespace

int Control::addItem(std::string_view text, int data) {
    // Starts after the last item and moves up past those that sort later: adding "b" to "a", "c"
    // goes from 2 to 1. Equal texts stay in the order they were added. This holds only while the
    // items present are in order.
    int index = itemCount();
    while (sortedItems && index > 0 && collateIgnoringCase(itemText(index - 1), text) > 0) --index;
    insertItem(index, text, data);
    return index;
}

void Control::insertItem(int index, std::string_view text, int data) {
    QStandardItemModel* model = modelOf(*this);
    if (!model) return;
    const QScopedValueRollback quietly(nativeOf(*this).quiet, true);
    // A combo box would choose its first item by itself.
    auto* emptyCombo = model->rowCount() == 0 ? widgetAs<QComboBox>(*this) : nullptr;
    // Only the first item makes a combo box choose, so text typed so far is saved just for that
    // case.
    const QString typed = emptyCombo ? emptyCombo->currentText() : QString();

    auto* item = new QStandardItem(toQt(text));
    // Stored under the item's default role, which is also the one that itemData reads.
    item->setData(data);
    // The index is clamped, so -5 inserts at the start and one too large at the end. The model
    // owns the item from here on.
    model->insertRow(std::clamp(index, 0, model->rowCount()), item);
    if (emptyCombo) {
        emptyCombo->setCurrentIndex(noSelection);
        // Must follow setCurrentIndex, which empties the edit field when the choice is cleared.
        emptyCombo->setEditText(typed);
    }
}

void Control::removeItem(int index) {
    const QScopedValueRollback quietly(nativeOf(*this).quiet, true);
    // Cleared before the row goes, since Qt would otherwise move the selection to a neighbouring
    // item.
    if (index == selection()) select(noSelection);
    if (QStandardItemModel* model = modelOf(*this)) model->removeRow(index);
}

void Control::clearItems() {
    const QScopedValueRollback quietly(nativeOf(*this).quiet, true);
    if (QStandardItemModel* model = modelOf(*this)) model->removeRows(0, model->rowCount());
}

void Control::setItems(const std::vector<std::string>& texts) {
    // Sorts indexes and not texts, so each item can keep its place in `texts` as its data: "pear",
    // "apple" gives the order 1, 0, and "apple" comes first with data 1.
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    if (sortedItems) {
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return collateIgnoringCase(texts[a], texts[b]) < 0; });
    }
    clearItems();
    // The order is settled already, so insertItem appends without the search that addItem would
    // repeat for each item.
    for (const int index : order) insertItem(itemCount(), texts[index], index);
}

void Control::setItemImage(int index, const Image& image) {
    if (QStandardItem* item = itemOf(*this, index)) item->setIcon(toPixmap(image));
    // The icon size belongs to the whole list or combo box, so the image set last decides it for
    // all items.
    if (auto* list = widgetAs<QListView>(*this)) makeRoomForPictures(*list, image.size());
    if (auto* combo = widgetAs<QComboBox>(*this)) combo->setIconSize(toQt(image.size()));
}

int Control::itemCount() const {
    const QStandardItemModel* model = modelOf(*this);
    return model ? model->rowCount() : 0;
}

std::string Control::itemText(int index) const {
    const QStandardItem* item = itemOf(*this, index);
    return item ? fromQt(item->text()) : std::string();
}

int Control::itemData(int index) const {
    const QStandardItem* item = itemOf(*this, index);
    return item ? item->data().toInt() : -1;
}

int Control::findItem(std::string_view text) const {
    for (int index = 0; index < itemCount(); ++index) {
        // Stops at the first match, so of several equal texts the lowest index is returned.
        if (equalsIgnoringCase(itemText(index), text)) return index;
    }
    return noSelection;
}

int Control::selection() const {
    const std::vector<int> all = selections();
    // The rows are in ascending order, so with several selected this is the topmost.
    return all.empty() ? noSelection : all.front();
}

std::vector<int> Control::selections() const {
    std::vector<int> rows;
    if (const auto* combo = widgetAs<QComboBox>(*this); combo && combo->currentIndex() != noSelection) {
        // Typing over the chosen item gives up the choice.
        if (combo->currentText() == combo->itemText(combo->currentIndex())) rows.push_back(combo->currentIndex());
    }
    if (const auto* list = widgetAs<QListView>(*this)) {
        for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) rows.push_back(index.row());
        // Qt promises no order for the selected indexes; they may come in the order of the clicks.
        std::sort(rows.begin(), rows.end());
    }
    return rows;
}

void Control::select(int index) {
    const QScopedValueRollback quietly(nativeOf(*this).quiet, true);
    // An index without an item becomes noSelection, which also empties the field of an editable
    // combo box.
    if (auto* combo = widgetAs<QComboBox>(*this)) combo->setCurrentIndex(itemOf(*this, index) ? index : noSelection);
    if (auto* list = widgetAs<QListView>(*this)) {
        list->selectionModel()->setCurrentIndex(list->model()->index(index, 0), QItemSelectionModel::ClearAndSelect);
        // Makes sure that no earlier selection stays when the index has no item.
        if (!itemOf(*this, index)) list->clearSelection();
    }
}

Rect Control::itemBounds(int index) const {
    const auto* list = widgetAs<QListView>(*this);
    if (!list) return {};
    // Qt measures items from the viewport's corner. Adding the viewport's position makes it the
    // control's own: behind a frame of 1 pixel, (0, 0) becomes (1, 1).
    return fromQt(list->visualRect(list->model()->index(index, 0)).translated(list->viewport()->pos()));
}

}  // namespace platform
