#pragma once

#include <QString>
#include <variant>

#include "initext.h"

// The settings file on the disk: an INI file as QSettings reads it and as a
// person edits it.
namespace settingsfile {

// Why an existing file is not taken as a settings file: it is no regular
// file, larger than filelimits::settings, not text (it holds control
// characters other than tab and line ends), or cannot be read. Such a file
// is never written over.
struct Refusal {
    QString reason;  // "not a regular file", "too large", "not text", or the system's text
};

// The file's text, parsed from the very bytes the bounded reader read (so a
// pipe, a device or a huge file never reaches the parser, and no earlier
// read of the file is trusted); UTF-8, or Latin-1 where the bytes are no
// UTF-8 (a file saved by an editor in the old form). An empty text when
// there is no file (or no folder for it).
std::variant<IniText, Refusal> read(const QString& path);

}  // namespace settingsfile
