/*
 * Editor-side paths to the core's tape functions: Qt paths become local byte strings for the proof
 * command, and a level's tape path is derived.
 */
#include "prooftape.h"

#include <QFile>
#include <QFileInfo>

#include "proofcommand.h"

namespace prooftape {

namespace {
// encodeName gives the path in the file system's encoding.
std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }
}  // namespace

QString besideLevel(const QString& levelPath)
{
    const QFileInfo level(levelPath);
    // completeBaseName keeps all but the last suffix: "maps/a.b.lvl" gives "maps/a.b.tape".
    return level.path() + QLatin1Char('/') + level.completeBaseName() + QStringLiteral(".tape");
}

CarriedOver carriedOver(const std::string& tape) { return countsOfTape(tape); }

std::string withCommand(const std::string& tape, const QString& levelPath, const QString& tapePath,
                        const QString& gameFolder)
{
    return withReplayCommand(tape, proofCommand(local(levelPath), local(tapePath), countsOfTape(tape), local(gameFolder)));
}

}  // namespace prooftape
