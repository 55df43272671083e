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
#include "levelcounts.h"
#include "proofline.h"
#include "proofverdict.h"
#include "rgb.h"
#include "shapecells.h"
#include "startcounts.h"
#include "tooltable.h"
#include "undohistory.h"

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
class ProofChecker;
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
    Bitmap level_source;
    Rgb toolcolor;
    std::uint8_t toolcol = 0;
    std::uint8_t toolrow = 0;
    bool mousepressed = false;
    bool modified = false;
    QString current_level;
    std::uint8_t english = 1;
    Shape shape = Shape::freehand;
    UndoHistory history;
    LevelCounts counts;   // what the level holds, kept up to date cell by cell
    // A run won in the game that is not yet kept beside the level file: it
    // is kept at the next save.
    std::optional<std::string> pendingproof;
    ProofVerdict proof;   // what the proof line shows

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
    // Esc: the line or rectangle being dragged is dropped, nothing painted.
    void cancelshape();
    // Writes colour c (as the picture's format stores it) into cell (x, y)
    // of the level and onto the screen, and records it for undo. Every
    // change of a cell goes through here.
    void putcell(int x, int y, Rgb c);
    // Whether the selected tool may paint cell (x, y): the picture can store
    // its colour (and ground, where it moves the player). If not, the stroke
    // ends and the user is told.
    bool toolFits(int x, int y);
    // The "Test" menu (testmenu.cpp).
    void Test1Click();
    void Playthislevel1Click();
    void Watchtheproof1Click();
    void Playwithlivesandbombs1Click();
    // Judges the kept and the pending proof on the level as it stands, off
    // this thread; the proof line follows when the verdict is in.
    void checkProof();

    QString programFolder() const { return D_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void buildTools(QWidget* client);
    void buildMenus();
    void buildEditMenu();
    void buildToolKeys();
    void paintCell(CellPos c);
    void strokeTo(int X, int Y);
    void beginShape(int X, int Y);
    void previewShape(int X, int Y);
    void endShape(int X, int Y);
    void fillRegion(int X, int Y);
    void drawsource(int x, int y);
    void showPreview(const std::vector<CellPos>& cells);
    void applyStep(const std::vector<CellChange>& step, bool back);
    // Repaints what changed and brings "Modified", the counts and the
    // undo items up to date.
    void landChanges();
    void freshHistory();
    void setModified(bool flag);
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
    void levelSaved();
    bool keepProof(const std::string& tape);
    bool outdoes(const std::optional<std::string>& kept, const std::string& fresh) const;
    std::optional<std::string> keptProof() const;
    std::uint32_t levelNumber() const;
    QString playedFileName() const;

    QString D_;
    std::unique_ptr<EditorDialogs> dialogs_;

    // The stroke or shape under way.
    std::optional<CellPos> lastCell_;     // freehand: the last position inside the bounds
    std::optional<CellPos> shapeStart_;   // line, rectangles: the cell pressed
    CellPos shapeEnd_;
    std::vector<CellPos> preview_;        // cells drawn as the shape's preview
    QRect dirty_;                         // the part of the screen picture changed
    std::unique_ptr<TestPlay> testPlay_;
    std::unique_ptr<ProofChecker> proofChecker_;
    std::unique_ptr<TapeWatch> tapeWatch_;
    StartCounts startCounts_ = StartCounts::newGame();   // last asked by "Play with lives and bombs"
    bool noRoomNoticePending_ = false;
};
