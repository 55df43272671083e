#include "settingsstore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <variant>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "atomicwrite.h"
#include "settingsfile.h"

namespace {

const QString keyMarker = QStringLiteral(".key");
const QString integerTag = QStringLiteral("dword:");
const QString stringTag = QStringLiteral("sz:");

QString joinGroup(const QStringList& names) { return names.join(QLatin1Char('/')); }

QString child(const QString& group, const QString& name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

// QSettings splits names at '/', so such a name cannot be stored as one level.
bool storableName(const QString& name) { return !name.isEmpty() && !name.contains(QLatin1Char('/')); }

bool isMarker(const QString& name) { return name.compare(keyMarker, Qt::CaseInsensitive) == 0; }

// The stored spelling of `name` among `names`: an exact match first, else one
// that differs only in case.
std::optional<QString> findName(const QStringList& names, const QString& name)
{
    if (names.contains(name))
        return name;
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return std::nullopt;
}

}  // namespace

QString SettingsStore::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/korvelan/HKEY_LOCAL_MACHINE.ini");
}

SettingsStore::SettingsStore(const QString& iniFile) : file_(iniFile)
{
    auto read = settingsfile::read(file_);
    if (auto* text = std::get_if<IniText>(&read))
        tree_ = text->tree();
    else
        refusal_ = std::get<settingsfile::Refusal>(read).reason;
}

SettingsStore::~SettingsStore() = default;

// The key names from the root to `path`, each in its stored spelling where
// the key exists and as given where it does not; nothing for a malformed path.
std::optional<QStringList> SettingsStore::resolve(const QString& path) const
{
    const bool absolute = path.startsWith(QLatin1Char('\\'));
    QStringList names = absolute || !open_ ? QStringList() : current_;
    bool existing = true;
    for (const QString& name : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (!storableName(name))
            return std::nullopt;
        std::optional<QString> stored;
        if (existing)
            stored = findName(tree_.childGroups(joinGroup(names)), name);
        existing = stored.has_value();
        names.append(stored.value_or(name));
    }
    return names;
}

bool SettingsStore::keyExists(const QString& path) const
{
    const std::optional<QStringList> names = resolve(path);
    if (!names)
        return false;
    QStringList parent;
    for (const QString& name : *names) {
        if (!tree_.childGroups(joinGroup(parent)).contains(name))
            return false;
        parent.append(name);
    }
    return true;
}

bool SettingsStore::openKey(const QString& path, bool create)
{
    const std::optional<QStringList> names = resolve(path);
    if (!names)
        return false;
    if (!keyExists(QLatin1Char('\\') + names->join(QLatin1Char('\\')))) {
        if (!create || !writable())
            return false;
        // Like the registry, creating a key creates its missing parents.
        for (qsizetype depth = 1; depth <= names->size(); ++depth)
            setValue(child(joinGroup(names->first(depth)), keyMarker), QStringLiteral("true"));
    } else if (!writable()) {
        return false;
    }
    current_ = *names;
    open_ = true;
    readOnly_ = false;
    return true;
}

bool SettingsStore::openKeyForReading(const QString& path)
{
    const std::optional<QStringList> names = resolve(path);
    if (!names || !keyExists(QLatin1Char('\\') + names->join(QLatin1Char('\\'))))
        return false;
    current_ = *names;
    open_ = true;
    readOnly_ = true;
    return true;
}

QString SettingsStore::existingValueName(const QString& name) const
{
    return findName(tree_.childKeys(joinGroup(current_)), name).value_or(name);
}

void SettingsStore::writeRaw(const QString& name, const QString& text)
{
    if (!open_ || readOnly_ || !storableName(name) || isMarker(name))
        return;
    const QString key = child(joinGroup(current_), existingValueName(name));
    setValue(key, text);
}

