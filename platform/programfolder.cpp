/*
 * Returns the running program's folder with a trailing '/', so file names can be appended
 * directly.
 */
#include "programfolder.h"

#include <QCoreApplication>

QString programFolder() { return withTrailingSeparator(QCoreApplication::applicationDirPath()); }

QString withTrailingSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}
