#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>
#include <iostream>

#include "files.h"
#include "formpictures.h"
#include "language.h"
#include "levelsfolder.h"
#include "playbacklabel.h"
#include "skinatlas.h"
#include "vkeys.h"

#include "builtinlevels.h"
#include "timerperiod.h"

TForm1::TForm1(QString programFolder, int width, int height, QString settingsLocation, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      session_(*this, width, height),
      world(session_.world()),
      D_(std::move(programFolder)),
      W_(width),
      H_(height),
      settingsLocation_(std::move(settingsLocation)),
      keeper_([this] { QMetaObject::invokeMethod(this, [this] { reportKeepFailures(); }, Qt::QueuedConnection); })
{
    if (!D_.endsWith(QLatin1Char('/')))
        D_ += QLatin1Char('/');
    session_.setLevels(std::make_unique<LevelsFolder>(D_));
    session_.setBuiltinLevels([this](std::uint32_t n) {
        return builtinLevelSource ? builtinLevelSource(n) : ::builtinLevel(n);
    });
    session_.setKeeper(&keeper_);
    setWindowTitle(QStringLiteral("Tarnholt"));
    setWindowIcon(formpictures::windowIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFont(interfaceFont(11, false));
    setFocusPolicy(Qt::NoFocus);

    nativeskin = formpictures::nativeSkin();
    skin = nativeskin;

    // The elements, from the bottom of the stack to the top.
    paper = new PictureWidget(this, PictureWidget::Stretch);
    paper->setImage(formpictures::paper());
    gamefield = new FieldView(this);
    gamefield->move(0, 392);
    gamefield->hide();
    menus_ = std::make_unique<MenuScreen>(this, *this);
    menus_->setFlagPictures(formpictures::flag(true), formpictures::flag(false));
    TopPanel = new StatusBarView(this, width);
    TopPanel->hide();
    MessagePanel = new MessagePanelView(this);
    titlepanel = new TitlePanelView(this);
    titlepanel->raise();

    for (QTimer* t : {&Timer1, &Timer2, &Timer3}) {
        t->setInterval(timerPeriodMs);
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(&Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });

    // Key preview: every key event passes the window before any widget gets it.
    create();
    if (QWindow* w = windowHandle())
        w->installEventFilter(this);

    FormCreate();
}

TForm1::~TForm1()
{
    keeper_.finish();   // a won run's tape is kept before the program ends
    if (QWindow* w = windowHandle())
        w->removeEventFilter(this);
    showPointer();
}

void TForm1::FormCreate()
{
    // 1.-2.
    hidePointer();
    exit_allowed = 0;
    anim_step = 0;
    // 3. The window covers the screen.
    setGeometry(0, 0, W_, H_);
    paper->setGeometry(0, 0, W_, H_);
    // 4. Title.
    titlepanel->layout(W_, H_);
    // 5.-6. Main menu and sub-menus.
    menus_->layout(W_, H_);
    // 7. Message panel, centred.
    MessagePanel->move((W_ - 426) / 2, (H_ - 36) / 2);
    // 8. Settings: a first start (no settings key yet) plays the whole title.
    registry = std::make_unique<SettingsKey>(settingsLocation_);
    session_.beginTitle(registry->openAtStartup());
    const GameSettings stored = registry->read();
    keybindings = stored.keybindings;
    setEnglish(stored.english);
    skinpath = stored.skinpath;
    skin = startupSkin(skinpath, nativeskin);
    if (const std::optional<QString> refused = registry->refusal()) {
        // Said once, over the window when it shows; the file stays as it is.
        const TextPair said = msgSettingsNotUsed(registry->storeFile().toStdString(), refused->toStdString());
        QTimer::singleShot(0, this, [this, said] { reportError(QString::fromStdString(said.in(english_))); });
    }
    // 9. Status bar.
    TopPanel->resize(W_, 30);
    TopPanel->topimage->resize(TopPanel->width(), 30);
    drawtoppanel();
    // 10. Key names.
    for (int i = 0; i < keyslot::count; ++i)
        menus_->set_hotkey(std::uint8_t(80 + i), keybindings[std::size_t(i)], 1);
    // 11. Language.
    setlanguage(english_);
    // 12. Folders next to the program; a failure is ignored.
    for (const char* name : {"save", "levels", "skins"}) {
        const QString path = D_ + QLatin1String(name);
        if (!files::folderExists(path))
            files::createFolder(path);
    }
    // 13. File lists.
    menus_->pointFileLists();
    // 14. "New game" is highlighted from the menu screen's creation on.
    // 15. The message background, drawn once.
    Timer2Timer();
    // 16. The title sequence starts.
    Timer3.start();
}

// ---------------------------------------------------------------- keys

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != windowHandle())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The key belongs to the element focused when it was pressed, even when
    // the handler moves the focus (the save key focuses the name field, which
    // must not receive that key as text).
    const QPointer<QWidget> target = QApplication::focusWidget();
    const VKeyPress k = virtualKeyPress(*key);
    FormKeyDown(k.code, k.shift, k.ctrl, k.alt);
    if (QApplication::focusWidget() == target.data())
        return false;   // delivered as usual: the handler never consumes a key
    if (target)
        QApplication::sendEvent(target.data(), key);
    return true;
}

