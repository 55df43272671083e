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
#include "levelrecording.h"
#include "levelsource.h"
#include "menuhost.h"
#include "menuscreen.h"
#include "messagepanel.h"
#include "picturewidget.h"
#include "playhost.h"
#include "qttexts.h"
#include "settingskey.h"
#include "statusbar.h"
#include "titlepanel.h"
#include "windowmode.h"
#include "world.h"
#include "worldhost.h"

// The game window: one borderless window covering the screen, holding every
// picture, panel and timer of the game. It hosts the rules engine (drawing,
// messages, the simulation timer, the camera) and owns the menu screen. Its
// levels come from a level source (the levels folder unless it is given
// another), and a mode other than the normal game drives it through
// PlayHost.
class TForm1 : public QWidget, public WorldHost, public MenuHost, public PlayHost {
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

    World world;
    LevelRecording recording;   // every run of a level, from its start

    // --- Fields of the form. ---
    std::array<std::uint8_t, keyslot::count> keybindings = keyslot::defaults;
    std::uint8_t exit_allowed = 0;
    std::uint8_t anim_step = 0;
    std::uint8_t msgframe = 0;
    QString savedgame;   // the saved game last loaded or saved; empty for none
    QString skinpath = QStringLiteral("<none>");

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

    void hideMessage() override;   // hide the message panel and stop its animation

    // --- MenuHost: the menu screen's window side. ---
    Phase phase() const override { return world.phase; }
    void setPhase(Phase phase) override { world.phase = phase; }
    QString programFolder() const override { return D_; }
    std::uint8_t english() const override { return english_; }
    void setEnglish(std::uint8_t flag) override;
    KeyBindings& bindings() override { return keybindings; }
    void startNewGame(bool internalLevels) override;
    void backToGame() override;
    void terminateGame() override;
    void exitProgram() override;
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

    // --- WorldHost. ---
    void drawitem(int col, int row, int x, int y) override;
    void showmessageimage(const std::string& english, const std::string& russian) override;
    void setSimulationTimer(bool enabled) override;
    void placeField(int left, int top) override;
    void setLevelCaption(const std::string& english, const std::string& russian) override;
    void countersChanged() override;
    bool levelFileExists(std::uint32_t n) override;
    const Bitmap* builtinLevel(std::uint32_t n) override;
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) override;

    // Tests put their own built-in level pictures here.
    std::function<const Bitmap*(std::uint32_t)> builtinLevelSource;

    // --- PlayHost: the window as another mode than the normal game drives it. ---
    void driveBy(std::unique_ptr<WindowMode> mode, std::unique_ptr<LevelSource> levels) override;
    World& playWorld() override { return world; }
    const std::array<std::uint8_t, keyslot::count>& playerKeys() const override { return keybindings; }
    void showLevelScreen() override;
    void startLevel(std::uint32_t n, bool recorded) override;
    bool simulationRunning() const override { return Timer1.isActive(); }
    void setSimulationPeriod(int milliseconds) override { Timer1.setInterval(milliseconds); }
    bool messageShown() const override { return MessagePanel->isVisible(); }
    StatusBarView* statusArea() override { return TopPanel; }
    bool englishShown() const override { return english_ == 1; }
    std::string gameFolder() const override { return QFile::encodeName(D_).toStdString(); }

    // The program's exit status: its mode's outcome (0 for the normal game).
    int exitStatus() const { return mode_->exitStatus(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void playKeys(int key, bool shift, bool ctrl, bool alt);
    void pauseKeys(int key);
    void nextLevel();
    void afterDeath();
    void suspendSequence();
    void gameOverSequence();
    void showGameScreen();
    // A level started from its start and recorded, and the look for a won
    // run after every key press and tick.
    void beginLevel(std::uint32_t n);
    void afterWorldStep();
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
    std::unique_ptr<LevelSource> levels_;
    std::unique_ptr<WindowMode> mode_ = std::make_unique<WindowMode>();   // the normal game
};
