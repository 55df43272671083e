/*
 * Converts between the escaped byte forms of an INI file and Qt strings, in both directions. Keys
 * use '\' for '/' and percent escapes. Values use C-style backslash escapes, quotes and
 * comma-separated lists. The readers first decode the bytes by the chosen encoding and then undo
 * the escapes; the writers escape whatever the reader or the file's encoding would misread. Small
 * helpers for hex and octal digits, single-letter escapes, typed forms and unpaired surrogates
 * serve both directions.
 */
#include "iniescape.h"

#include <QStringList>

namespace iniescape {

namespace {

// Returns -1 for a non-hex character, so callers test for a result of at least 0.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// Returns 0 when no single-letter escape applies, so the caller moves on to the hex, octal and
// line-end cases; the character '0' goes there and reads as octal.
char escapeOf(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return c;
    default: return 0;
    }
}

// The forms QSettings gives values of other types than strings.
bool isTypedForm(const QString& s)
{
    // "@Invalid()" must match exactly; the other forms need their prefix and a closing ')'. So
    // "@Rect(1 2 3 4)" qualifies and "@Rect(" does not.
    if (s == QLatin1String("@Invalid()"))
        return true;
    if (!s.endsWith(QLatin1Char(')')))
        return false;
    for (const char* form : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
        if (s.startsWith(QLatin1String(form)))
            return true;
    return false;
}

// Code units of 0x80 and above are ruled out before the narrowing to char, which would otherwise
// turn U+0131 into 0x31, the digit '1'.
bool isHexDigit(char16_t u) { return u < 0x80 && hexValue(char(u)) >= 0; }

// A surrogate that is not half of a pair has no UTF-8 form; the escapes
// read into one, so a value can hold it.
bool unpairedSurrogate(const QString& s, qsizetype i)
{
    if (s[i].isHighSurrogate())
        return i + 1 == s.size() || !s[i + 1].isLowSurrogate();
    if (s[i].isLowSurrogate())
        return i == 0 || !s[i - 1].isHighSurrogate();
    return false;
}

}  // namespace

QString decoded(QByteArrayView bytes, Encoding encoding)
{
    return encoding == Encoding::latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

QString unescapedKey(QByteArrayView bytes, Encoding encoding)
{
    const QString text = decoded(bytes, encoding);
    QString key;
    // Escapes are undone on the already decoded text, so "%41" gives 'A' whatever the file's
    // encoding.
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\\')) {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        // A '%' as the last character stays literal.
        if (ch != QLatin1Char('%') || i + 1 == text.size()) {
            key += ch;
            ++i;
            continue;
        }
        // "%41" reads two digits and moves i past three characters; "%U0410" reads four digits and
        // moves past six.
        const bool wide = text[i + 1] == QLatin1Char('U');
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        char16_t code = 0;
        bool ok = first + digits <= text.size();
        for (qsizetype d = first; ok && d < first + digits; ++d) {
            ok = isHexDigit(text[d].unicode());
            if (ok)
                code = char16_t(code * 16 + hexValue(char(text[d].unicode())));
        }
        // Missing or non-hex digits keep the '%' as text and resume right after it, so "%G1" stays
        // "%G1".
        if (!ok) {
            key += QLatin1Char('%');
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

QByteArray escapedKey(const QString& key)
{
    QByteArray out;
    for (const QChar ch : key) {
        const char16_t u = ch.unicode();
        // '/' becomes '\', which unescapedKey turns back into '/'. Code units up to 0xff take two
        // upper-case digits and the rest take %U with four: a space gives %20 and U+0410 gives
        // %U0410.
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

// Text runs between the special characters '\', '"' and ','; an unquoted
// ',' parts a list; spaces and tabs around an unquoted item are dropped,
// but not those an escape or a quote made.
QVariant unescapedValue(QByteArrayView b, Encoding encoding)
{
    const qsizetype n = b.size();
    QString current;
    QStringList items;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;     // the current item had quotes
    bool chopAtEnd = true;   // a '\' or "\x" at the very end ends without the chop
    qsizetype kept = 0;      // characters before this one are never chopped
    qsizetype i = 0;
    // Skips blank input bytes and marks everything built so far as protected from the trailing
    // trim.
    auto skipSpaces = [&] {
        while (i < n && (b[i] == ' ' || b[i] == '\t'))
            ++i;
        kept = current.size();
    };
    // Removes only spaces and tabs added after the last mark. An item that had quotes anywhere is
    // never trimmed.
    auto chop = [&] {
        if (quoted)
            return;
        while (current.size() > kept && (current.back() == QLatin1Char(' ') || current.back() == QLatin1Char('\t')))
            current.chop(1);
    };
    skipSpaces();
    while (i < n) {
        const char c = b[i];
        if (c == '\\') {
            // A '\' as the final byte ends the value and skips the final trim, as does "\x" at the
            // end.
            if (++i >= n) {
                chopAtEnd = false;
                break;
            }
            const char e = b[i++];
            if (const char plain = escapeOf(e)) {
                current += QLatin1Char(plain);
            } else if (e == 'x' && i >= n) {
                chopAtEnd = false;
                break;
            } else if ((e == 'x' && hexValue(b[i]) >= 0) || isOctal(e)) {
                char16_t code = e == 'x' ? 0 : char16_t(e - '0');
                while (i < n && (e == 'x' ? hexValue(b[i]) >= 0 : isOctal(b[i])))
                    code = e == 'x' ? char16_t(code * 16 + hexValue(b[i++])) : char16_t(code * 8 + (b[i++] - '0'));
                current += QChar(code);
            } else if (e == '\n' || e == '\r') {
                // An escaped line end continues the value on the next line.
                if (i < n && (b[i] == '\n' || b[i] == '\r') && b[i] != e)
                    ++i;
            }
            // Any other escaped character is dropped.
            kept = current.size();
        } else if (c == '"') {
            // Quote marks toggle the state and are dropped. After a closing quote, the blanks that
            // follow are skipped.
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            // An unquoted comma trims and closes the current item. For example, "a , b" yields the
            // list ["a", "b"].
            chop();
            isList = true;
            items.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            // A plain run is decoded in one piece up to the next special byte, so UTF-8 sequences
            // are never split.
            qsizetype j = i + 1;
            while (j < n && b[j] != '\\' && b[j] != '"' && b[j] != ',')
                ++j;
            current += decoded(b.sliced(i, j - i), encoding);
            i = j;
        }
    }
    if (chopAtEnd)
        chop();
    if (isList) {
        items.append(current);
        return items;
    }
    // Undoes the doubling done by escapedValue, so "@@x" reads as "@x".
    if (current.startsWith(QLatin1String("@@")))
        return current.mid(1);
    // Only an '@' value in a typed form comes back as a QByteArray; any other '@' value stays a
    // string.
    if (current.startsWith(QLatin1Char('@')) && isTypedForm(current))
        return current.toUtf8();
    return current;
}

QByteArray escapedValue(const QString& value, Encoding encoding)
{
    // A leading '@' marks the typed forms; a string's own is doubled.
    const QString s = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    bool quote = false;
    bool escapeNextIfHex = false;  // "\x1" followed by "a" would read as "\x1a"
    QString plain;
    // Plain characters gather and go out as UTF-8 together, so both halves of a surrogate pair are
    // converted as one.
    auto flushPlain = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    auto escape = [&](const QByteArray& e, bool hexFollows = false) {
        flushPlain();
        out += e;
        escapeNextIfHex = hexFollows;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        // A ';', ',' or '=' anywhere makes the whole value quoted at the end.
        if (u == u';' || u == u',' || u == u'=')
            quote = true;
        // After a hex or "\0" escape, a following hex digit is escaped too so it cannot extend the
        // number. For example, NUL then '7' writes "\0\x37".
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
            // Other control characters, DEL, every character above 127 in a Latin-1 file, and
            // unpaired surrogates become hex escapes; 'é' in Latin-1 gives "\xe9".
            if (u < 0x20 || u == 0x7f || (encoding == Encoding::latin1 && u > 0x7f) || unpairedSurrogate(s, i))
                escape("\\x" + QByteArray::number(u, 16), true);
            else
                plain += s[i];
        }
    }
    flushPlain();
    // A leading or trailing space forces quotes because the reader trims unquoted blanks at both
    // ends.
    if (quote || s.startsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char(' '))) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

}  // namespace iniescape