void TForm1::FormKeyDown(int key, bool shift, bool ctrl, bool alt)
{
    // The mid-end takes every key but the menus' own.
    if (!session_.keyDown(key, shift, ctrl, alt, keybindings))
        menus_->keyDown(std::uint16_t(key), shift, ctrl, alt);
}

// ---------------------------------------------------------------- commands

void TForm1::showGameScreen()
{
    paper->hide();
    hidePointer();
    TopPanel->show();
    gamefield->show();
}

void TForm1::showLevelAtOnce()
{
    titlepanel->hide();
    Timer3.stop();
    anim_step = 0;
    menus_->panel(MenuPanel::mainbevel)->hide();
    showGameScreen();
}

void TForm1::showSuspendedMenu()
{
    TopPanel->hide();
    gamefield->hide();
    paper->show();
    showPointer();
    menus_->setSuspendedLook();
    menus_->ShowMenu(MenuPanel::mainbevel, true, 1, 10);
}

void TForm1::openLoadPanel(bool reread)
{
    menus_->ShowMenu(MenuPanel::loadbevel, true, 20, 1);
    if (reread)
        menus_->rereadLoadList();
}

void TForm1::openSavePanel(bool reread)
{
    menus_->ShowMenu(MenuPanel::savebevel, true, 30, 1);
    if (reread)
        menus_->rereadSaveList();
}

void TForm1::showNoGameMenu()
{
    TopPanel->hide();
    menus_->setNoGameLook();
    gamefield->hide();
    paper->show();
    showPointer();
    menus_->ShowMenu(MenuPanel::mainbevel, true, 1, 10);
}

void TForm1::closeTitle()
{
    titlepanel->hide();
    Timer3.stop();
    anim_step = 0;
    menus_->panel(MenuPanel::mainbevel)->show();
    showPointer();
}

void TForm1::reloadSavedGame(const std::string& path)
{
    loadsavegame(QFile::decodeName(path.c_str()), 1);
}

void TForm1::showPlayback(int speed)
{
    if (!playback_)
        playback_ = new PlaybackLabel(TopPanel, english_ == 1);
    playback_->setSpeed(speed);
}

void TForm1::endSkinPreview()
{
    Timer3.stop();
    anim_step = 0;
}

void TForm1::applySkin(const QImage& atlas, const QString& path)
{
    skin = atlas;
    skinpath = path;
    drawtoppanel();
}

void TForm1::setPreviewTimer(bool enabled)
{
    if (enabled)
        Timer3.start();
    else
        Timer3.stop();
}

