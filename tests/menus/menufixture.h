#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <QLineEdit>

#include "filelist.h"
#include "menuhost.h"
#include "menuscreen.h"

// Records what the menus ask of the game window.
class FakeHost : public MenuHost {
public:
    Phase phase_ = phase_menu;
    QString folder;
    std::uint8_t english_ = 1;
    KeyBindings bindings_ = keyslot::defaults;
    QStringList calls;
    std::vector<std::pair<QString, QString>> messages;

    Phase phase() const override { return phase_; }
    void setPhase(Phase p) override { phase_ = p; calls << QStringLiteral("setPhase %1").arg(int(p)); }
    QString programFolder() const override { return folder; }
    std::uint8_t english() const override { return english_; }
    void setEnglish(std::uint8_t flag) override { english_ = flag; calls << QStringLiteral("setEnglish %1").arg(flag); }
    KeyBindings& bindings() override { return bindings_; }
    void startNewGame(bool internalLevels) override { calls << QStringLiteral("startNewGame %1").arg(internalLevels); }
    void backToGame() override { calls << QStringLiteral("backToGame"); }
    void terminateGame() override { phase_ = phase_menu; calls << QStringLiteral("terminateGame"); }
    void exitProgram() override { calls << QStringLiteral("exitProgram"); }
    void setLevelLabelLanguage(std::uint8_t flag) override { calls << QStringLiteral("levelLabel %1").arg(flag); }
    void endSkinPreview() override { calls << QStringLiteral("endSkinPreview"); }
    void showmessageimage(const QString& en, const QString& ru) override { messages.emplace_back(en, ru); }
    void loadsavegame(const QString& path, int mode) override
    {
        calls << QStringLiteral("loadsavegame %1 %2").arg(path).arg(mode);
    }
    const QImage& currentSkin() const override { return skin; }
    const QImage& defaultSkin() const override { return nativeskin; }
    QString skinFilePath() const override { return skinpath; }
    void applySkin(const QImage& atlas, const QString& path) override
    {
        skin = atlas;
        skinpath = path;
        calls << QStringLiteral("applySkin %1").arg(path);
    }
    void setPreviewTimer(bool enabled) override { previewTimer = enabled; }
    void reportError(const QString& text) override { errors << text; }

    QImage nativeskin;
    QImage skin;
    QString skinpath = QStringLiteral("<none>");
    bool previewTimer = false;
    QStringList errors;
};

// Catches the web pages the menus open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A 1024 x 768 window holding the menus, with the program folder in a
// temporary directory (levels/, save/, skins/ created) and key preview:
// every key press reaches MenuScreen::keyDown first, as a Windows
// virtual-key code, and then the focused widget.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file below the program folder, e.g. "levels/level1.bmp".
    void touch(const QString& relative);
    // Press and release a Qt key at the focused widget (or the window).
    void press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Drive the highlight to an id with its panel open, as the menus would.
    void highlight(std::uint8_t id);
    QWidget* shownPanel() const; // the one visible sub-menu, or nullptr
    bool visible(MenuPanel panel) const;

    QTemporaryDir dir;
    FakeHost host;
    std::unique_ptr<QWidget> window;
    MenuScreen* menus = nullptr;
    std::unique_ptr<QObject> preview;
    UrlCatcher urls;
};

// Windows virtual-key code of a Qt key (the few the tests press).
