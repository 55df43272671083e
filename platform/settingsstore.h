#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "settingstree.h"

// The settings tree under HKEY_LOCAL_MACHINE, kept in one INI file.
//
// Key paths are written with backslashes, "\software\korvelan\soft\Tarnholt\7.0".
// A path with a leading backslash starts at the root; any other path starts
// at the open key (or at the root while no key is open). Key and value names
// are matched without regard to case and keep the spelling they were created
// with.
//
// In the file, a key is an INI group holding the hidden marker value ".key",
// so that an empty key still exists. Values carry their type in the text:
// "dword:0000002a" for a 32-bit integer, "sz:text" for a string. A read asks
// for one type and gets nothing back for a missing value, a value of another
// type or an unreadable one, so callers can fall back to a default.
//
// The file is read once, when the store is made, and written whole by the
// atomic writer: a failed write leaves the old file exactly as it was. A
// write reads the file again as it now lies (what other programs or the
// player changed meanwhile) and changes there only the lines of this
// store's values: comments, other programs' lines and the player's layout
// stay where they are. A file that is there but is no settings
// file (a pipe, a device, larger than filelimits::settings, not text,
// unreadable) is refused: the store then holds nothing and never writes it.
class SettingsStore {
public:
    // korvelan/HKEY_LOCAL_MACHINE.ini under the user's configuration folder.
    static QString defaultFile();

    explicit SettingsStore(const QString& iniFile = defaultFile());
    virtual ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool keyExists(const QString& path) const;

    // Opens the key for reading and writing, creating it and any missing
    // parents when `create` is set. Fails when the key is missing (and not to
    // be created), when the path is malformed, or when the file cannot be
    // written (a key is always opened with full access). On failure the
    // previously open key stays open.
    bool openKey(const QString& path, bool create);
    // Opens an existing key for reading only, also in a file that cannot be
    // written; writes then do nothing. Fails when the key is missing.
    bool openKeyForReading(const QString& path);
    bool hasOpenKey() const { return open_; }

    // Writes go to the open key and do nothing while no key is open, or the
    // key is open for reading only.
    void writeInteger(const QString& name, std::int32_t value);
    void writeBool(const QString& name, bool value);  // the integer 1 or 0
    void writeString(const QString& name, const QString& value);

    std::optional<std::int32_t> readInteger(const QString& name) const;
    std::optional<bool> readBool(const QString& name) const;  // any nonzero integer is true
    std::optional<QString> readString(const QString& name) const;

    // Deletes the key with all its subkeys; each subkey's own subkeys go
    // first, from the last one down. True when the key is gone and the file
    // has been written. A key that is open, or lies inside the deleted one,
    // is closed.
    virtual bool deleteKey(const QString& path);

    // Closes the open key and writes everything to the file; true when the
    // new file is in place (a line of the old file that could not be read
    // does not make a write that worked fail).
    bool closeKey();

    QString fileName() const { return file_; }
    // Why the file found at the start is not used, when it is refused.
    std::optional<QString> refusal() const { return refusal_; }
    // The system's reason the last write failed ("No space left on device").
    QString writeError() const { return writeError_; }

private:
    // One change since the last write: a value set, a key removed with
    // everything below it, or only what is below it.
    struct Change {
        enum class Kind { set, remove, removeBelow };
        Kind kind;
        QString key;
        QString value;  // for set
    };

    bool writable();
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);
    void removeBelow(const QString& key);
    // Writes the file: the file as it now lies with this store's changes
    // over it. True when the new file is in place.
    bool writeFile();

    std::optional<QStringList> resolve(const QString& path) const;
    QString existingValueName(const QString& name) const;
    std::optional<QString> rawValue(const QString& name) const;
    void writeRaw(const QString& name, const QString& text);
    void deleteTree(const QString& group);

    QString file_;
    SettingsTree tree_;
    std::vector<Change> changes_;  // since the last write
    std::optional<QString> refusal_;
    QString writeError_;
    bool open_ = false;
    bool readOnly_ = false;
    QStringList current_;  // the open key's names as stored; empty is the root
};
