#include "tapewatch.h"

#include <QFileInfo>

TapeWatch::TapeWatch(std::function<void()> changed) : changed_(std::move(changed))
{
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_, [this] { somethingMoved(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_, [this] { somethingMoved(); });
}

void TapeWatch::watch(const QString& tapePath)
{
    if (tapePath != path_) {
        if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty())
            watcher_.removePaths(watched);
        path_ = tapePath;
        if (!path_.isEmpty()) watcher_.addPath(QFileInfo(path_).absolutePath());
    }
    followFile();
    known_ = lookNow();
}

// The file itself, once it is there: the folder's watch does not hear of a
// write in place.
void TapeWatch::followFile()
{
    if (!path_.isEmpty() && !watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
}

TapeWatch::Look TapeWatch::lookNow() const
{
    const QFileInfo file(path_);
    if (path_.isEmpty() || !file.exists()) return {};
    return {true, file.size(), file.lastModified(), file.metadataChangeTime()};
}

// Anything in the folder moved (the level saved, another level written):
// only a change of the tape counts.
void TapeWatch::somethingMoved()
{
    followFile();
    const Look now = lookNow();
    if (now == known_) return;
    known_ = now;
    if (changed_) changed_();
}
