#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

#include "settingstree.h"

// The settings file on the disk: an INI file as QSettings reads it.
namespace settingsfile {

// Why an existing file is not taken as a settings file: it is no regular
// file, larger than filelimits::settings, not text (UTF-8 without control
// characters but tab and line ends), or cannot be read. Such a file is
// never written over.
struct Refusal {
    QString reason;  // "not a regular file", "too large", "not text", or the system's text
};

// The settings in the file; an empty tree when there is no file (or no
// folder for it). The file is looked at with the bounded reader before
// QSettings parses it, so a pipe, a device or a huge file never reaches it.
std::variant<SettingsTree, Refusal> read(const QString& path);

// The INI text of the tree, in the form QSettings reads back to the same
// keys and values.
QByteArray text(const SettingsTree& tree);

}  // namespace settingsfile
