#pragma once

#include <QListWidget>
#include <QString>

// A list of the files of one folder that match one mask, as names with
// their extension, sorted without regard to case; hidden files and folders
// are left out. It does not watch the folder: reread() reads it again.
// The keyboard moves the selection as in any list. A list that has no
// selected entry keeps none when it gets the focus, so the first Down
// selects the first entry; Home and End always go to the first and the last
// entry, whatever is selected.
class FileList : public QListWidget {
    Q_OBJECT
public:
    FileList(QWidget* parent, QString mask);

    // Point the list at a folder and read it; an empty folder path empties
    // the list and keeps it empty on reread().
    void setDirectory(const QString& folder);
    const QString& directory() const { return folder_; }
    void reread();

    // Replace all entries (the skins list is filled by copying).
    void setEntries(const QStringList& entries);
    QStringList entries() const;

    // The selected entry's position, or -1.
    int selectedEntry() const;
    void selectEntry(int row);
    QString selectedText() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    QString mask_;
    QString folder_;
};
