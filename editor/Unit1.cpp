#include "Unit1.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "Unit2.h"
#include "assets.h"
#include "bmpcodec.h"
#include "editortexts.h"
#include "files.h"
#include "levelcheck.h"
#include "levelfiles.h"
#include "levelview.h"

namespace {

constexpr int fieldWidth = 60;
constexpr int fieldHeight = 40;
constexpr int cellSize = 8;
// The mouse reaches the cells inside the outer ring only.
constexpr int firstX = 8, lastX = 471, firstY = 8, lastY = 311;

// The interface font: 8 points at 96 dpi, to the nearest pixel.
QFont interfaceFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

QImage strip()
{
    return QImage(QString::fromLatin1(assets::editorStrip)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TForm1::TForm1(QString programFolder, std::unique_ptr<EditorDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), Image1(strip()), D_(std::move(programFolder)), dialogs_(std::move(dialogs))
{
    if (!dialogs_) dialogs_ = std::make_unique<QtEditorDialogs>();
    setFont(interfaceFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setFixedSize(578, 335);
    setCentralWidget(client);

    level = new LevelView(client, fieldWidth * cellSize, fieldHeight * cellSize);
    level->move(8, 8);
    level->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { levelMouseDown(b, s, x, y); };
    level->onMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { levelMouseMove(s, x, y); };
    level->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { levelMouseUp(b, s, x, y); };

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

    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    form2 = new Tform2(this, [this] { return english != 0; });
    form2->setFont(interfaceFont());

    level_source = newLevelBitmap();
    FormCreate();
    // The About box says "About" until English is chosen again.
    form2->setWindowTitle(QString::fromLatin1(editortext::aboutFirstCaption));

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1.start();
}

TForm1::~TForm1() = default;

void TForm1::buildTools(QWidget* client)
{
    toolGroup = new QButtonGroup(this);
    toolGroup->setExclusive(true);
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
        button->setIcon(QIcon(QPixmap(assets::toolPicture(tool.kind))));
        button->setIconSize(QSize(30, 30));
        toolGroup->addButton(button, tool.kind);
        connect(button, &QToolButton::clicked, this, [this, &tool] { toolClick(tool); });
        *buttons[tool.kind] = button;
    }
    player->setChecked(true);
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
    languageGroup = new QActionGroup(this);
    languageGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    English1 = Language1->addAction(QString(), this, [this] { English1Click(); });
    Russian1 = Language1->addAction(QString(), this, [this] { Russian1Click(); });
    for (QAction* item : {English1, Russian1}) {
        item->setCheckable(true);
        languageGroup->addAction(item);
    }
    English1->setChecked(true);

    N3 = menuBar()->addAction(QString(), this, [this] { N3Click(); });
}

void TForm1::FormCreate()
{
    english = 1;
    modified = false;
    toolClick(toolOf(cell::player));
    setCaption();
    setlanguage();
}

QToolButton* TForm1::toolButton(cell::Kind kind) const
{
    return static_cast<QToolButton*>(toolGroup->button(kind));
}

// --- Drawing ---

void TForm1::drawTile(std::uint8_t col, std::uint8_t row, int x, int y)
{
    QImage& canvas = level->canvas();
    const int bytes = cellSize * 4;
    for (int line = 0; line < cellSize; ++line) {
        const uchar* from = Image1.constScanLine(row * cellSize + line) + col * bytes;
        std::memcpy(canvas.scanLine(y * cellSize + line) + x * bytes, from, std::size_t(bytes));
    }
}

void TForm1::drawitem(std::uint8_t col, std::uint8_t row, std::uint8_t x, std::uint8_t y)
{
    drawTile(col, row, x, y);
    level->update(x * cellSize, y * cellSize, cellSize, cellSize);
}

void TForm1::fill()
{
    // A pixel outside a smaller picture is no colour of the table.
    const Rgb outside{1, 2, 3};
    process->show();
    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) {
            const Tile tile = tileOfColour(level_source.contains(x, y) ? level_source.pixel(x, y) : outside);
            drawTile(tile.col, tile.row, x, y);
        }
        process->setValue(x);
    }
    process->setValue(0);
    process->hide();
    level->update();
}

// --- Tools and painting ---

void TForm1::toolClick(const Tool& tool)
{
    toolcolor = tool.colour();
    toolcol = tool.col;
    toolrow = tool.row;
}

void TForm1::levelMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    mousepressed = true;
    paintCell(X, Y);
}

void TForm1::levelMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    if (mousepressed) paintCell(X, Y);
}

void TForm1::levelMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { mousepressed = false; }

void TForm1::paintCell(int X, int Y)
{
    if (X < firstX || X > lastX || Y < firstY || Y > lastY) return;
    const int x = X / cellSize, y = Y / cellSize;
    // Cells beyond the edge of a smaller picture cannot be painted: the
    // picture keeps its size.
    if (!level_source.contains(x, y)) return;
    const PixelFormat& format = level_source.format();
    const Rgb lime = cell::colour(cell::player);
    if (toolcolor == lime) {
        // One player at most: the cell it leaves becomes ground.
        const Tool& groundTool = toolOf(cell::ground);
        const Rgb groundColour = storedColour(format, groundTool.colour());
        const int width = std::min(fieldWidth, level_source.width());
        const int height = std::min(fieldHeight, level_source.height());
        for (int cx = 0; cx < width; ++cx)
            for (int cy = 0; cy < height; ++cy)
                if (level_source.pixel(cx, cy) == lime) {
                    level_source.setPixel(cx, cy, groundColour);
                    drawitem(groundTool.col, groundTool.row, std::uint8_t(cx), std::uint8_t(cy));
                }
    }
    drawitem(toolcol, toolrow, std::uint8_t(x), std::uint8_t(y));
    // The picture holds what its own format can store of the colour.
    level_source.setPixel(x, y, storedColour(format, toolcolor));
    setModified(true);
}

