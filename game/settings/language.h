#pragma once

#include <array>
#include <cstdint>
#include <string>

// Every text of the game exists in English and in Russian (UTF-8 here).
struct TextPair {
    std::string english;
    std::string russian;
    const std::string& in(std::uint8_t englishFlag) const { return englishFlag == 1 ? english : russian; }
};

// A fixed caption of the game window, by element name.
struct Caption {
    const char* element;
    const char* english;
    const char* russian;
};

// The fixed captions that setlanguage switches, in the order it sets them.
// The level label of the status bar comes last and is built by levelLabel().
inline constexpr int captionCount = 31;
extern const std::array<Caption, captionCount> captions;

// "Level 12" / "Уровень 12".
TextPair levelLabel(std::uint32_t levelNumber);

// Messages of the saved games, their deletion, the skins and the pause.
TextPair msgPause();
TextPair msgLoading();
TextPair msgSaving();
TextPair msgCannotLoad(const std::string& fileName);
TextPair msgCannotSave(const std::string& fileName);
TextPair msgGameDeleted(const std::string& name);
TextPair msgCannotDelete(const std::string& name);
// The settings file could not be written at the close; `reason` is the
// system's English text, given in Russian where it is a known one.
TextPair msgSettingsNotSaved(const std::string& file, const std::string& reason);
// The settings file found at the start is not used (too large, not text, no
// regular file); the game runs on its defaults and leaves the file alone.
TextPair msgSettingsNotUsed(const std::string& file, const std::string& reason);
TextPair defaultSkinEntry();
TextPair msgDefaultSkinLoaded();
TextPair msgSkinLoaded(const std::string& name);
TextPair msgSkinCorrupt(const std::string& name);
