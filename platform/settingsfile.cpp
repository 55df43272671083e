#include "settingsfile.h"

#include <QDataStream>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStringDecoder>

#include <cerrno>

#include "boundedread.h"
#include "filelimits.h"

namespace settingsfile {

namespace {

// UTF-8 without control characters other than tab, line feed and carriage
// return: what a settings file written by QSettings or an editor holds.
bool isText(const std::string& bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7f)
            return false;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !utf8.hasError();
}

// The escapes QSettings reads in INI key names: '/' as '\', every character
// but letters, digits, '_', '-' and '.' as %XX or %UXXXX.
QByteArray escapedKey(const QString& key)
{
    QByteArray out;
    for (const QChar ch : key) {
        const char16_t u = ch.unicode();
        if (u == u'/')
            out += '\\';
        else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
                 || u == u'-' || u == u'.')
            out += char(u);
        else if (u <= 0xff)
            out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return out;
}

bool isHexDigit(char16_t u)
{
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// A surrogate that is not half of a pair has no UTF-8 form (it would be
// written as '?'); QSettings' octal and hex escapes read into one, so a value
// can hold it.
bool unpairedSurrogate(const QString& s, qsizetype i)
{
    if (s[i].isHighSurrogate())
        return i + 1 == s.size() || !s[i + 1].isLowSurrogate();
    if (s[i].isLowSurrogate())
        return i == 0 || !s[i - 1].isHighSurrogate();
    return false;
}

// A string as QSettings reads it back from an INI value: quoted when it holds
// ';', ',' or '=' or starts or ends with a space; '"', '\', control
// characters and unpaired surrogates escaped; other characters as UTF-8 (as
// Latin-1 bytes for the @ByteArray and @Variant forms, whose characters stand
// for bytes).
void appendEscaped(QByteArray& out, const QString& s, bool bytes = false)
{
    const qsizetype start = out.size();
    bool quote = false;
    bool escapeNextIfHex = false;   // "\x1" followed by "a" would read as "\x1a"
    QString plain;
    auto flushPlain = [&] {
        out += bytes ? plain.toLatin1() : plain.toUtf8();
        plain.clear();
    };
    auto escape = [&](const QByteArray& e, bool hexFollows = false) {
        flushPlain();
        out += e;
        escapeNextIfHex = hexFollows;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        const char16_t u = ch.unicode();
        if (u == u';' || u == u',' || u == u'=')
            quote = true;
        if (escapeNextIfHex && isHexDigit(u)) {
            escape("\\x" + QByteArray::number(u, 16), true);
            continue;
        }
        escapeNextIfHex = false;
        switch (u) {
        case u'\0': escape("\\0", true); break;
        case u'\a': escape("\\a"); break;
        case u'\b': escape("\\b"); break;
        case u'\f': escape("\\f"); break;
        case u'\n': escape("\\n"); break;
        case u'\r': escape("\\r"); break;
        case u'\t': escape("\\t"); break;
        case u'\v': escape("\\v"); break;
        case u'"': escape("\\\""); break;
        case u'\\': escape("\\\\"); break;
        default:
            if (u < 0x20 || u == 0x7f || (bytes && u > 0x7f) || unpairedSurrogate(s, i))
                escape("\\x" + QByteArray::number(u, 16), true);
            else
                plain += ch;
        }
    }
    flushPlain();
    if (quote || s.startsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char(' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A value as QSettings writes it.
void appendValue(QByteArray& out, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        out += "@Invalid()";
        return;
    case QMetaType::QString: {
        const QString s = value.toString();
        // A leading '@' marks the typed forms; a string's own is doubled.
        appendEscaped(out, s.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + s : s);
        return;
    }
    case QMetaType::QStringList: {
        const QStringList items = value.toStringList();
        if (items.isEmpty()) {
            out += "@Invalid()";
            return;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ", ";
            appendEscaped(out, items[i].startsWith(QLatin1Char('@')) ? QLatin1Char('@') + items[i] : items[i]);
        }
        return;
    }
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        return;
    case QMetaType::QByteArray:
        appendEscaped(out, QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + QLatin1Char(')'),
                      true);
        return;
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        out += QStringLiteral("@Rect(%1 %2 %3 %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toUtf8();
        return;
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        out += QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height()).toUtf8();
        return;
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        out += QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y()).toUtf8();
        return;
    }
    default: {
        QByteArray data;
        QDataStream stream(&data, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
        appendEscaped(out, QStringLiteral("@Variant(") + QString::fromLatin1(data) + QLatin1Char(')'), true);
    }
    }
}

}  // namespace

std::variant<SettingsTree, Refusal> read(const QString& path)
{
    const FileRead file = readBoundedFile(QFile::encodeName(path).toStdString(), filelimits::settings);
    if (file.refusal == FileRead::Refusal::cannotOpen && (file.code == ENOENT || file.code == ENOTDIR))
        return SettingsTree();
    if (!file.ok())
        return Refusal{QString::fromStdString(file.reason())};
    if (!isText(file.bytes))
        return Refusal{QStringLiteral("not text")};
    // Lines QSettings cannot take are left out, as it leaves them.
    const QSettings parsed(path, QSettings::IniFormat);
    SettingsTree tree;
    for (const QString& key : parsed.allKeys())
        tree.setValue(key, parsed.value(key));
    return tree;
}

QByteArray text(const SettingsTree& tree)
{
    // One section for each first name, the root's keys under [General].
    QMap<QString, QList<QPair<QString, QVariant>>> sections;
    for (auto it = tree.values().begin(); it != tree.values().end(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].append({slash < 0 ? it.key() : it.key().mid(slash + 1), it.value()});
    }
    QByteArray out;
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        QByteArray name = it.key().isEmpty() ? QByteArray("General") : escapedKey(it.key());
        // A section of its own named General is told from the root by a '%'.
        if (!it.key().isEmpty() && name.compare("general", Qt::CaseInsensitive) == 0)
            name.prepend('%');
        out += '[' + name + "]\n";
        for (const auto& [key, value] : it.value()) {
            out += escapedKey(key) + '=';
            appendValue(out, value);
            out += '\n';
        }
    }
    return out;
}

}  // namespace settingsfile
