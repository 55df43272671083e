#pragma once

#include <QString>

// D: the folder of the running program, with a trailing '/'. Read it once at
// a program's entry and hand it on; everything below takes the folder as a
// parameter, so tests can point it anywhere. Needs a QCoreApplication.
QString programFolder();

// `folder` with exactly one trailing '/' (an empty folder stays empty).
QString withTrailingSeparator(const QString& folder);
