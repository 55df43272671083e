#pragma once

#include <functional>
#include <vector>

#include <QString>

class SettingsStore;

// Removes the game's settings key and the program files beside the
// uninstaller, reporting every step on one line. It never stops early: each
// step runs whatever the earlier ones reported.
namespace uninstall {

// Under HKEY_LOCAL_MACHINE; its parents stay when it is deleted.
inline const QString settingsKey = QStringLiteral("\\software\\korvelan\\soft\\Tarnholt\\7.0");

struct ProgramFile {
    QString name;         // with the platform's executable suffix for programs
    QString deletedLine;  // reported once it is deleted
};

// The game, the level editor and the help file, in the order they are handled.
const std::vector<ProgramFile>& programFiles();

using FileDeleter = std::function<bool(const QString& path)>;
using LineWriter = std::function<void(const QString& line)>;

// The report line of each step.
QString removeSettingsKey(SettingsStore& store);
QString removeProgramFile(const QString& path, const ProgramFile& file, const FileDeleter& deleteFile);

// Writes the whole report, twelve lines, each as soon as its step is done.
// `folder` is the uninstaller's own folder with its trailing separator.
void run(SettingsStore& store, const QString& folder, const FileDeleter& deleteFile, const LineWriter& writeLine);

}  // namespace uninstall
