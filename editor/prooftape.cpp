#include "prooftape.h"

#include <QFileInfo>

#include "replaycommand.h"

namespace prooftape {

QString besideLevel(const QString& levelPath)
{
    const QFileInfo level(levelPath);
    return level.path() + QLatin1Char('/') + level.completeBaseName() + QStringLiteral(".tape");
}

CarriedOver carriedOver(const std::string& tape) { return countsOfTape(tape); }

std::string withCommand(const std::string& tape, const std::string& levelPath, const std::string& tapePath)
{
    ReplayCommand command;
    command.level = levelPath;
    command.counts = countsOfTape(tape);
    command.tape = tapePath;
    return withReplayCommand(tape, command);
}

bool replaces(const ReplayResult& kept, const ReplayResult& fresh)
{
    return fresh.won && (!kept.won || fresh.ticks < kept.ticks);
}

}  // namespace prooftape
