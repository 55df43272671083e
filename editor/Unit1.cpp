/*
 * Builds the editor's main window by hand, with Qt widgets at fixed positions: the level view, the
 * tool buttons with their keys and tips, the progress bar, the status label, the level info, the
 * proof line and the menus. The constructor wires mouse callbacks and menu actions to handler
 * methods. FormCreate then chooses English, selects the player tool and applies the texts. Timer1
 * fires once to set the player colour and call fill. The language handlers keep one of the two
 * items marked, and setlanguage rewrites every caption from editortext, so every widget it touches
 * must exist before it first runs.
 */
#include "Unit1.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolButton>

#include "Unit2.h"
#include "assets.h"
#include "bmpcodec.h"
#include "editorfield.h"
#include "editortexts.h"
#include "levelinfo.h"
#include "levelview.h"
#include "pixelart.h"
#include "toolkeys.h"
#include "toolmarker.h"
#include "proofkeeper.h"
#include "gamelauncher.h"
#include "tapewatch.h"

using namespace editorfield;

namespace {

// The interface font: 8 points at 96 dpi, to the nearest pixel.
QFont interfaceFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // 8 points at 96 dpi is 8 × 96 / 72 ≈ 10.7 pixels, rounded to 11. A pixel size keeps that
    // height whatever the screen's dpi.
    font.setPixelSize(11);
    return font;
}

// The tool pictures are pixel art: QIcon would smooth a picture it has to
// enlarge.
QIcon toolIcon(std::uint8_t kind, qreal ratio) { return QIcon(pixelArt(QImage(assets::toolPicture(kind)), ratio)); }

QImage strip()
{
    // Converted to RGB32 whatever format the stored picture has.
    return QImage(QString::fromLatin1(assets::editorStrip)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TForm1::TForm1(QString programFolder, std::unique_ptr<EditorDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), Image1(strip()), D_(std::move(programFolder)), dialogs_(std::move(dialogs))
{
    // A caller may pass no dialogs; the Qt ones are used then, so dialogs_ is never null
    // afterwards.
    if (!dialogs_) dialogs_ = std::make_unique<QtEditorDialogs>();
    setFont(interfaceFont());
    // With no maximize hint among these flags, the fixed-size window offers no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setFixedSize(578, 335);
    setCentralWidget(client);

    // Sized to the whole field in pixels: its cells times the cell size.
    level = new LevelView(client, fieldWidth * cellSize, fieldHeight * cellSize);
    level->move(8, 8);
    level->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { levelMouseDown(b, s, x, y); };
    level->onMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { levelMouseMove(s, x, y); };
    level->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { levelMouseUp(b, s, x, y); };
    // levelinfo is created further down; this only runs on a leave event, after the constructor
    // has finished.
    level->onLeave = [this] {
        pointer_.reset();
        levelinfo->setPointer(std::nullopt);
    };

    buildTools(client);

    Bevel1 = new QFrame(client);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(496, 255, 81, 2);   // the bottom line of the 81 x 9 box at 496, 248

    process = new QProgressBar(client);
    process->setGeometry(496, 268, 78, 29);
    process->setRange(0, 60);
    process->setValue(0);
    process->setTextVisible(true);
    process->setAlignment(Qt::AlignCenter);
    process->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: palette(button); }"
                                          "QProgressBar::chunk { background: navy; }"));
    process->hide();

    statuslabel = new QLabel(client);
    statuslabel->setGeometry(496, 312, 78, 13);
    statuslabel->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    statuslabel->setFont(bold);
    QPalette red = statuslabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    statuslabel->setPalette(red);
    statuslabel->hide();

    // In the free room under the tools; the progress bar covers it during a redraw.
    levelinfo = new LevelInfo(client, Image1);
    levelinfo->setGeometry(496, 257, 82, 40);
    // The progress bar was created before levelinfo, so it would lie under it; raising it lets it
    // cover levelinfo during a redraw.
    process->raise();

    testPlay_ = std::make_unique<TestPlay>(D_);
    // ProofKeeper reports through two callbacks: a verdict goes to showProof, and a proof that
    // cannot be kept becomes a message naming the tape and the reason.
    proofKeeper_ = std::make_unique<ProofKeeper>(
        this, [this](const ProofVerdict& verdict) { showProof(verdict); },
        [this](const std::string& tapeName, const std::string& why) {
            dialogs_->message(this, editortext::cannotKeepProof.pick(english) + QString::fromStdString(tapeName) +
                                        QStringLiteral("': ") + QString::fromStdString(why));
        });
    buildProofLine(client);

    buildMenus();
    // SetFixedSize holds the window to its contents' size hint, so together with the fixed client
    // size the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // form2 learns the language through a callback that reads english, not from a copy of its own.
    form2 = new Tform2(this, interfaceFont(), [this] { return english != 0; });

    // Must come after the menus, the proof line and form2: setlanguage writes captions into all of
    // them.
    FormCreate();
    // The About box says "About" until English is chosen again.
    form2->setWindowTitle(QString::fromLatin1(editortext::aboutFirstCaption));

    // Timer1Timer stops the timer on its first timeout, so it fires only once.
    Timer1.setInterval(100);
    // Tied to this window as context, so the connection ends when the window is destroyed.
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1.start();
}

