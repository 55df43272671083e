#include "gamelauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

#include "files.h"
#include "levelfiles.h"
#include "prooftape.h"
#include "tapelimits.h"
#include "wholescale.h"

namespace {

#ifdef Q_OS_WIN
const char* const gameName = "Tarnholt7.exe";
#else
const char* const gameName = "Tarnholt7";
#endif

// Counts as options of the game; none for a new game's.
QStringList countOptions(const StartCounts& counts)
{
    const StartCounts newGame = StartCounts::newGame();
    QStringList options;
    if (counts.lives != newGame.lives) options << QStringLiteral("--lives") << QString::number(counts.lives);
    if (counts.bombs != newGame.bombs) options << QStringLiteral("--bombs") << QString::number(counts.bombs);
    return options;
}

// The counts a tape names on its first line.
StartCounts namedCounts(const std::string& tape)
{
    const CarriedOver named = prooftape::carriedOver(tape);
    return {named.lives, named.bombs};
}

// A game still running when its launcher goes keeps its QProcess (destroying
// it would end the game) until it ends. The list is never freed, so the
// processes stay reachable to the end of the editor and are not leaks.
void leaveRunning(QProcess* game)
{
    static auto* const games = new std::set<QProcess*>;
    game->disconnect();
    game->setParent(nullptr);
    games->insert(game);
    QObject::connect(game, &QProcess::finished, game, [game] {
        games->erase(game);
        game->deleteLater();
    });
}

}  // namespace

TestPlay::TestPlay(QString programFolder) : D_(std::move(programFolder)) {}

// A game still running when the editor goes is left to the player; its
// temporary folder goes with the editor (no one is left to read the run).
TestPlay::~TestPlay()
{
    if (process_ && process_->state() != QProcess::NotRunning) leaveRunning(process_.release());
}

QString TestPlay::gamePath() const { return D_ + QString::fromLatin1(gameName); }

bool TestPlay::gamePresent() const
{
    const QFileInfo game(gamePath());
    return game.isFile() && game.isExecutable();
}

bool TestPlay::running() const { return process_ && process_->state() != QProcess::NotRunning; }

bool TestPlay::play(const Bitmap& level, const QString& fileName, const std::optional<StartCounts>& counts, Done done)
{
    if (running()) return false;
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) return false;
    recordPath_ = dir_->filePath(QStringLiteral("run.tape"));
    tapeCopy_.clear();
    return start(level, fileName,
                 QStringList{QStringLiteral("--record"), recordPath_} + countOptions(counts.value_or(StartCounts::newGame())),
                 std::move(done));
}

bool TestPlay::watch(const Bitmap& level, const QString& fileName, const std::string& tape, const QString& tapeName,
                     Done done)
{
    if (running()) return false;
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) return false;
    recordPath_.clear();
    tapeCopy_ = dir_->filePath(QStringLiteral("proof.tape"));
    tapeName_ = tapeName;
    if (!files::writeFile(tapeCopy_, QByteArray::fromStdString(tape))) return false;
    return start(level, fileName, QStringList{tapeCopy_} + countOptions(namedCounts(tape)), std::move(done));
}

// In the temporary folder made by play or watch.
bool TestPlay::start(const Bitmap& level, const QString& fileName, const QStringList& options, Done done)
{
    process_.reset();
    const QString levelPath = dir_->filePath(fileName);
    if (!levelfiles::save(level, levelPath)) return false;
    // The game draws at the editor's k, whatever it would choose itself.
    const QStringList arguments =
        QStringList{recordPath_.isEmpty() ? QStringLiteral("--watch") : QStringLiteral("--play"), levelPath} + options +
        QStringList{QStringLiteral("--scale"), QString::number(wholescale::inUse())};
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
    outcome.won = !crashed && exitCode == 0;
    if (crashed) {
        outcome.error = process_->errorString();
    } else if (exitCode == 2) {
        // The game explains a refusal in one line.
        const std::optional<QByteArray> said = files::readFile(dir_->filePath(QStringLiteral("game.err")), filelimits::tape);
        outcome.error = said ? QString::fromLocal8Bit(said->left(1000)).trimmed() : QString();
        if (outcome.error.isEmpty()) outcome.error = QStringLiteral("exit status 2");
        if (!tapeCopy_.isEmpty()) outcome.error.replace(tapeCopy_, tapeName_);
    }
    if (outcome.won && !recordPath_.isEmpty())
        if (const std::optional<QByteArray> tape = files::readFile(recordPath_, tapeByteLimit))
            outcome.tape = tape->toStdString();
    dir_.reset();   // the copy and the tapes are read: they go
    if (Done done = std::exchange(done_, {})) done(outcome);
}
