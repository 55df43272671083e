#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QString>
#include <functional>

// Watches the tape beside the level for what others write there (the game
// keeping a better run, a tool, a text editor). The folder is watched too:
// a tape made later appears in it, and an atomic write replaces the file
// watched by a new one, which ends a watch on the file itself.
class TapeWatch {
public:
    explicit TapeWatch(std::function<void()> changed);

    // Watches `tapePath` (none when empty) and takes the file as it is now
    // for known: only a change from here on is reported.
    void watch(const QString& tapePath);
    QString path() const { return path_; }

private:
    struct Look {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified, changed;
        bool operator==(const Look&) const = default;
    };
    Look lookNow() const;
    void followFile();
    void somethingMoved();

    std::function<void()> changed_;
    QFileSystemWatcher watcher_;
    QString path_;
    Look known_;
};