TForm1::~TForm1() = default;

void TForm1::buildTools(QWidget* client)
{
    toolGroup = new QButtonGroup(this);
    toolGroup->setExclusive(true);
    // Indexed by kind so the loop can store each new button in its named member; a kind with no
    // entry stays null.
    QToolButton** buttons[cell::kindCount] = {};
    buttons[cell::player] = &player;
    buttons[cell::life] = &life;
    buttons[cell::diamond] = &diamond;
    buttons[cell::stone] = &stone;
    buttons[cell::bomb] = &bomb;
    buttons[cell::box] = &box;
    buttons[cell::rwall] = &rwall;
    buttons[cell::fwall] = &fwall;
    buttons[cell::yenemy] = &yenemy;
    buttons[cell::oenemy] = &oenemy;
    buttons[cell::empty] = &empty;
    buttons[cell::ground] = &ground;
    for (const Tool& tool : tools) {
        auto* button = new QToolButton(client);
        button->setGeometry(tool.left, tool.top, 39, 39);
        button->setCheckable(true);
        button->setIcon(toolIcon(tool.kind, button->devicePixelRatioF()));
        button->setIconSize(QSize(30, 30));
        // The button's id in the group is its kind; toolButton and the idToggled handler find it
        // again by that id.
        toolGroup->addButton(button, tool.kind);
        // tool is captured by reference, so the click relies on its entry in tools staying in
        // place.
        connect(button, &QToolButton::clicked, this, [this, &tool] { toolClick(tool); });
        *buttons[tool.kind] = button;
    }
    // Checked before the toggle handler is connected, so the explicit mark below is what marks the
    // player button at first.
    player->setChecked(true);

    toolmarker = new ToolMarker(client);
    toolmarker->mark(player);
    // Marks the tool whose button went down, whether by click or by shortcut; the release of the
    // old button is ignored.
    connect(toolGroup, &QButtonGroup::idToggled, this, [this](int id, bool down) {
        if (down) toolmarker->mark(toolGroup->button(id));
    });
    buildToolKeys();
}

void TForm1::buildToolKeys()
{
    for (int i = 0; i < int(tools.size()); ++i) {
        QToolButton* button = toolButton(tools[std::size_t(i)].kind);
        auto* key = new QAction(this);
        // Tool i's key is toolKey(i), in the order of tools. Triggering it clicks the button, so
        // toolClick runs as it would for a mouse click.
        key->setShortcut(toolKey(i));
        connect(key, &QAction::triggered, button, &QToolButton::click);
        addAction(key);
        button->installEventFilter(new KeyHint(button, toolKey(i), [this] { return english != 0; }));
    }
    // Esc also drops a pick asked for from the menu.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, [this] { cancelshape(); });
    addAction(escape);
}

