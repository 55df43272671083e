/*
 * Maps level number n to files under the program folder D. Level 3 is D + levels/level3.bmp, and
 * its won run's tape goes to D + levels/level3.tape.
 */
#include "levelsfolder.h"

#include <QFile>
#include <string>

#include "bmpcodec.h"
#include "files.h"

LevelsFolder::LevelsFolder(QString programFolder) : D_(std::move(programFolder)) {}

QString LevelsFolder::levelFilePath(std::uint32_t n) const
{
    return D_ + QStringLiteral("levels/level") + QString::number(n) + QStringLiteral(".bmp");
}

bool LevelsFolder::levelFileExists(std::uint32_t n) const
{
    return files::fileExists(levelFilePath(n));
}

std::optional<Bitmap> LevelsFolder::loadLevelFile(std::uint32_t n) const
{
    const QString path = levelFilePath(n);
    // A missing file gives no bitmap, and so does a file the reader cannot decode, since its empty
    // bitmap is passed on.
    if (!files::fileExists(path))
        return std::nullopt;
    BmpResult r = readBmpFile(QFile::encodeName(path).toStdString());
    return std::move(r.bitmap);
}

LevelSource::Recording LevelsFolder::recordingOf(std::uint32_t n, CarriedOver counts) const
{
    // Named as from the program's folder, where the command replays it.
    const std::string name = "levels/level" + std::to_string(n);
    // The command carries level number 0 beside the file name. The proof home is added only when
    // the level file reads, so an unreadable level keeps no tape.
    Recording recording{ReplayCommand{name + ".bmp", 0, counts, name + ".tape"}, std::nullopt};
    const std::string levelPath = QFile::encodeName(levelFilePath(n)).toStdString();
    if (BmpResult read = readBmpFile(levelPath); read.bitmap)
        recording.home = ProofHome{QFile::encodeName(D_).toStdString() + name + ".tape", levelPath,
                                         std::move(*read.bitmap)};
    return recording;
}
