#pragma once

#include <QFile>

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fieldview.h"
#include "gamesession.h"
#include "gameview.h"
#include "menuhost.h"
#include "menuscreen.h"
#include "messagepanel.h"
#include "picturewidget.h"
#include "winkeeper.h"
#include "qttexts.h"
#include "settingskey.h"
#include "statusbar.h"
#include "titlepanel.h"
#include "world.h"

class PlaybackLabel;

// The game window: one borderless window covering the screen, holding every
// picture, panel and timer of the game. It is the view of the game's mid-end
// (GameSession), which decides what a key, a tick and a menu command do; the
// window draws what it is told, wires its timer and keys to it, owns the
// menu screen and the title, and keeps the settings. Its levels come from
// the levels folder unless test play gives the mid-end another source.
class TForm1 : public QWidget, public GameView, public MenuHost {
public:
    // D is the program folder with its final '/'; width x height the screen;
    // settingsLocation the settings store's file (SettingsStore::defaultFile()
    // for the program, a file of their own for tests).
    TForm1(QString programFolder, int width, int height, QString settingsLocation, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- Elements of the window. ---
    PictureWidget* paper;
    FieldView* gamefield;
    StatusBarView* TopPanel;
    MessagePanelView* MessagePanel;
    TitlePanelView* titlepanel;
    QImage nativeskin;   // the built-in atlas
    QImage skin;         // the atlas in use
    QTimer Timer1;       // simulation tick
    QTimer Timer2;       // message panel animation
    QTimer Timer3;       // title sequence, skin preview

private:
    GameSession session_;   // the game below the window

public:
    World& world;   // the mid-end's

    // --- Fields of the form. ---
    std::array<std::uint8_t, keyslot::count> keybindings = keyslot::defaults;
    std::uint8_t exit_allowed = 0;
    std::uint8_t anim_step = 0;
    std::uint8_t msgframe = 0;
    QString skinpath = QStringLiteral("<none>");

    GameSession& session() { return session_; }
    // The saved game last loaded or saved; empty for none.
    QString savedgame() const { return QFile::decodeName(session_.savedGame().c_str()); }
    int screenWidth() const { return W_; }
    int screenHeight() const { return H_; }
    MenuScreen& menus() { return *menus_; }
    bool pointerShown() const { return pointerShown_; }

    // --- Handlers and methods. ---
    void FormKeyDown(int key, bool shift, bool ctrl, bool alt);
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void drawtoppanel();
    void setlanguage(int flag);
    void showPointer();
    void hidePointer();

    // The mid-end's message panel, for the code around it.
    void showmessageimage(const std::string& english, const std::string& russian);
    void hideMessage();
    void setSimulationTimer(bool enabled);
    bool levelFileExists(std::uint32_t n);
    std::optional<Bitmap> loadLevelFile(std::uint32_t n);
    void drawitem(int col, int row, int x, int y) { drawCell(col, row, x, y); }

    // Waits until the tapes of the runs won so far are kept, and says what
    // could not be kept (the keeping runs on a thread of its own).
    void finishKeeping();

    // --- MenuHost: the menu screen's window side. ---
    Phase phase() const override { return world.phase; }
    void setPhase(Phase phase) override { world.phase = phase; }
    QString programFolder() const override { return D_; }
    std::uint8_t english() const override { return english_; }
    void setEnglish(std::uint8_t flag) override;
    KeyBindings& bindings() override { return keybindings; }
    void startNewGame(bool internalLevels) override { session_.newGame(internalLevels); }
    void backToGame() override { session_.backToGame(); }
    void terminateGame() override { session_.terminateGame(); }
    void exitProgram() override;   // and GameView's
    void setLevelLabelLanguage(std::uint8_t flag) override;
    void endSkinPreview() override;
    void showmessageimage(const QString& english, const QString& russian) override;
    void loadsavegame(const QString& path, int mode) override;
    const QImage& currentSkin() const override { return skin; }
    const QImage& defaultSkin() const override { return nativeskin; }
    QString skinFilePath() const override { return skinpath; }
    void applySkin(const QImage& atlas, const QString& path) override;
    void setPreviewTimer(bool enabled) override;
    void reportError(const QString& text) override;

    // --- GameView: what the mid-end shows. ---
    void drawCell(int col, int row, int x, int y) override;
    void placeField(int left, int top) override;
    void showStatus(const StatusValues& values) override;
    void showLevelCaption(const std::string& text) override;
    void showMessagePanel(const std::string& text) override;
    void hideMessagePanel() override;
    void runTimer(bool running) override;
    void setTimerPeriod(int milliseconds) override { Timer1.setInterval(milliseconds); }
    void showGameScreen() override;
    void showLevelAtOnce() override;
    void showSuspendedMenu() override;
    void openLoadPanel(bool reread) override;
    void openSavePanel(bool reread) override;
    void showNoGameMenu() override;
    void closeTitle() override;
    void reloadSavedGame(const std::string& path) override;
    void showPlayback(int speed) override;

    // Tests put their own built-in level pictures here.
    std::function<const Bitmap*(std::uint32_t)> builtinLevelSource;

    // The program's exit status: the mid-end's (0 for the normal game).
    int exitStatus() const { return session_.exitStatus(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void reportKeepFailures();
    // loadsavegame (loadsavegame.cpp)
    void loadGame(const QString& path);
    void saveGame(const QString& path);
    void showProgress(const QString& caption);
    void hideProgress();
    void setGauge(int value);
    bool insideSaveFolder(const QString& path) const;

    QString D_;
    int W_;
    int H_;
    QString settingsLocation_;
    std::unique_ptr<SettingsKey> registry;   // open from start-up until the close writes it
    bool pointerShown_ = true;
    std::uint8_t english_ = 1;   // 1 English, 0 Russian
    QtTexts qtTexts_;            // Qt's own texts (its message boxes) in that language
    std::unique_ptr<MenuScreen> menus_;
    PlaybackLabel* playback_ = nullptr;   // while a tape is watched; the status bar owns it
    WinKeeper keeper_;                  // keeps won runs' tapes off this thread
};