std::optional<QString> SettingsStore::rawValue(const QString& name) const
{
    if (!open_ || !storableName(name) || isMarker(name))
        return std::nullopt;
    const QVariant value = tree_.value(child(joinGroup(current_), existingValueName(name)));
    // A hand-edited line with commas reads as a list; that is no value of ours.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void SettingsStore::writeInteger(const QString& name, std::int32_t value)
{
    writeRaw(name, integerTag + QStringLiteral("%1").arg(std::uint32_t(value), 8, 16, QLatin1Char('0')));
}

void SettingsStore::writeBool(const QString& name, bool value) { writeInteger(name, value ? 1 : 0); }

void SettingsStore::writeString(const QString& name, const QString& value) { writeRaw(name, stringTag + value); }

std::optional<std::int32_t> SettingsStore::readInteger(const QString& name) const
{
    const std::optional<QString> text = rawValue(name);
    if (!text || !text->startsWith(integerTag))
        return std::nullopt;
    const QString digits = text->mid(integerTag.size());
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    bool ok = false;
    const std::uint32_t bits = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return std::int32_t(bits);
}

std::optional<bool> SettingsStore::readBool(const QString& name) const
{
    const std::optional<std::int32_t> value = readInteger(name);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<QString> SettingsStore::readString(const QString& name) const
{
    const std::optional<QString> text = rawValue(name);
    if (!text || !text->startsWith(stringTag))
        return std::nullopt;
    return text->mid(stringTag.size());
}

void SettingsStore::deleteTree(const QString& group)
{
    const QStringList subkeys = tree_.childGroups(group);
    for (qsizetype i = subkeys.size() - 1; i >= 0; --i)
        // A hand-edited file can hold an empty name (a doubled backslash);
        // it names the key itself again, so following it never ends.
        if (storableName(subkeys[i]))
            deleteTree(child(group, subkeys[i]));
    // Value by value: remove(group) would also take a sibling value that
    // happens to share the key's name.
    for (const QString& value : tree_.childKeys(group))
        remove(child(group, value));
    // Entries under such names cannot be reached one by one; all that is
    // below the key goes, a sibling value of the key's name stays.
    if (!tree_.childGroups(group).isEmpty())
        removeBelow(group);
}

bool SettingsStore::deleteKey(const QString& path)
{
    const std::optional<QStringList> names = resolve(path);
    // The root itself cannot be deleted.
    if (!names || names->isEmpty() || !writable())
        return false;
    const QString absolute = QLatin1Char('\\') + names->join(QLatin1Char('\\'));
    if (!keyExists(absolute))
        return false;
    deleteTree(joinGroup(*names));
    if (open_ && current_.mid(0, names->size()) == *names) {
        open_ = false;
        current_.clear();
    }
    return writeFile() && !keyExists(absolute);
}

bool SettingsStore::closeKey()
{
    open_ = false;
    current_.clear();
    return writeFile();
}

void SettingsStore::setValue(const QString& key, const QString& value)
{
    tree_.setValue(key, value);
    changes_.push_back({Change::Kind::set, key, value});
}

void SettingsStore::remove(const QString& key)
{
    tree_.remove(key);
    changes_.push_back({Change::Kind::remove, key, {}});
}

void SettingsStore::removeBelow(const QString& key)
{
    const std::optional<QVariant> sibling = tree_.contains(key) ? std::optional(tree_.value(key)) : std::nullopt;
    tree_.remove(key);
    if (sibling)
        tree_.setValue(key, *sibling);
    changes_.push_back({Change::Kind::removeBelow, key, {}});
}

// As QSettings judged it: the folder can be made and written into, and a
// file already there may be written (a read-only or immutable file is left
// alone, although a rename could replace it). Says why not in writeError_.
bool SettingsStore::writable()
{
    if (refusal_) {
        writeError_ = *refusal_;
        return false;
    }
    QDir().mkpath(QFileInfo(file_).absolutePath());   // made as QSettings made it
    // A file kept behind a link is written where the link leads.
    const WriteTarget target = writeTargetOf(QFile::encodeName(file_).toStdString());
    if (!target.problem.ok()) {
        writeError_ = QString::fromStdString(target.problem.reason());
        return false;
    }
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(target.path)));
    const QString folder = info.absolutePath();
    // Opening the folder tells why it cannot be written into (no folder, a
    // file in its place, no permission).
    const QByteArray folderName = QFile::encodeName(folder);
    const int fd = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    if (fd < 0 || ::access(folderName.constData(), W_OK) != 0
        || (info.exists() && ::access(target.path.c_str(), W_OK) != 0)) {
        writeError_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

bool SettingsStore::writeFile()
{
    writeError_.clear();
    if (refusal_) {
        writeError_ = *refusal_;
        return false;
    }
    // Another program, or the player, may have changed the file since it
    // was read (the uninstaller deleting the key); this store's changes go
    // over that, line by line.
    auto now = settingsfile::read(file_);
    if (auto* refused = std::get_if<settingsfile::Refusal>(&now)) {
        writeError_ = refused->reason;
        return false;
    }
    IniText text = std::move(std::get<IniText>(now));
    if (changes_.empty()) {
        // Nothing to write; the file as it now lies is what counts.
        tree_ = text.tree();
        return true;
    }
    for (const Change& change : changes_) {
        switch (change.kind) {
        case Change::Kind::set: text.setValue(change.key, change.value); break;
        case Change::Kind::remove: text.remove(change.key); break;
        case Change::Kind::removeBelow: text.removeBelow(change.key); break;
        }
    }
    const FileWrite written = writeFileAtomically(QFile::encodeName(file_).toStdString(),
                                                  std::string_view(text.bytes().constData(), std::size_t(text.bytes().size())));
    if (!written.ok()) {
        writeError_ = QString::fromStdString(written.reason());
        return false;
    }
    tree_ = text.tree();
    changes_.clear();
    return true;
}
