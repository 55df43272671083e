#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bitmap.h"
#include "startcounts.h"

class QProcess;
class QTemporaryDir;

// Runs the game beside the editor on a copy of the level, without waiting
// for it: `Tarnholt7 --play LEVEL --record TAPE` and
// `Tarnholt7 --watch LEVEL TAPE`, each with `--scale K`, the editor's own
// scale factor. The copy and the tapes live in a
// temporary folder that goes away when the game ends, or with the launcher
// (the editor closed while its game still runs).
class TestPlay {
public:
    struct Outcome {
        bool won = false;         // exit status 0
        std::string tape;         // --play: the winning run's tape, when the game wrote one
        QString error;            // the game could not be started or refused the level; empty otherwise
    };
    using Done = std::function<void(const Outcome&)>;

    // D is the editor's folder with its final '/'; the game is looked for there.
    explicit TestPlay(QString programFolder);
    ~TestPlay();

    QString gamePath() const;
    bool gamePresent() const;
    bool running() const;

    // The level is written in its own pixel format as `fileName` (the game
    // numbers the level from it). False when the copy cannot be written or a
    // game is already running; `done` follows when the game has ended.
    // `counts`: the lives and bombs the game starts with; a new game's when none.
    bool play(const Bitmap& level, const QString& fileName, const std::optional<StartCounts>& counts, Done done);
    // The game's complaints about the tape name it `tapeName` (the tape
    // beside the level), not its temporary copy.
    bool watch(const Bitmap& level, const QString& fileName, const std::string& tape, const QString& tapeName,
               Done done);

private:
    bool start(const Bitmap& level, const QString& fileName, const QStringList& options, Done done);
    void finished(int exitCode, bool crashed);

    QString D_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> process_;
    QString recordPath_;
    QString tapeCopy_, tapeName_;   // --watch: the copy the game reads, and the name the user knows
    Done done_;
};
