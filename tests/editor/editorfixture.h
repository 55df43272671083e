#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"

// What the window asked of its dialogs, and how they answer.
struct DialogLog {
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    QStringList messages;
    QStringList questions;
    QString openAnswer;   // the path chosen, empty for Cancel
    QString saveAnswer;
    EditorDialogs::Answer answer = EditorDialogs::Answer::Cancel;
    std::vector<StartCounts> proposedCounts;   // what the lives-and-bombs question proposed
    std::optional<StartCounts> countsAnswer;   // nothing for Cancel
};

class FakeDialogs : public EditorDialogs {
public:
    explicit FakeDialogs(DialogLog& log) : log_(log) {}
    QString openLevel(QWidget*, const FileDialogRequest& request) override;
    QString saveLevel(QWidget*, const FileDialogRequest& request) override;
    void message(QWidget*, const QString& text) override;
    Answer askSaveChanges(QWidget*, const QString& question, const QString& save, const QString& discard,
                          const QString& cancel) override;
    std::optional<StartCounts> askStartCounts(QWidget*, const StartCounts& proposed, bool english) override;

private:
    DialogLog& log_;
};

// Catches the pages and mail links the About box opens.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A level picture from 40 rows in fixture notation ('@' player, '.' ground,
// '*' diamond, '#' wall, ...), in the given format.
Bitmap levelPicture(const std::vector<std::string>& rows, PixelFormat format = {});
// Equal rows, or the rows that differ.
::testing::AssertionResult sameRows(const std::vector<std::string>& actual, const std::vector<std::string>& expected);
// The new-level template with the given cells changed, as rows.
std::vector<std::string> templateRows();
// Rows with a block of rows written over them, its top-left corner at (x, y).
std::vector<std::string> overlay(std::vector<std::string> rows, int x, int y, const std::vector<std::string>& block);
// Rows with each of the cells set to c.
std::vector<std::string> withCells(std::vector<std::string> rows, const std::vector<CellPos>& cells, char c);

// The real editor window, shown offscreen after its start-up redraw, with
// its program folder in a fresh temporary directory (no "levels" folder
// unless a test makes one) and dialogs answered by the test.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Mouse on the level picture, at pixel (X, Y) of it.
    void press(int X, int Y, Qt::MouseButton button = Qt::LeftButton);
    void move(int X, int Y);
    void release(int X, int Y, Qt::MouseButton button = Qt::LeftButton);
    void click(int X, int Y, Qt::MouseButton button = Qt::LeftButton);
    // Clicks the tool button of that kind.
    void selectTool(cell::Kind kind);
    // Paints one cell (x, y) with a click at its centre.
    void paint(cell::Kind kind, int x, int y);
    // A press at the centre of cell a, one move to the centre of cell b and
    // the release there: the fastest drag the mouse can report.
    void drag(CellPos a, CellPos b);
    // Chooses a shape through its item in the Edit menu.
    void chooseShape(Shape shape);

    // The level in fixture notation ('?' for a colour outside the table),
    // its top-left 60 x 40 cells.
    std::vector<std::string> levelRows() const;
    // The kinds the screen shows, read back from the tiles drawn ('?' for
    // a cell that shows no tile of the strip).
    std::vector<std::string> shownRows() const;

    // Writes a picture into the program folder (or below it) and loads it.
    QString writePicture(const QString& relative, const Bitmap& picture);
    void load(const QString& path);
    bool makeLevelsFolder();
    // A fresh window on program folder `folder`, shown after its start-up redraw.
    void restart(const QString& folder);

    QTemporaryDir dir;
    QString D;
    DialogLog log;
    std::unique_ptr<TForm1> form;
};
