#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "iniescape.h"
#include "settingstree.h"

// An INI file as a person keeps it: its bytes, with where each section and
// each value lies. Setting and removing values changes only their own
// lines; comments, blank lines, lines no reader understands, the order and
// the line ends stay as they are. The lines are read as QSettings reads
// them (sections, escapes, quotes over line ends, ';' comments), so a file
// either wrote reads the same in the other.
class IniText {
public:
    IniText() = default;
    IniText(QByteArray bytes, iniescape::Encoding encoding);

    // The values, keys as paths of names joined by '/'; of a key given twice
    // the last line counts.
    SettingsTree tree() const;

    // Changes the value's line in place (the last one, where the key is
    // given twice); a new value goes after the last value of its group, else
    // under its group's section, else into a new section at the end.
    void setValue(const QString& key, const QString& value);
    // Removes the lines of the key and of everything below it, and the
    // section lines left with nothing under them.
    void remove(const QString& key);
    // The same for everything below the key, the key's own value kept.
    void removeBelow(const QString& key);

    const QByteArray& bytes() const { return bytes_; }

private:
    struct Section {
        QString group;            // "" for the root ([General], or before any section)
        qsizetype start = 0;      // of its "[...]" line
        qsizetype bodyStart = 0;  // after that line
        qsizetype end = 0;        // where the next section starts
        bool implicit = false;    // the lines before the first section
    };
    struct Entry {
        QString key;
        qsizetype section = 0;   // index into sections_
        qsizetype start = 0;     // of the line
        qsizetype valueStart = 0;
        qsizetype end = 0;       // of the value
    };

    void parse();
    void cut(const QString& key, bool withKey);
    qsizetype afterLine(qsizetype at) const;
    void insertLine(qsizetype at, const QByteArray& line);
    QByteArray eol() const;
    QByteArray endOfText() const;

    QByteArray bytes_;
    iniescape::Encoding encoding_ = iniescape::Encoding::utf8;
    std::vector<Section> sections_;
    std::vector<Entry> entries_;
    QByteArray openTail_;  // what closes the last line, left open at the end
};
