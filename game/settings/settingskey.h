#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "keycapture.h"
#include "settingsstore.h"

// The settings the game keeps between runs: the twelve key bindings, the
// language and the skin in use.
struct GameSettings {
    KeyBindings keybindings = keyslot::defaults;
    std::uint8_t english = 1;                        // 1 English, 0 Russian
    QString skinpath = QStringLiteral("<none>");     // full path, or "<none>" for the built-in skin
};

// The game's settings key, \software\korvelan\soft\Tarnholt\7.0, in the
// settings store. Its absence marks the first start on this machine.
//
// The key is opened once at start-up and stays open until the values are
// written at close.
class SettingsKey {
public:
    static const QString path;

    explicit SettingsKey(const QString& storeFile);

    // Opens the key. When it is missing, creates it with the defaults and
    // returns true (a first start). A store that cannot be written still
    // answers: an existing key is read as it stands, a missing one gives the
    // defaults. A refused file is no first start: the defaults apply and
    // nothing is written.
    bool openAtStartup();

    // The stored values. A value that is missing, or stored with another
    // type, reads as its default. A binding keeps the low byte of the
    // stored integer; any nonzero `english` is English.
    GameSettings read() const;

    // Writes the fourteen values, creating the key again when it has been
    // deleted meanwhile (by the uninstaller, say), and releases the store.
    // False when the store could not be written: the values are then lost.
    bool writeAtClose(const GameSettings& settings);

    QString storeFile() const { return file_; }
    // Why the settings file found at the start is not used (too large, not
    // text, no regular file); it is then left as it is.
    std::optional<QString> refusal() const;
    // Why the last write failed, in the system's words.
    QString writeError() const { return writeError_; }

private:
    void writeAll(const GameSettings& settings);

    QString file_;
    std::unique_ptr<SettingsStore> store_;
    QString writeError_;
};

// The skin picture for a stored skin path: the picture of that file, or the
// built-in atlas for "<none>" (exactly, case matters). A file that cannot be
// loaded gives the built-in atlas too and sets skinpath to "<none>",
// without a word.
QImage startupSkin(QString& skinpath, const QImage& builtin);