void TForm1::buildMenus()
{
    N1 = menuBar()->addMenu(QString());
    Newlevel1 = N1->addAction(QString(), this, [this] { Newlevel1Click(); });
    Loadlevel1 = N1->addAction(QString(), this, [this] { Loadlevel1Click(); });
    Savelevel1 = N1->addAction(QString(), this, [this] { Savelevel1Click(); });
    Savelevelas1 = N1->addAction(QString(), this, [this] { Savelevelas1Click(); });
    N1->addSeparator();
    Exit1 = N1->addAction(QString(), this, [this] { Exit1Click(); });
    connect(N1, &QMenu::aboutToShow, this, [this] { N1Click(); });
    Savelevel1->setEnabled(false);

    Language1 = menuBar()->addMenu(QString());
    // Check marks, not radio dots; the handlers keep exactly one set.
    English1 = Language1->addAction(QString(), this, [this] { English1Click(); });
    Russian1 = Language1->addAction(QString(), this, [this] { Russian1Click(); });
    // English starts checked, matching the english = 1 that FormCreate sets.
    for (QAction* item : {English1, Russian1}) item->setCheckable(true);
    English1->setChecked(true);

    buildEditMenu();
    buildTestMenu();

    // About is an action on the menu bar itself, with no pop-up.
    N3 = menuBar()->addAction(QString(), this, [this] { N3Click(); });
    // The pop-ups are windows of their own: the window's font does not reach them.
    for (QMenu* menu : {N1, Language1, Edit1, Test1}) menu->setFont(interfaceFont());
}

void TForm1::buildEditMenu()
{
    Edit1 = menuBar()->addMenu(QString());
    Undo1 = Edit1->addAction(QString(), this, [this] { Undo1Click(); });
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = Edit1->addAction(QString(), this, [this] { Redo1Click(); });
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Edit1->addSeparator();
    // Check marks, not radio dots, as in the Language menu; shapeClick keeps
    // exactly one set.
    shapeGroup = new QActionGroup(this);
    // With no exclusion, clicking the checked item unchecks it; shapeClick then checks it again.
    shapeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    const struct {
        QAction** item;
        Shape shape;
        QKeySequence key;
    } shapes[] = {
        {&Freehand1, Shape::freehand, QKeySequence(Qt::Key_F)},
        {&Line1, Shape::line, QKeySequence(Qt::Key_L)},
        {&Rectangle1, Shape::rectangle, QKeySequence(Qt::Key_R)},
        {&Filledrectangle1, Shape::filledRectangle, QKeySequence(Qt::SHIFT | Qt::Key_R)},
        {&Fill1, Shape::fill, QKeySequence(Qt::Key_B)},
    };
    for (const auto& s : shapes) {
        // Copied into a local so the lambda captures the shape by value; the array does not
        // outlive this method.
        const Shape chosen = s.shape;
        QAction* item = Edit1->addAction(QString(), this, [this, chosen] { shapeClick(chosen); });
        item->setCheckable(true);
        item->setShortcut(s.key);
        shapeGroup->addAction(item);
        *s.item = item;
    }
    Freehand1->setChecked(true);
    Edit1->addSeparator();
    Pickkind1 = Edit1->addAction(QString(), this, [this] { Pickkind1Click(); });
    Pickkind1->setShortcut(QKeySequence(Qt::Key_I));
    Makeroom1 = Edit1->addAction(QString(), this, [this] { Makeroom1Click(); });
    Undo1->setEnabled(false);
    Redo1->setEnabled(false);
    Makeroom1->setEnabled(false);   // the template holds every kind
    // Whether Make room is enabled is worked out again each time the menu opens.
    connect(Edit1, &QMenu::aboutToShow, this, [this] { updateMakeRoom(); });
}

void TForm1::shapeClick(Shape chosen)
{
    // Any shape in progress is dropped before the shape changes.
    cancelshape();
    shape = chosen;
    const QList<QAction*> items = shapeGroup->actions();
    // The group's actions are in the order they were added, so the array above must list the
    // shapes in the order of their Shape values. For example, the action at index 2 is marked when
    // chosen has value 2.
    for (int i = 0; i < int(items.size()); ++i) items[i]->setChecked(i == int(chosen));
}

