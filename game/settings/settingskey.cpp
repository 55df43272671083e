#include "settingskey.h"

#include <array>

#include "skinchoice.h"
#include "skinfile.h"

namespace {

const QString noSkin = QStringLiteral("<none>");
const QString englishValue = QStringLiteral("english");
const QString skinValue = QStringLiteral("skin");

// The value names of the twelve slots, in slot order.
const std::array<QString, keyslot::count> slotValues{
    QStringLiteral("up"),   QStringLiteral("down"),      QStringLiteral("left"), QStringLiteral("right"),
    QStringLiteral("bomb"), QStringLiteral("cell"),      QStringLiteral("pause"), QStringLiteral("terminate"),
    QStringLiteral("load"), QStringLiteral("save"),      QStringLiteral("menu"), QStringLiteral("exit"),
};

}  // namespace

const QString SettingsKey::path = QStringLiteral("\\software\\korvelan\\soft\\Tarnholt\\7.0");

SettingsKey::SettingsKey(const QString& storeFile)
    : file_(storeFile), store_(std::make_unique<SettingsStore>(storeFile))
{
}

void SettingsKey::writeAll(const GameSettings& settings)
{
    for (int i = 0; i < keyslot::count; ++i)
        store_->writeInteger(slotValues[std::size_t(i)], settings.keybindings[std::size_t(i)]);
    store_->writeBool(englishValue, settings.english != 0);
    store_->writeString(skinValue, settings.skinpath);
}

std::optional<QString> SettingsKey::refusal() const
{
    return store_ ? store_->refusal() : std::nullopt;
}

bool SettingsKey::openAtStartup()
{
    if (store_->refusal())
        return false;
    if (store_->keyExists(path)) {
        // A store that cannot be written is still read: the values of the
        // last close apply, and only this run's changes are lost at close.
        if (!store_->openKey(path, false))
            store_->openKeyForReading(path);
        return false;
    }
    if (store_->openKey(path, true)) {
        writeAll(GameSettings{});
        // Written through at once, so the key marks this machine even if
        // the program never reaches its close.
        store_->closeKey();
        store_->openKey(path, false);
    }
    return true;
}

GameSettings SettingsKey::read() const
{
    GameSettings settings;
    for (int i = 0; i < keyslot::count; ++i)
        if (const auto code = store_->readInteger(slotValues[std::size_t(i)]))
            settings.keybindings[std::size_t(i)] = std::uint8_t(std::uint32_t(*code) & 0xff);
    if (const auto english = store_->readBool(englishValue))
        settings.english = *english ? 1 : 0;
    if (const auto skin = store_->readString(skinValue))
        settings.skinpath = *skin;
    return settings;
}

bool SettingsKey::writeAtClose(const GameSettings& settings)
{
    if (!store_)
        return false;
    // Closing first takes in what other programs changed meanwhile: a key
    // deleted while the game ran is then seen as gone and created again.
    store_->closeKey();
    const bool opened = store_->openKey(path, true);
    writeError_ = store_->writeError();   // why the key cannot be opened
    if (opened)
        writeAll(settings);
    const bool written = store_->closeKey();
    if (opened)
        writeError_ = store_->writeError();
    store_.reset();
    return opened && written;
}

QImage startupSkin(QString& skinpath, const QImage& builtin)
{
    if (skinpath == noSkin)
        return builtin;
    SkinFile file = loadSkinFile(skinpath);
    if (!file.loaded()) {
        skinpath = noSkin;
        return builtin;
    }
    return skinchoice::fitToAtlas(file.picture, builtin);   // as Apply leaves a small picture
}
