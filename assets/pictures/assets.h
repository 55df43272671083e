#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// The pictures stored with the windows, as Qt resource paths. Link the
// `assets` target; the pictures are then there from the start of main().
namespace assets {

inline constexpr char nativeSkin[] = ":/assets/nativeskin.bmp";        // 180 x 240, 24-bit
inline constexpr char paper[] = ":/assets/paper.jpg";                   // menu background
inline constexpr char titleName[] = ":/assets/titlename.jpg";           // 344 x 80
inline constexpr char titlePresents[] = ":/assets/titlepresents.jpg";   // 344 x 30
inline constexpr char flagEnglish[] = ":/assets/flag_en.bmp";           // 29 x 15
inline constexpr char flagRussian[] = ":/assets/flag_ru.bmp";           // 29 x 15
inline constexpr char editorStrip[] = ":/assets/editor/Image1.bmp";     // 48 x 16, 24-bit

// The 30 x 30 picture of the editor tool that paints cell kind `code`
// (0..11), ":/assets/editor/tools/<kind name>.bmp"; empty for other codes.
QString toolPicture(std::uint8_t code);

// The window icon of "tarnholt7" or "cavedraft2" in 32, 64 and 128 pixels:
// the same pictures the desktop entries install, ":/assets/icons/<id>-<size>.png".
QStringList iconPictures(const QString& program);

// Registers the pictures if nothing has yet; cheap and safe to call again.
// Linking the target is normally enough, this is for the unusual link.
void init();

// A resource's whole file, for readers that take bytes (the BMP codec);
// empty when there is no such resource.
QByteArray bytes(const char* path);

}  // namespace assets