void TForm1::FormCreate()
{
    // Nonzero means English; the handlers and the callbacks test english != 0.
    english = 1;
    // `modified` is clear: the document starts as the saved template.
    // The player button is down, so its colour is the tool's from the start,
    // not only from the start-up redraw on.
    toolClick(toolOf(cell::player));
    setCaption();
    setlanguage();
}

QToolButton* TForm1::toolButton(cell::Kind kind) const
{
    // The cast holds because buildTools adds nothing but QToolButtons to the group.
    return static_cast<QToolButton*>(toolGroup->button(kind));
}

// exec shows the About box modally and returns once it closes.
void TForm1::N3Click() { form2->exec(); }

void TForm1::Timer1Timer()
{
    // Stopped first, so this first timeout is the only one.
    Timer1.stop();
    toolcolor = cell::colour(cell::player);
    fill();
}

// --- Language ---

// A click on the item that carries the mark changes nothing (Qt's own
// toggle of the mark is undone).
void TForm1::English1Click()
{
    // change is true only when Russian was active, so setlanguage runs only on a real switch. Both
    // marks are reset either way, undoing Qt's toggle of the clicked item.
    const bool change = !english;
    english = 1;
    English1->setChecked(true);
    Russian1->setChecked(false);
    if (change) setlanguage();
}

void TForm1::Russian1Click()
{
    // english is nonzero exactly when English was active, so only a switch from English rebuilds
    // the texts.
    const bool change = english;
    english = 0;
    English1->setChecked(false);
    Russian1->setChecked(true);
    if (change) setlanguage();
}

void TForm1::setlanguage()
{
    namespace tx = editortext;
    const bool en = english != 0;
    qtTexts_.setLanguage(en);
    N1->setTitle(tx::levels.pick(en));
    Language1->setTitle(tx::language.pick(en));
    English1->setText(tx::englishItem.pick(en));
    Russian1->setText(tx::russianItem.pick(en));
    N3->setText(tx::about.pick(en));
    Newlevel1->setText(tx::newLevel.pick(en));
    Loadlevel1->setText(tx::loadLevel.pick(en));
    Savelevel1->setText(tx::saveLevel.pick(en));
    Savelevelas1->setText(tx::saveLevelAs.pick(en));
    Exit1->setText(tx::exit.pick(en));
    SavePictureDialog1 = {tx::saveDialogTitle.pick(en), tx::filter.pick(en)};
    OpenPictureDialog1 = {tx::openDialogTitle.pick(en), tx::filter.pick(en)};
    for (const Tool& tool : tools)
        toolButton(tool.kind)->setToolTip(QString::fromUtf8(en ? tool.hintEnglish : tool.hintRussian));
    statuslabel->setText(tx::modified.pick(en));
    Edit1->setTitle(tx::edit.pick(en));
    Undo1->setText(tx::undo.pick(en));
    Redo1->setText(tx::redo.pick(en));
    Freehand1->setText(tx::freehand.pick(en));
    Line1->setText(tx::line.pick(en));
    Rectangle1->setText(tx::rectangle.pick(en));
    Filledrectangle1->setText(tx::filledRectangle.pick(en));
    Fill1->setText(tx::fillRegion.pick(en));
    Pickkind1->setText(tx::pickKind.pick(en));
    Makeroom1->setText(tx::makeRoom.pick(en));
    levelinfo->setLanguage(en);
    Test1->setTitle(tx::test.pick(en));
    Playthislevel1->setText(tx::playLevel.pick(en));
    Watchtheproof1->setText(tx::watchProof.pick(en));
    Playwithlivesandbombs1->setText(tx::playWithCounts.pick(en));
    updateTestItems();
    prooflabel->setLanguage(en);
    // Also reached from FormCreate, which is why form2 is created before FormCreate is called.
    form2->setlanguage(en);
}
