#include "settingsstore.h"

#include <algorithm>
#include <optional>

#include <QSettings>
#include <QStandardPaths>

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

QStringList childGroups(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    QStringList groups = settings.childGroups();
    settings.endGroup();
    return groups;
}

QStringList childKeys(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    QStringList keys = settings.childKeys();
    settings.endGroup();
    return keys;
}

}  // namespace

QString SettingsStore::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/korvelan/HKEY_LOCAL_MACHINE.ini");
}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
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
            stored = findName(childGroups(*settings_, joinGroup(names)), name);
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
        if (!childGroups(*settings_, joinGroup(parent)).contains(name))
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
        if (!create || !settings_->isWritable())
            return false;
        // Like the registry, creating a key creates its missing parents.
        for (qsizetype depth = 1; depth <= names->size(); ++depth)
            settings_->setValue(child(joinGroup(names->first(depth)), keyMarker), true);
    } else if (!settings_->isWritable()) {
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
    return findName(childKeys(*settings_, joinGroup(current_)), name).value_or(name);
}

void SettingsStore::writeRaw(const QString& name, const QString& text)
{
    if (!open_ || readOnly_ || !storableName(name) || isMarker(name))
        return;
    const QString key = child(joinGroup(current_), existingValueName(name));
    settings_->setValue(key, text);
    written_.emplace_back(key, text);
}

std::optional<QString> SettingsStore::rawValue(const QString& name) const
{
    if (!open_ || !storableName(name) || isMarker(name))
        return std::nullopt;
    const QVariant value = settings_->value(child(joinGroup(current_), existingValueName(name)));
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
    const QStringList subkeys = childGroups(*settings_, group);
    for (qsizetype i = subkeys.size() - 1; i >= 0; --i)
        // A hand-edited file can hold an empty name (a doubled backslash);
        // it names the key itself again, so following it never ends.
        if (storableName(subkeys[i]))
            deleteTree(child(group, subkeys[i]));
    // Value by value: remove(group) would also take a sibling value that
    // happens to share the key's name.
    for (const QString& value : childKeys(*settings_, group))
        settings_->remove(child(group, value));
    // Entries under such names cannot be reached one by one; the whole
    // group goes, and the sibling value is put back.
    if (!childGroups(*settings_, group).isEmpty()) {
        const std::optional<QVariant> sibling =
            settings_->contains(group) ? std::optional(settings_->value(group)) : std::nullopt;
        settings_->remove(group);
        if (sibling)
            settings_->setValue(group, *sibling);
    }
}

bool SettingsStore::deleteKey(const QString& path)
{
    const std::optional<QStringList> names = resolve(path);
    // The root itself cannot be deleted.
    if (!names || names->isEmpty() || !settings_->isWritable())
        return false;
    const QString absolute = QLatin1Char('\\') + names->join(QLatin1Char('\\'));
    if (!keyExists(absolute))
        return false;
    deleteTree(joinGroup(*names));
    if (open_ && current_.mid(0, names->size()) == *names) {
        open_ = false;
        current_.clear();
    }
    const QString file = settings_->fileName();
    return synced([&] { return !SettingsStore(file).keyExists(absolute); }) && !keyExists(absolute);
}

bool SettingsStore::closeKey()
{
    open_ = false;
    current_.clear();
    const auto written = std::exchange(written_, {});
    return synced([&] {
        const QSettings file(settings_->fileName(), QSettings::IniFormat);
        return std::all_of(written.begin(), written.end(),
                           [&](const auto& value) { return file.value(value.first) == value.second; });
    });
}

bool SettingsStore::synced(const std::function<bool()>& fileHolds)
{
    settings_->sync();
    switch (settings_->status()) {
    case QSettings::NoError:
        return true;
    case QSettings::FormatError:
        // A write that worked has replaced the unreadable line.
        return QSettings(settings_->fileName(), QSettings::IniFormat).status() == QSettings::NoError && fileHolds();
    default:
        return false;
    }
}
