// The game window's side of recording: every run of a level starts here, and
// a won run's tape is kept as its level file's proof.

#include <QFile>
#include <iostream>

#include "Unit1.h"
#include "bmpcodec.h"
#include "testplay.h"

// Chooses what the run is taped against before the level starts. Test play supplies its own
// command and proof home. Built-in levels get a command by number with no home. Level files get a
// command naming the .bmp and .tape relative to the program folder, plus a home holding the tape
// path, the level path and the level's bitmap.
void TForm1::beginLevel(std::uint32_t n)
{
    // Lives and bombs are read before startlevel, so the command carries what the run began with.
    const CarriedOver counts{world.lives, world.bombs};
    if (testplay_) {
        taping.start(testplay_->runCommand(), testplay_->proofHome());
    } else if (world.internallevels == 1) {
        taping.start(ReplayCommand{{}, n, counts, {}}, std::nullopt);   // built-in levels keep no tape
    } else {
        // Named as from the program's folder, where the command replays it.
        const std::string name = "levels/level" + std::to_string(n);
        std::optional<RunTaping::Home> home;
        const std::string levelPath = QFile::encodeName(levelFilePath(n)).toStdString();
        // If the level file cannot be read, home stays empty and the run is taped with nowhere to
        // keep it.
        if (BmpResult read = readBmpFile(levelPath); read.bitmap)
            home = RunTaping::Home{QFile::encodeName(D_).toStdString() + name + ".tape", levelPath, std::move(*read.bitmap)};
        taping.start(ReplayCommand{name + ".bmp", 0, counts, name + ".tape"}, std::move(home));
    }
    world.startlevel(n);
    // Taping starts before startlevel and is dropped afterwards if play did not begin.
    if (world.phase != phase_play)
        taping.drop();   // the level file could not be read
}

void TForm1::afterWorldStep()
{
    // afterStep is told whether the timer runs, and it reports a win together with what became of
    // the tape.
    const RunTaping::Win win = taping.afterStep(world, Timer1.isActive());
    if (!win.won)
        return;
    // Test play learns of the win first, whatever happened to the tape.
    if (testplay_)
        testplay_->runWon();
    if (win.unrecordable)
        std::cerr << "Tarnholt: a key of this run is bound to two directions and moved twice at once, "
                     "which no tape can say; the run keeps no tape\n";
    if (win.kept && win.kept->outcome == KeepResult::Outcome::notAProof)
        std::cerr << "Tarnholt: the tape of the won run does not win when replayed from the level's start; "
                     "the proof in " << win.tapePath << " is left as it was\n";
    // Only a failed write is shown in the window, in its language, while the other two cases go to
    // stderr alone.
    if (win.kept && win.kept->outcome == KeepResult::Outcome::failed) {
        const QString path = QFile::decodeName(win.tapePath.c_str());
        const QString why = QString::fromStdString(win.kept->error);
        std::cerr << "Tarnholt: the tape of the won run could not be written to " << win.tapePath << ": "
                  << win.kept->error << '\n';
        reportError(english_ == 1 ? QStringLiteral("The tape of this win could not be written to %1: %2").arg(path, why)
                                  : QStringLiteral("Запись этой победы не удалось сохранить в %1: %2").arg(path, why));
    }
}

void TForm1::startTestPlay(const PlayOptions& options, Bitmap level, Tape tape, CarriedOver counts)
{
    // This replaces any earlier test play, and exitStatus answers from the new one from then on.
    testplay_ = std::make_unique<TestPlay>(*this, options, std::move(level), std::move(tape), counts);
    testplay_->start();
}

int TForm1::exitStatus() const
{
    return testplay_ ? testplay_->exitStatus() : 0;
}
