/*
 * Wraps a RunTaping. begin starts a run's tape with the lives and bombs it starts with, and key
 * and tick feed it. afterStep reports a win and turns what became of the kept tape into stderr
 * lines and, when the write failed, a message for the player.
 */
#include "levelrecording.h"

#include <QFile>
#include <iostream>

void LevelRecording::begin(const World& world, std::uint32_t n, const LevelSource& levels)
{
    const CarriedOver counts{world.lives, world.bombs};
    if (world.internallevels == 1) {
        // A built-in level is named by its number n alone, with no level file, no tape file and no
        // proof home.
        taping_.start(ReplayCommand{{}, n, counts, {}}, std::nullopt);   // built-in levels keep no tape
        return;
    }
    LevelSource::Recording recording = levels.recordingOf(n, counts);
    taping_.start(std::move(recording.command), std::move(recording.home));
}

LevelRecording::Step LevelRecording::afterStep(const World& world, bool timerOn)
{
    const RunTaping::Win win = taping_.afterStep(world, timerOn);
    Step step;
    step.won = win.won;
    if (!win.won)
        return step;
    if (win.unrecordable)
        std::cerr << "Tarnholt: a key of this run is bound to two directions and moved twice at once, "
                     "which no tape can say; the run keeps no tape\n";
    if (win.kept && win.kept->outcome == KeepResult::Outcome::notAProof)
        std::cerr << "Tarnholt: the tape of the won run does not win when replayed from the level's start; "
                     "the proof in " << win.tapePath << " is left as it was\n";
    // Only a failed write reaches the player. An unrecordable run, or a tape that does not replay
    // to a win, is told on stderr alone.
    if (win.kept && win.kept->outcome == KeepResult::Outcome::failed) {
        const QString path = QFile::decodeName(win.tapePath.c_str());
        const QString why = QString::fromStdString(win.kept->error);
        std::cerr << "Tarnholt: the tape of the won run could not be written to " << win.tapePath << ": "
                  << win.kept->error << '\n';
        step.failure = std::array<QString, 2>{
            QStringLiteral("The tape of this win could not be written to %1: %2").arg(path, why),
            QStringLiteral("Запись этой победы не удалось сохранить в %1: %2").arg(path, why)};
    }
    return step;
}