void TForm1::setModified(bool flag)
{
    modified = flag;
    statuslabel->setVisible(flag);
}

// --- Commands ---

void TForm1::setCaption()
{
    const QString caption = QString::fromLatin1(editortext::caption);
    setWindowTitle(current_level.isEmpty() ? caption : caption + QStringLiteral(" - [") + current_level + QLatin1Char(']'));
}

void TForm1::Newlevel1Click()
{
    if (!mayDropChanges()) return;
    current_level.clear();
    setCaption();
    // The picture keeps its size and pixel format; the template covers its
    // top-left 60 x 40 pixels.
    const PixelFormat& format = level_source.format();
    const Rgb wall = storedColour(format, cell::colour(cell::rwall));
    const Rgb groundColour = storedColour(format, cell::colour(cell::ground));
    for (int x = 0; x < fieldWidth; ++x)
        for (int y = 0; y < fieldHeight; ++y) {
            if (!level_source.contains(x, y)) continue;
            const bool ring = x == 0 || y == 0 || x == fieldWidth - 1 || y == fieldHeight - 1;
            level_source.setPixel(x, y, ring ? wall : groundColour);
        }
    fill();
    setModified(false);
}

void TForm1::Loadlevel1Click()
{
    if (!mayDropChanges()) return;
    const QString path = dialogs_->openLevel(
        this, {OpenPictureDialog1.title, levelfiles::dialogFilter(OpenPictureDialog1.filter),
               levelfiles::startingFolder(D_), QString()});
    if (path.isEmpty()) return;
    std::optional<Bitmap> picture = levelfiles::load(path);
    if (!picture) {
        dialogs_->message(this, editortext::cannotLoad.pick(english));
        return;
    }
    level_source = std::move(*picture);
    fill();
    current_level = path;
    setCaption();
    setModified(false);
}

bool TForm1::levelPasses()
{
    const LevelCheck check = checkLevel(level_source);
    if (!check.passed()) dialogs_->message(this, checkErrorText(check, english));
    return check.passed();
}

bool TForm1::writeLevel(const QString& path)
{
    if (levelfiles::save(level_source, path)) return true;
    dialogs_->message(this, editortext::cannotSave.pick(english) + path + QLatin1Char('\''));
    return false;
}

bool TForm1::saveLevel()
{
    if (!levelPasses() || !writeLevel(current_level)) return false;
    setModified(false);
    return true;
}

bool TForm1::saveLevelAs()
{
    if (!levelPasses()) return false;
    // The dialog starts in the levels folder every time, with the first free name.
    const QString folder = levelfiles::startingFolder(D_);
    const QString name = QStringLiteral("level%1").arg(levelfiles::proposedNumber(folder));
    QString path = dialogs_->saveLevel(
        this, {SavePictureDialog1.title, levelfiles::dialogFilter(SavePictureDialog1.filter), folder, name});
    if (path.isEmpty()) return false;
    path = levelfiles::withDefaultExtension(path);
    if (!writeLevel(path)) return false;
    current_level = path;
    setCaption();
    setModified(false);
    return true;
}

void TForm1::Savelevel1Click() { saveLevel(); }

void TForm1::Savelevelas1Click() { saveLevelAs(); }

// Unsaved changes are never dropped without a word: the user saves them,
// lets them go, or keeps working.
bool TForm1::mayDropChanges()
{
    if (!modified) return true;
    namespace tx = editortext;
    switch (dialogs_->askSaveChanges(this, tx::saveChanges.pick(english), tx::answerSave.pick(english),
                                     tx::answerDiscard.pick(english), tx::answerCancel.pick(english))) {
    case EditorDialogs::Answer::Save:
        return current_level.isEmpty() ? saveLevelAs() : saveLevel();
    case EditorDialogs::Answer::Discard:
        return true;
    case EditorDialogs::Answer::Cancel:
        break;
    }
    return false;
}

void TForm1::Exit1Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event)
{
    if (mayDropChanges())
        event->accept();
    else
        event->ignore();
}

void TForm1::N1Click() { Savelevel1->setEnabled(files::fileExists(current_level)); }

void TForm1::N3Click() { form2->exec(); }

void TForm1::Timer1Timer()
{
    Timer1.stop();
    toolcolor = cell::colour(cell::player);
    fill();
}

// --- Language ---

void TForm1::English1Click()
{
    if (english) return;
    english = 1;
    English1->setChecked(true);
    Russian1->setChecked(false);
    setlanguage();
}

void TForm1::Russian1Click()
{
    if (!english) return;
    english = 0;
    English1->setChecked(false);
    Russian1->setChecked(true);
    setlanguage();
}

void TForm1::setlanguage()
{
    namespace tx = editortext;
    const bool en = english != 0;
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
    form2->setlanguage(en);
}
