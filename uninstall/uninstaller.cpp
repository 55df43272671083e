/*
 * Produces the uninstaller's report: the settings key goes first, then each program file in list
 * order, and every outcome becomes one report line. The two remove functions only return their
 * line, so run alone decides the order and writes everything through writeLine. run makes twelve
 * writeLine calls whatever the steps report: its header, the key, three files and its footer.
 */
#include "uninstaller.h"

#include "files.h"
#include "settingsstore.h"

namespace uninstall {

namespace {

#ifdef Q_OS_WIN
const QString executableSuffix = QStringLiteral(".exe");
#else
// Empty off Windows, so the program names carry no extension there.
const QString executableSuffix;
#endif

}  // namespace

const std::vector<ProgramFile>& programFiles()
{
    static const std::vector<ProgramFile> list = {
        {QStringLiteral("Tarnholt7") + executableSuffix,
         QStringLiteral("The game 'Tarnholt 7.0' has been deleted successfully")},
        {QStringLiteral("cavedraft2") + executableSuffix,
         QStringLiteral("Level editor utility has been deleted successfully")},
        {QStringLiteral("Tarnholt7.hlp"), QStringLiteral("Help file has been deleted successfully")},
    };
    return list;
}

QString removeSettingsKey(SettingsStore& store)
{
    // Opening fails both for a missing key and for one the user may not change.
    if (!store.openKey(settingsKey, false))
        return QStringLiteral("Can not find data in system registry");
    // The key is closed after the delete whether or not the delete succeeded.
    const bool deleted = store.deleteKey(settingsKey);
    store.closeKey();
    return deleted ? QStringLiteral("Registration data has been deleted successfully")
                   : QStringLiteral("ERROR. Can not delete data from system registry");
}

QString removeProgramFile(const QString& path, const ProgramFile& file, const FileDeleter& deleteFile)
{
    // A missing file gets its own line and deleteFile is not called for it.
    if (!files::fileExists(path))
        return QStringLiteral("Can not find file ") + path;
    // Only deleteFile's result chooses between the file's own success line and the error line
    // naming the path.
    return deleteFile(path) ? file.deletedLine : QStringLiteral("ERROR. Can not delete file ") + path;
}

void run(SettingsStore& store, const QString& folder, const FileDeleter& deleteFile, const LineWriter& writeLine)
{
    writeLine(QStringLiteral("Uninstalling 'Tarnholt 7.0' "));
    writeLine(QString(31, QLatin1Char('-')));
    writeLine(removeSettingsKey(store));
    for (const ProgramFile& file : programFiles())
        writeLine(removeProgramFile(folder + file.name, file, deleteFile));
    writeLine(QString());
    writeLine(QString());
    writeLine(QString());
    writeLine(QStringLiteral("Delete this utility manually"));
    writeLine(QString(76, QLatin1Char('-')));
    writeLine(QStringLiteral("Press 'ENTER' to exit"));
}

}  // namespace uninstall