// The general error report: a message box over the window that does not
// hold up the timers.
void TForm1::reportError(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::exitProgram()
{
    exit_allowed = 1;
    close();
}

void TForm1::hideMessagePanel()
{
    MessagePanel->hide();
    Timer2.stop();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (exit_allowed == 0) {
        event->ignore();   // only the program's own exit may close the window
        return;
    }
    FormClose();
    showPointer();
    event->accept();
}

// Writes the settings back, once; the program ends whether or not that works.
// A file refused at the start is left alone (that was said then).
void TForm1::FormClose()
{
    if (!registry)
        return;
    if (!registry->refusal() && !registry->writeAtClose({keybindings, english_, skinpath})) {
        std::cerr << "Tarnholt: the settings could not be saved to "
                  << QFile::encodeName(registry->storeFile()).toStdString() << '\n';
        const TextPair said =
            msgSettingsNotSaved(registry->storeFile().toStdString(), registry->writeError().toStdString());
        // A window of its own: the program ends only once it is closed too.
        auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), QString::fromStdString(said.in(english_)),
                                    QMessageBox::Ok);
        box->setObjectName(QStringLiteral("settingsNotSaved"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    }
    registry.reset();
}

void TForm1::showPointer()
{
    if (pointerShown_)
        return;
    pointerShown_ = true;
    QGuiApplication::restoreOverrideCursor();
}

void TForm1::hidePointer()
{
    if (!pointerShown_)
        return;
    pointerShown_ = false;
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

// ---------------------------------------------------------------- timers

void TForm1::Timer1Timer()
{
    session_.period();
}

void TForm1::Timer2Timer()
{
    MessagePanel->drawFrame(skin, msgframe);
    msgframe = std::uint8_t(msgframe + 1 == 6 ? 0 : msgframe + 1);
}

void TForm1::Timer3Timer()
{
    if (session_.inTitle()) {
        const int s = anim_step;
        if (s == 10)
            titlepanel->titlename->show();
        if (s == 20)
            titlepanel->titlepresents->show();
        if (s >= 40 && s <= 60) {
            PictureWidget* name = titlepanel->titlename;
            PictureWidget* presents = titlepanel->titlepresents;
            if (name->height() > 3)
                name->resize(name->width(), name->height() - 4);
            if (presents->height() > 1)
                presents->resize(presents->width(), presents->height() - 2);
        }
        if (s == 70)
            session_.endTitle();
    } else {
        // Outside the title Timer3 moves the skin preview through its 12 frames.
        if (anim_step >= 12)
            anim_step = 0;
        menus_->skinPreviewStep(anim_step);
    }
    ++anim_step;
}

// ---------------------------------------------------------------- screen

void TForm1::drawtoppanel()
{
    TopPanel->drawtoppanel(skin);
    MessagePanel->applyPalette(skinatlas::palette(skin));
}

void TForm1::setlanguage(int flag)
{
    menus_->setlanguage(std::uint8_t(flag));   // ends with setLevelLabelLanguage
}

void TForm1::setEnglish(std::uint8_t flag)
{
    english_ = flag;
    session_.setEnglish(flag == 1);
    qtTexts_.setLanguage(flag == 1);
}

void TForm1::setLevelLabelLanguage(std::uint8_t flag)
{
    TopPanel->levellabel->setText(QString::fromStdString(session_.levelCaption(flag == 1)));
}

// ---------------------------------------------------------------- the mid-end's view

void TForm1::drawCell(int col, int row, int x, int y)
{
    gamefield->drawitem(skin, col, row, x, y);
}

void TForm1::showmessageimage(const std::string& en, const std::string& ru)
{
    session_.announce({en, ru});
}

void TForm1::showmessageimage(const QString& en, const QString& ru)
{
    session_.announce({en.toStdString(), ru.toStdString()});
}

void TForm1::hideMessage()
{
    session_.hideMessage();
}

void TForm1::showMessagePanel(const std::string& text)
{
    MessagePanel->setMessage(QString::fromStdString(text));
    msgframe = 0;
    Timer2.start();
    MessagePanel->show();
    MessagePanel->raise();
}

void TForm1::runTimer(bool running)
{
    if (running)
        Timer1.start();   // (re)starts the full period
    else
        Timer1.stop();
}

void TForm1::setSimulationTimer(bool enabled)
{
    // As the rules engine sets it.
    static_cast<WorldHost&>(session_).setSimulationTimer(enabled);
}

void TForm1::placeField(int left, int top)
{
    gamefield->move(left, top);
}

void TForm1::showLevelCaption(const std::string& text)
{
    TopPanel->levellabel->setText(QString::fromStdString(text));
}

void TForm1::showStatus(const StatusValues& v)
{
    TopPanel->PlayerLabel->setText(QString::number(v.lives));
    TopPanel->BombLabel->setText(QString::number(v.bombs));
    TopPanel->DiamondLabel->setText(QString::number(v.diamonds));
    TopPanel->YellowLabel->setText(QString::number(v.yellow));
    TopPanel->OliveLabel->setText(QString::number(v.olive));
}

bool TForm1::levelFileExists(std::uint32_t n)
{
    return static_cast<WorldHost&>(session_).levelFileExists(n);
}

std::optional<Bitmap> TForm1::loadLevelFile(std::uint32_t n)
{
    return static_cast<WorldHost&>(session_).loadLevelFile(n);
}

// ---------------------------------------------------------------- keeping won runs

void TForm1::finishKeeping()
{
    keeper_.finish();
    reportKeepFailures();
}

void TForm1::reportKeepFailures()
{
    for (const WinKeeper::Failure& failure : keeper_.takeFailures())
        reportError(QString::fromStdString(english_ == 1 ? failure.english : failure.russian));
}
