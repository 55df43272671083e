#include "initext.h"

#include <algorithm>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// One logical line from `pos` on, as QSettings takes them: leading white
// space skipped; a ';' at a line's start a comment to the line's end; an
// unquoted line end or ';' ends it; a '\' takes the next character (a line
// end too) with it; quotes hold line ends, ';' and '='. Gives the line's
// start and end and its first unquoted '=' (-1 for none).
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    bool openQuote = false;   // the text ended inside quotes
    bool openEscape = false;  // the text ended right after a '\'
};

bool nextLine(const QByteArray& b, qsizetype& pos, Line& line)
{
    const qsizetype n = b.size();
    bool inQuotes = false;
    bool escapeAtEnd = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < n && isSpace(b[line.start]))
        ++line.start;
    qsizetype i = line.start;
    while (i < n) {
        const char c = b[i++];
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (isLineEnd(c)) {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            escapeAtEnd = i == n;
            if (i < n) {
                const char next = b[i++];
                if (i < n && ((next == '\n' && b[i] == '\r') || (next == '\r' && b[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == line.start + 1) {
                while (i < n && !isLineEnd(b[i]))
                    ++i;
                while (i < n && isSpace(b[i]))
                    ++i;
                line.start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.end = i;
    line.openQuote = i == n && inQuotes;
    line.openEscape = i == n && escapeAtEnd;
    return line.end > line.start;
}

QString parentOf(const QString& key)
{
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : key.left(slash);
}

QString below(const QString& group, const QString& key) { return group.isEmpty() ? key : key.mid(group.size() + 1); }

}  // namespace

IniText::IniText(QByteArray bytes, iniescape::Encoding encoding) : bytes_(std::move(bytes)), encoding_(encoding)
{
    parse();
}

void IniText::parse()
{
    sections_.clear();
    entries_.clear();
    const qsizetype bom = bytes_.startsWith("\xef\xbb\xbf") ? 3 : 0;
    sections_.push_back({QString(), 0, bom, bytes_.size(), true});
    qsizetype pos = bom;
    Line line;
    openTail_.clear();
    while (nextLine(bytes_, pos, line)) {
        // What closes a last line left open, so that nothing added after it
        // becomes part of it: a space for a '\' to take, a closing quote.
        if (line.openEscape)
            openTail_ += ' ';
        if (line.openQuote)
            openTail_ += '"';
        const QByteArrayView text(bytes_.constData() + line.start, line.end - line.start);
        if (text.startsWith('[')) {
            sections_.back().end = line.start;
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = text.size();
            const QByteArrayView name = text.sliced(1, close - 1).trimmed();
            // [General] is the root; [%General] a section of that name.
            QString group;
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                group = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else if (name.compare("general", Qt::CaseInsensitive) != 0)
                group = iniescape::unescapedKey(name, encoding_) + QLatin1Char('/');
            sections_.push_back({group, line.start, line.end, bytes_.size(), false});
            continue;
        }
        if (line.equals < 0)
            continue;  // a comment, or a line no reader takes
        const QByteArrayView key(bytes_.constData() + line.start, line.equals - line.start);
        const QString name = iniescape::unescapedKey(key.trimmed(), encoding_);
        entries_.push_back({sections_.back().group + name, qsizetype(sections_.size()) - 1, line.start,
                            line.equals + 1, line.end});
    }
    // Groups are held with their '/' while parsing; without it from here on.
    for (Section& s : sections_)
        if (s.group.endsWith(QLatin1Char('/')))
            s.group.chop(1);
}

SettingsTree IniText::tree() const
{
    SettingsTree tree;
    for (const Entry& e : entries_)
        tree.setValue(e.key, iniescape::unescapedValue(
                                 QByteArrayView(bytes_.constData() + e.valueStart, e.end - e.valueStart), encoding_));
    return tree;
}

QByteArray IniText::eol() const { return bytes_.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n"); }

// What goes at the end of the text before a line is added there: what
// closes a last line left open, and a line end where there is none.
QByteArray IniText::endOfText() const
{
    QByteArray text = openTail_;
    if (!text.isEmpty() || (!bytes_.isEmpty() && !isLineEnd(bytes_.back())))
        text += eol();
    return text;
}

// Where the physical line holding `at` ends, after its line end.
qsizetype IniText::afterLine(qsizetype at) const
{
    while (at < bytes_.size() && !isLineEnd(bytes_[at]))
        ++at;
    if (at < bytes_.size())
        at += bytes_.mid(at, 2) == "\r\n" ? 2 : 1;
    return at;
}

void IniText::insertLine(qsizetype at, const QByteArray& line)
{
    QByteArray text = line + eol();
    if (at == bytes_.size())
        text.prepend(endOfText());
    bytes_.insert(at, text);
    parse();
}

void IniText::setValue(const QString& key, const QString& value)
{
    const QByteArray escaped = iniescape::escapedValue(value, encoding_);
    for (auto e = entries_.rbegin(); e != entries_.rend(); ++e)
        if (e->key == key) {
            // A value that reads the same keeps the player's spelling of it.
            const QByteArrayView old(bytes_.constData() + e->valueStart, e->end - e->valueStart);
            const QVariant now = iniescape::unescapedValue(old, encoding_);
            if (now.typeId() == QMetaType::QString && now.toString() == value)
                return;
            // The spaces around the value stay as the player set them.
            qsizetype from = e->valueStart, to = e->end;
            while (from < to && (bytes_[from] == ' ' || bytes_[from] == '\t'))
                ++from;
            while (to > from && (bytes_[to - 1] == ' ' || bytes_[to - 1] == '\t'))
                --to;
            bytes_.replace(from, to - from, escaped);
            parse();
            return;
        }
    const QString group = parentOf(key);
    // Beside the last value of the same group, named as it is.
    for (auto e = entries_.rbegin(); e != entries_.rend(); ++e)
        if (parentOf(e->key) == group) {
            const QString& section = sections_[std::size_t(e->section)].group;
            insertLine(afterLine(e->end), iniescape::escapedKey(below(section, key)) + '=' + escaped);
            return;
        }
    const QByteArray line = iniescape::escapedKey(below(group, key)) + '=' + escaped;
    for (auto s = sections_.rbegin(); s != sections_.rend(); ++s)
        if (!s->implicit && s->group == group) {
            insertLine(afterLine(s->bodyStart), line);
            return;
        }
    QByteArray name = group.isEmpty() ? QByteArray("General") : iniescape::escapedKey(group);
    // A section of its own named General is told from the root by a '%'.
    if (!group.isEmpty() && name.compare("general", Qt::CaseInsensitive) == 0)
        name.prepend('%');
    QByteArray text = endOfText();
    if (!bytes_.trimmed().isEmpty())
        text += eol();  // a blank line between sections
    text += '[' + name + ']' + eol() + line + eol();
    bytes_ += text;
    parse();
}

void IniText::remove(const QString& key) { cut(key, true); }

void IniText::removeBelow(const QString& key) { cut(key, false); }

void IniText::cut(const QString& key, bool withKey)
{
    const QString prefix = key + QLatin1Char('/');
    std::vector<std::pair<qsizetype, qsizetype>> cuts;
    QStringList emptied;
    for (const Entry& e : entries_) {
        if (!(withKey && e.key == key) && !e.key.startsWith(prefix))
            continue;
        qsizetype from = e.start;
        while (from > 0 && (bytes_[from - 1] == ' ' || bytes_[from - 1] == '\t'))
            --from;
        // The line goes with its line end and a comment after the value.
        const qsizetype to = afterLine(e.end);
        cuts.push_back({from, to});
        emptied << sections_[std::size_t(e.section)].group;
    }
    if (cuts.empty())
        return;
    std::sort(cuts.begin(), cuts.end());
    for (auto c = cuts.rbegin(); c != cuts.rend(); ++c)
        bytes_.remove(c->first, c->second - c->first);
    parse();
    // A section line left with only white space under it goes as well.
    for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
        if (s->implicit || !emptied.contains(s->group))
            continue;
        if (!bytes_.mid(s->bodyStart, s->end - s->bodyStart).trimmed().isEmpty())
            continue;
        bytes_.remove(s->start, s->end - s->start);
    }
    parse();
}
