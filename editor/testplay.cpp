/*
 * Runs the game as a separate process on a copy of the level, either to play it while recording
 * the run or to replay a tape. start() writes the level, and for a replay the tape, into a fresh
 * temporary folder, launches the game with command-line options and stores the Done callback. When
 * the game finishes or fails to start, an Outcome is built, the folder is deleted and the callback
 * is taken out of done_ and called once. A new start is refused while the process still runs.
 */
#include "testplay.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "files.h"
#include "levelfiles.h"
#include "prooftape.h"

namespace {

#ifdef Q_OS_WIN
const char* const gameName = "Tarnholt7.exe";
#else
const char* const gameName = "Tarnholt7";
#endif

// The counts a tape names, as options of --watch; none for a new game's.
QStringList countOptions(const std::string& tape)
{
    // Only counts that differ from a new game's become options, so a tape made with a normal start
    // replays with the game's own defaults.
    const CarriedOver carried = prooftape::carriedOver(tape);
    const CarriedOver newGame;
    QStringList options;
    if (carried.lives != newGame.lives) options << QStringLiteral("--lives") << QString::number(carried.lives);
    if (carried.bombs != newGame.bombs) options << QStringLiteral("--bombs") << QString::number(carried.bombs);
    return options;
}

}  // namespace

TestPlay::TestPlay(QString programFolder) : D_(std::move(programFolder)) {}

// A game still running when the editor goes is left to the player.
TestPlay::~TestPlay()
{
    // Disconnecting first keeps the process's signals from reaching this destroyed object. The
    // QProcess is released without a parent so it outlives the editor, and the temporary folder is
    // kept for the running game.
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->disconnect();
        process_.release()->setParent(nullptr);
        if (dir_) dir_->setAutoRemove(false);
    }
}

QString TestPlay::gamePath() const { return D_ + QString::fromLatin1(gameName); }

bool TestPlay::gamePresent() const
{
    const QFileInfo game(gamePath());
    return game.isFile() && game.isExecutable();
}

bool TestPlay::running() const { return process_ && process_->state() != QProcess::NotRunning; }

bool TestPlay::play(const Bitmap& level, const QString& fileName, Done done)
{
    return start(level, fileName, nullptr, std::move(done));
}

bool TestPlay::watch(const Bitmap& level, const QString& fileName, const std::string& tape, Done done)
{
    return start(level, fileName, &tape, std::move(done));
}

bool TestPlay::start(const Bitmap& level, const QString& fileName, const std::string* tape, Done done)
{
    if (running()) return false;
    // The previous process has finished, and it is deleted here rather than inside its own signal
    // handler.
    process_.reset();
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) return false;
    const QString levelPath = dir_->filePath(fileName);
    if (!levelfiles::save(level, levelPath)) return false;
    // Set in both modes, but only the --play run hands it to the game, and finished() reads it
    // only after a win.
    recordPath_ = dir_->filePath(QStringLiteral("run.tape"));
    QStringList arguments;
    if (tape) {
        const QString tapePath = dir_->filePath(QStringLiteral("proof.tape"));
        if (!files::writeFile(tapePath, QByteArray::fromStdString(*tape))) return false;
        arguments << QStringLiteral("--watch") << levelPath << tapePath << countOptions(*tape);
    } else {
        arguments << QStringLiteral("--play") << levelPath << QStringLiteral("--record") << recordPath_;
    }
    done_ = std::move(done);
    process_ = std::make_unique<QProcess>();
    process_->setWorkingDirectory(D_);
    // Files, not pipes: a game left running when the editor goes keeps going.
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(dir_->filePath(QStringLiteral("game.err")));
    QObject::connect(process_.get(), &QProcess::finished, process_.get(),
                     [this](int exitCode, QProcess::ExitStatus status) {
                         finished(exitCode, status == QProcess::CrashExit);
                     });
    QObject::connect(process_.get(), &QProcess::errorOccurred, process_.get(), [this](QProcess::ProcessError error) {
        // A process that never started sends no finished signal, so only that case is answered
        // here; other errors come through finished().
        if (error != QProcess::FailedToStart) return;
        Outcome outcome;
        outcome.error = process_->errorString();
        dir_.reset();
        if (Done done = std::exchange(done_, {})) done(outcome);
    });
    process_->start(gamePath(), arguments);
    return true;
}

void TestPlay::finished(int exitCode, bool crashed)
{
    Outcome outcome;
    // Exit code 0 is a win. Code 2 is a refusal whose reason the game wrote to game.err. Any other
    // clean exit is a loss with no message.
    outcome.won = !crashed && exitCode == 0;
    if (crashed) {
        outcome.error = process_->errorString();
    } else if (exitCode == 2) {
        // The game explains a refusal in one line.
        const std::optional<QByteArray> said = files::readFile(dir_->filePath(QStringLiteral("game.err")), filelimits::tape);
        // At most 1000 bytes are decoded in the local 8-bit encoding. An unreadable or empty
        // message falls back to "exit status 2".
        outcome.error = said ? QString::fromLocal8Bit(said->left(1000)).trimmed() : QString();
        if (outcome.error.isEmpty()) outcome.error = QStringLiteral("exit status 2");
    }
    if (outcome.won)
        if (const std::optional<QByteArray> tape = files::readFile(recordPath_, prooftape::largestTape))
            outcome.tape = tape->toStdString();
    dir_.reset();   // the copy and the tapes are read: they go
    if (Done done = std::exchange(done_, {})) done(outcome);
}
