#pragma once

#include <QString>

#include "gamelevels.h"

// The game's own levels: D + "levels/level<N>.bmp", each won run's tape kept
// beside its level as "levels/level<N>.tape".
class LevelsFolder : public LevelSource {
public:
    // D is the program folder with its final '/'.
    explicit LevelsFolder(QString programFolder);

    bool levelFileExists(std::uint32_t n) const override;
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) const override;
    Recording recordingOf(std::uint32_t n, CarriedOver counts) const override;

    QString levelFilePath(std::uint32_t n) const;

private:
    QString D_;
};
