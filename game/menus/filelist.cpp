/*
 * Lists the names in a folder that match a mask, one fixed 13-pixel row each, with at most one
 * selected and no entry current until one is picked. setDirectory or reread refills the list from
 * the folder, and selectedEntry and selectEntry work by row index, with -1 meaning none.
 */
#include "filelist.h"

#include <QFocusEvent>

#include "files.h"

namespace {
constexpr int rowHeight = 13;
}

FileList::FileList(QWidget* parent, QString mask) : QListWidget(parent), mask_(std::move(mask))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void FileList::setDirectory(const QString& folder)
{
    folder_ = folder;
    reread();
}

void FileList::reread()
{
    // An unset folder gives an empty list rather than a listing.
    setEntries(folder_.isEmpty() ? QStringList() : files::listFolder(folder_, mask_));
}

void FileList::setEntries(const QStringList& entries)
{
    clear();
    for (const QString& name : entries) {
        auto* item = new QListWidgetItem(name, this);
        item->setSizeHint(QSize(0, rowHeight));
    }
    setCurrentItem(nullptr);
    // Lay the rows out now: a re-read on focus-in comes just before the
    // mouse press that picks a row.
    doItemsLayout();
}

QStringList FileList::entries() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all << item(i)->text();
    return all;
}

int FileList::selectedEntry() const
{
    const auto chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.first());
}

void FileList::selectEntry(int row)
{
    // An index out of range, such as -1, clears both the selection and the current entry, so the
    // next move starts from nothing.
    if (row < 0 || row >= count()) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

QString FileList::selectedText() const
{
    const int row = selectedEntry();
    return row < 0 ? QString() : item(row)->text();
}

void FileList::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    // QListWidget's focus-in can make the first row current. When none was current before, this is
    // undone, so focusing the list alone picks nothing.
    if (!hadCurrent)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Without a current entry the list view sends every move to the first entry,
// End included.
QModelIndex FileList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (count() > 0 && action == MoveHome)
        return indexFromItem(item(0));
    if (count() > 0 && action == MoveEnd)
        return indexFromItem(item(count() - 1));
    return QListWidget::moveCursor(action, modifiers);
}
