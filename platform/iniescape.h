#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

// The escapes of the INI form QSettings reads and writes, both ways, for
// key names and values. Bytes are read as UTF-8, or as Latin-1 for a file
// that is not UTF-8; written as UTF-8, or with every character above 127
// as an escape for a Latin-1 file, so what is added keeps the file's form.
namespace iniescape {

enum class Encoding { utf8, latin1 };

QString decoded(QByteArrayView bytes, Encoding encoding);

// A key name or section name: '\' is '/', %XX and %UXXXX are characters.
QString unescapedKey(QByteArrayView bytes, Encoding encoding);
// Letters, digits, '_', '-' and '.' as they are, '/' as '\', every other
// character as %XX or %UXXXX.
QByteArray escapedKey(const QString& key);

// A value: a string; a list of strings where an unquoted ',' parts it; for
// the typed forms of other programs ("@Rect(1 2 3 4)", "@ByteArray(...)")
// their text as a QByteArray, which no reader of a string takes.
QVariant unescapedValue(QByteArrayView bytes, Encoding encoding);
// A string as a value that reads back the same: quoted when it holds ';',
// ',' or '=' or starts or ends with a space; '"', '\', control characters
// and unpaired surrogates escaped; a leading '@' doubled.
QByteArray escapedValue(const QString& value, Encoding encoding);

}  // namespace iniescape
