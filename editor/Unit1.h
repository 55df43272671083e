#pragma once

#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "bitmap.h"
#include "cellgrid.h"
#include "editordialogs.h"
#include "leveldocument.h"
#include "levelcounts.h"
#include "proofline.h"
#include "qttexts.h"
#include "rgb.h"
#include "shapecells.h"
#include "startcounts.h"
#include "tooltable.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QToolButton;
class LevelInfo;
class LevelView;
class Tform2;
class ToolMarker;
class TestPlay;
class ProofKeeper;
struct ProofVerdict;
struct ProofPlace;
class TapeWatch;

// A file dialog's language-dependent settings.
struct PictureDialog {
    QString title;
    QString filter;   // "Description|pattern|..." as the language gives it
};

// The level editor's main window: one level, enlarged, painted with the
// mouse through twelve tools, checked, loaded and saved as a BMP file.
class TForm1 : public QMainWindow {
public:
    // D is the program folder with its final '/'; dialogs answers the file
    // dialogs and message boxes (Qt's own when null).
    explicit TForm1(QString programFolder, std::unique_ptr<EditorDialogs> dialogs = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // --- Elements of the window. ---
    LevelView* level;
    QImage Image1;   // the 48 x 16 strip of 8 x 8 miniature tiles
    QToolButton* player;
    QToolButton* life;
    QToolButton* diamond;
    QToolButton* stone;
    QToolButton* bomb;
    QToolButton* box;
    QToolButton* rwall;
    QToolButton* fwall;
    QToolButton* yenemy;
    QToolButton* oenemy;
    QToolButton* empty;
    QToolButton* ground;
    QButtonGroup* toolGroup;
    QFrame* Bevel1;
    QProgressBar* process;
    QLabel* statuslabel;
    QMenu* N1;
    QAction* Newlevel1;
    QAction* Loadlevel1;
    QAction* Savelevel1;
    QAction* Savelevelas1;
    QAction* Exit1;
    QMenu* Language1;
    QAction* English1;
    QAction* Russian1;
    QMenu* Edit1;
    QAction* Undo1;
    QAction* Redo1;
    QActionGroup* shapeGroup;
    QAction* Freehand1;
    QAction* Line1;
    QAction* Rectangle1;
    QAction* Filledrectangle1;
    QAction* Fill1;
    QAction* Pickkind1;   // takes the kind under the pointer as the tool
    QAction* Makeroom1;   // makes the picture hold all twelve kinds
    QMenu* Test1;
    QAction* Playthislevel1;
    QAction* Watchtheproof1;
    QAction* Playwithlivesandbombs1;
    ProofLine* prooflabel;   // the proof line under the tools
    QAction* N3;
    LevelInfo* levelinfo;     // the cell under the pointer and the level's counts
    ToolMarker* toolmarker;   // the frame around the selected tool
    QTimer Timer1;
    PictureDialog SavePictureDialog1;
    PictureDialog OpenPictureDialog1;
    Tform2* form2;

    // --- Fields of the form. ---
    // The level, its history and whether it is modified; the window draws it.
    LevelDocument document;
    const Bitmap& level_source = document.picture();
    Rgb toolcolor;
    std::uint8_t toolcol = 0;
    std::uint8_t toolrow = 0;
    bool mousepressed = false;
    QString current_level;
    std::uint8_t english = 1;
    Shape shape = Shape::freehand;

    // --- Methods and handlers. ---
    // Copies tile (col, row) of Image1 onto cell (x, y) of the level picture.
    void drawitem(std::uint8_t col, std::uint8_t row, std::uint8_t x, std::uint8_t y);
    void fill();
    void toolClick(const Tool& tool);
    QToolButton* toolButton(cell::Kind kind) const;
    void levelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void levelMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void levelMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void Newlevel1Click();
    void Loadlevel1Click();
    void Savelevel1Click();
    void Savelevelas1Click();
    void Exit1Click();
    void N1Click();
    void N3Click();
    void English1Click();
    void Russian1Click();
    void Timer1Timer();
    void setlanguage();
    void Undo1Click();
    void Redo1Click();
    void shapeClick(Shape chosen);
    // Esc: the line or rectangle being dragged is dropped, nothing painted
    // (and a pick asked for from the menu is dropped).
    void cancelshape();
    // The kind under the pointer becomes the tool; with the pointer off the
    // level, the next press on it picks.
    void Pickkind1Click();
    void Makeroom1Click();
    // "Modified": the level has changes that were not saved.
    bool modified() const { return document.modified(); }
    // The "Test" menu (testmenu.cpp).
    void Test1Click();
    void Playthislevel1Click();
    void Watchtheproof1Click();
    void Playwithlivesandbombs1Click();
    // Judges the kept and the pending proof on the level as it stands, off
    // this thread; the proof line follows when the verdict is in.
    void checkProof();
    // A run won in the game that is not yet kept beside the level file: it
    // is kept at the next save when the keep rule prefers it.
    std::optional<std::string> pendingProof() const;

    QString programFolder() const { return D_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void buildTools(QWidget* client);
    void buildMenus();
    void buildEditMenu();
    void buildToolKeys();
    void beginShape(CellPos at);
    void previewShape(CellPos to);
    void endShape(int X, int Y);
    void pickKind(CellPos at);
    // A paint the picture had no room for: the stroke has ended; the user is told.
    void refused(std::optional<cell::Kind> kind);
    void drawsource(int x, int y);
    void showPreview(const std::vector<CellPos>& cells);
    // Repaints what changed and brings "Modified", the counts and the
    // Edit items up to date.
    void landChanges();
    // The level is new or loaded: drawn whole, nothing to undo.
    void showFreshLevel();
    void updateMakeRoom();
    void setCaption();
    bool saveLevel();
    bool saveLevelAs();
    bool writeLevel(const QString& path);
    bool levelPasses();
    bool mayDropChanges();
    void refusePaint(cell::Kind kind);
    void buildTestMenu();
    void buildProofLine(QWidget* client);
    void showProof(const ProofVerdict& verdict);
    void playLevel(const std::optional<StartCounts>& counts);
    void updateTestItems();
    void gameEnded(const std::string& wonTape, const QString& error, const Bitmap& played);
    void levelSaved(const QString& formerLevel);
    void watchProof();
    // Says why a Test item cannot run now; false when it can.
    bool testRefused(bool watching);
    ProofPlace proofPlace() const;
    std::uint32_t levelNumber() const;
    QString playedFileName() const;

    QString D_;
    std::unique_ptr<EditorDialogs> dialogs_;
    QtTexts qtTexts_;   // Qt's own texts (its dialogs' buttons) in the window's language

    // The stroke or shape under way.
    std::optional<CellPos> shapeStart_;   // line, rectangles: the cell pressed
    CellPos shapeEnd_;
    std::vector<CellPos> preview_;        // cells drawn as the shape's preview
    QRect dirty_;                         // the part of the screen picture changed
    std::optional<CellPos> pointer_;      // the field's cell under the pointer
    bool pickArmed_ = false;              // the next press picks a kind
    std::unique_ptr<TestPlay> testPlay_;
    std::unique_ptr<ProofKeeper> proofKeeper_;
    bool watchWanted_ = false;   // F6 waits for the verdict under way
    std::unique_ptr<TapeWatch> tapeWatch_;
    StartCounts startCounts_ = StartCounts::newGame();   // last asked by "Play with lives and bombs"
    bool noRoomNoticePending_ = false;
};
