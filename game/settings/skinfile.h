#pragma once

#include <QImage>
#include <QString>

// A skin file read into a picture: the tile atlas the game draws with.
struct SkinFile {
    QImage picture;   // RGB32; null when the file could not be loaded
    QString error;    // the loader's reason when picture is null

    bool loaded() const { return !picture.isNull(); }
};

// Reads the picture file at `path`. The format comes from the name's
// extension, and bitmaps (".bmp", any case) are the one format the game
// reads; they go through our own BMP codec. A missing or unreadable file, a
// name with another extension and a damaged picture all fail with a short
// English reason. Any size the BMP reader takes is accepted: a smaller
// picture is returned as it is (tiles cut beyond its edge are the drawing's
// concern), a larger one as its top left 180 x 240, the only part any tile
// is cut from.
SkinFile loadSkinFile(const QString& path);
