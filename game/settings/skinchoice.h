#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The choice of a skin: fitting a picture to the atlas, the list entry of the
// skin in use, and the frames of the moving preview.
namespace skinchoice {

constexpr int tile = 30;
constexpr int atlasWidth = 6 * tile;   // 180
constexpr int atlasHeight = 8 * tile;  // 240
constexpr int previewWidth = 8 * tile;
constexpr int previewHeight = 2 * tile;
constexpr int previewFrames = 12;

// A skin picture as the game draws with it: a picture smaller than the atlas
// lies in the top-left corner of a black 180 x 240 one, so every tile can be
// cut at its fixed place and what lies beyond the picture's edge is black,
// except in the palette tile (4, 0): there `builtin`'s palette tile shows
// where the picture does not reach, so the texts never turn black on black.
// A picture at least as large is kept as it is.
QImage fitToAtlas(const QImage& picture, const QImage& builtin);

// The entry of the skin list to select for the skin in use: 0 (the default
// entry) for "<none>", else the entry from 1 on equal to the file name part
// of `skinpath` without regard to case, or -1 when there is none.
int entryOfSkinInUse(const QStringList& entries, const QString& skinpath);

// Frame n (0..11) of the preview: the moving tiles of the first row (player,
// both enemies, bomb, diamond, message background, smoke, empty) and the still
// second row (life, status bar, the six wall and ground tiles), copied from
// `atlas` onto the 240 x 60 `preview`. Nothing is read outside the atlas.
void drawPreviewFrame(const QImage& atlas, int n, QImage& preview);

// The preview of a skin file that cannot be read: `text` (the player's
// message that the skin is corrupt) on white, wrapped to the 240 x 60 frame.
void drawPreviewFailure(const QString& text, QImage& preview);

}  // namespace skinchoice
