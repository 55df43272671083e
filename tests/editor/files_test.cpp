// The level check, Load level, Save level and Save level as, through the
// real window with its dialogs answered by the test.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "bmpcodec.h"
#include "editorfixture.h"
#include "filelimits.h"
#include "files.h"

namespace {

using Rows = std::vector<std::string>;

// x picks the column and y the row. The rows are taken by value, so the caller's copy is
// unchanged.
Rows withCell(Rows rows, int x, int y, char c)
{
    rows[std::size_t(y)][std::size_t(x)] = c;
    return rows;
}

// The read goes through files::readFile with the picture size limit. A failed read becomes an
// empty array, so it shows up as a size or content mismatch rather than a crash.
QByteArray fileContent(const QString& path) { return files::readFile(path, filelimits::picture).value_or(QByteArray()); }

std::uint32_t le32(const QByteArray& b, int at)
{
    // Little-endian: the first byte is the lowest. Each byte passes through uint8_t first so
    // values of 0x80 and above are not sign-extended. For example, the bytes 76 05 00 00 give
    // 0x576 = 1398.
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
// The bit count sits at offset 28 of a BMP file: the 14-byte file header plus 14 bytes into the
// info header.
int bitsPerPixel(const QByteArray& b) { return std::uint8_t(b[28]) | std::uint8_t(b[29]) << 8; }

Bitmap readPicture(const QString& path)
{
    BmpResult r = readBmpFile(path.toStdString());
    EXPECT_TRUE(r.bitmap) << path.toStdString() << ": " << r.error;
    // On a failed read the expectation is recorded and an empty Bitmap is returned, so the
    // caller's later size checks fail too.
    return r.bitmap ? *r.bitmap : Bitmap();
}

const QString caption = QStringLiteral("Level editor 2.0");
// With a file, the path follows the caption in brackets, as in "Level editor 2.0 -
// [/tmp/x/a.bmp]".
QString captionOf(const QString& path) { return caption + QStringLiteral(" - [") + path + QStringLiteral("]"); }

}  // namespace

class EditorFiles : public EditorFixture {
protected:
    // A level that passes the check: the template with a player and a diamond.
    void paintPassingLevel()
    {
        paint(cell::player, 2, 2);
        paint(cell::diamond, 57, 37);
    }
    // These rows must stay in step with what paintPassingLevel paints: '@' at (2, 2) and '*' at
    // (57, 37), both inside the wall border.
    Rows passingRows() const { return withCell(withCell(templateRows(), 2, 2, '@'), 57, 37, '*'); }

    void saveAs(const QString& path)
    {
        // An empty path plays Cancel in the save dialog.
        log.saveAnswer = path;
        form->Savelevelas1Click();
    }
};

TEST_F(EditorFiles, TheLevelCheckRefusesWithTheTextOfTheLanguage)
{
    const QString en1 = QStringLiteral("Errors on the game field has been detected: \r\n");
    const QString en4 = QStringLiteral("The level will not be saved");
    const QString enP = QStringLiteral("there is no player on the game field");
    const QString enT = QStringLiteral("there are no diamonds and enemies on the game field");
    const QString ru1 = QStringLiteral("На игровом поле найдены следующие ошибки: \r\n");
    const QString ru4 = QStringLiteral("Уровень не будет сохранен");
    const QString ruP = QStringLiteral("на игровом поле нет игрока");
    const QString ruT = QStringLiteral("на игровом поле нет ни одного алмаза и ни одного врага");
    struct Case {
        const char* name;
        std::vector<std::pair<cell::Kind, int>> paints;   // kind, column on row 5
        bool english;
        QString text;
    };
    // Each message is built from: the header; a space and the player problem or nothing; " \r\n";
    // a space and the target problem or nothing; " \r\n"; the closing line. A passing item leaves
    // its blank in place, as "  \r\n" in "player only". Bombs, stones, walls, boxes, lives and
    // empty cells count as no target.
    const Case cases[] = {
        {"nothing", {}, true, en1 + " " + enP + " \r\n " + enT + " \r\n" + en4},
        {"player only", {{cell::player, 3}}, true, en1 + "  \r\n " + enT + " \r\n" + en4},
        {"targets only", {{cell::yenemy, 3}, {cell::oenemy, 4}}, true, en1 + " " + enP + " \r\n  \r\n" + en4},
        {"player among bombs, stones and walls", {{cell::player, 3}, {cell::bomb, 4}, {cell::stone, 5},
            {cell::fwall, 6}, {cell::rwall, 7}, {cell::box, 8}, {cell::life, 9}, {cell::empty, 10}}, true,
            en1 + "  \r\n " + enT + " \r\n" + en4},
        {"nothing, Russian", {}, false, ru1 + " " + ruP + " \r\n " + ruT + " \r\n" + ru4},
        {"player only, Russian", {{cell::player, 3}}, false, ru1 + "  \r\n " + ruT + " \r\n" + ru4},
        {"targets only, Russian", {{cell::diamond, 3}}, false, ru1 + " " + ruP + " \r\n  \r\n" + ru4},
    };
    // writePicture needs the levels folder to exist before it can write levels/level1.bmp.
    makeLevelsFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log = DialogLog();
        // Discard lets each load go ahead over the level left modified by the previous case.
        log.answer = EditorDialogs::Answer::Discard;
        // Loaded, Save level writes to the file; it is gone, so any write would show.
        const QString level1 = writePicture(QStringLiteral("levels/level1.bmp"), levelPicture(templateRows()));
        load(level1);
        ASSERT_EQ(form->current_level, level1);
        QFile::remove(level1);
        c.english ? form->English1Click() : form->Russian1Click();
        // The second value is the column on row 5.
        for (auto [kind, x] : c.paints) paint(kind, x, 5);
        saveAs(level1);
        // Save level as and Save level each run the check and each show the message once, which is
        // why two equal messages are expected.
        form->Savelevel1Click();
        EXPECT_EQ(log.messages, QStringList({c.text, c.text}));
        EXPECT_TRUE(log.saveRequests.empty()) << "no dialog after a failed check";
        EXPECT_FALSE(QFile::exists(D + QStringLiteral("levels/level1.bmp")));
        // The "nothing" cases paint nothing, so after the load the level stays unmodified.
        EXPECT_TRUE(form->modified() || c.paints.empty());
    }
}

TEST_F(EditorFiles, AnyTargetCountsAlsoOnTheOuterRing)
{
    // The diamond replaces a wall on the outer ring at (0, 20) and still counts as a target.
    Rows rows = withCell(withCell(templateRows(), 0, 20, '*'), 5, 5, '@');
    rows = withCell(rows, 6, 5, '@');   // several players count as present
    load(writePicture(QStringLiteral("ring.bmp"), levelPicture(rows)));
    // With no levels folder, the copy goes straight into the program folder.
    saveAs(D + QStringLiteral("ring2.bmp"));
    EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(D + QStringLiteral("ring2.bmp")));
}

// The new level saved without a load: the 4-bit file with the standard
// palette, 1398 bytes, equal byte for byte apart from the resolution fields.
TEST_F(EditorFiles, ANewLevelIsSavedAsThe1398ByteFourBitFile)
{
    paintPassingLevel();
    makeLevelsFolder();
    saveAs(D + QStringLiteral("levels/level1.bmp"));
    const QByteArray file = fileContent(D + QStringLiteral("levels/level1.bmp"));
    ASSERT_EQ(file.size(), 1398);

    QByteArray expected(1398, '\0');
    auto put = [&](int at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) expected[at + i] = char((value >> (8 * i)) & 0xff);
    };
    expected[0] = 'B';
    expected[1] = 'M';
    // The file size of 1398 bytes is 118 header bytes plus 1280 pixel bytes.
    put(2, 1398, 4);
    // Pixel data starts at 118 = 14-byte file header + 40-byte info header + 16 palette entries of
    // 4 bytes each.
    put(10, 118, 4);
    put(14, 40, 4);
    put(18, 60, 4);
    // A positive height means the rows are stored bottom-up.
    put(22, 40, 4);
    put(26, 1, 2);
    put(28, 4, 2);
    // The image size of 1280 bytes is 40 rows of 32 bytes: 60 pixels at 4 bits take 30 bytes,
    // padded to a multiple of 4.
    put(34, 1280, 4);
    put(46, 16, 4);
    const int palette[16][3] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                                {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i) {
        // Palette entries are stored blue, green, red, with the fourth byte left zero.
        expected[54 + 4 * i] = char(palette[i][2]);
        expected[55 + 4 * i] = char(palette[i][1]);
        expected[56 + 4 * i] = char(palette[i][0]);
    }
    const Rows rows = passingRows();
    const std::map<char, int> index = {{'#', 9}, {'.', 1}, {'@', 10}, {'*', 12}};
    for (int y = 0; y < 40; ++y) {
        // Level row y is stored at file row 39 - y. For example, row 0 starts at 118 + 39 * 32 =
        // 1366.
        const int line = 118 + (39 - y) * 32;   // bottom row first
        for (int x = 0; x < 60; x += 2)
            expected[line + x / 2] = char(index.at(rows[y][x]) << 4 | index.at(rows[y][x + 1]));
    }
    QByteArray withoutResolution = file;
    // Bytes 38 to 45 hold the horizontal and vertical resolution, which the test does not pin
    // down, so they are zeroed before comparing.
    withoutResolution.replace(38, 8, QByteArray(8, '\0'));
    // Comparing hex strings makes a failure print readable bytes.
    EXPECT_EQ(withoutResolution.toHex().toStdString(), expected.toHex().toStdString());
}

// Each pixel format comes back in its own form; an RLE picture is written
// uncompressed at its depth.
TEST_F(EditorFiles, SaveAndLoadKeepThePixelFormat)
{
    struct Case {
        const char* fixture;
        int bits;
        std::uint32_t compression;
    };
    const Case cases[] = {
        {"level-4bit-magick.bmp", 4, 0}, {"level-rle8-magick.bmp", 8, 0}, {"level-555-magick.bmp", 16, 3},
        {"level-565-magick.bmp", 16, 3}, {"level-24bit-magick.bmp", 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString source = QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(c.fixture);
        load(source);
        ASSERT_TRUE(log.messages.isEmpty());
        ASSERT_EQ(form->current_level, source);
        const Rows loaded = levelRows();
        // No '?' on row 20 means every colour of the fixture mapped to a known kind.
        EXPECT_EQ(std::count(loaded[20].begin(), loaded[20].end(), '?'), 0);
        paint(cell::life, 30, 20);
        const QString copy = D + QStringLiteral("copy.bmp");
        saveAs(copy);
        const QByteArray file = fileContent(copy);
        ASSERT_GE(file.size(), 54);
        EXPECT_EQ(bitsPerPixel(file), c.bits);
        EXPECT_EQ(le32(file, 30), c.compression);
        load(copy);
        // After the round trip, only the painted life cell at (30, 20) differs from what was first
        // loaded.
        EXPECT_TRUE(sameRows(levelRows(), withCell(loaded, 30, 20, '+')));
        // Written again unchanged, the file stays the same byte for byte.
        form->Savelevel1Click();
        EXPECT_EQ(fileContent(copy), file);
    }
}

TEST_F(EditorFiles, ALargerPictureIsWrittenBackWhole)
{
    PixelFormat format;
    format.bitsPerPixel = 24;
    Bitmap wide(70, 50, format);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x)
            wide.setPixel(x, y, x < 60 && y < 40 ? cell::colour(cell::ground) : Rgb{std::uint8_t(x), std::uint8_t(y), 7});
    // The player here and the diamond painted below let the level pass the check.
    wide.setPixel(3, 3, cell::colour(cell::player));
    const QString path = writePicture(QStringLiteral("wide.bmp"), wide);
    load(path);
    paint(cell::diamond, 10, 10);
    // Save level writes back to the loaded path, not through a dialog.
    form->Savelevel1Click();
    ASSERT_TRUE(log.messages.isEmpty()) << log.messages.join(QLatin1Char('\n')).toStdString();
    const Bitmap back = readPicture(path);
    ASSERT_EQ(back.width(), 70);
    ASSERT_EQ(back.height(), 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x) {
            const Rgb expected = x == 10 && y == 10 ? cell::colour(cell::diamond) : wide.pixel(x, y);
            ASSERT_EQ(back.pixel(x, y), expected) << x << ", " << y;
        }
}

TEST_F(EditorFiles, SaveAsProposesTheFirstFreeNumber)
{
    struct Case {
        bool levelsFolder;
        std::vector<int> present;
        int proposed;
    };
    const Case cases[] = {
        {true, {}, 1}, {true, {1, 2, 4}, 3}, {true, {1, 2, 3, 4, 5}, 6}, {true, {2, 3}, 1}, {false, {1}, 2},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        // Each case runs in its own window and folder, so files from earlier cases cannot affect
        // the proposal.
        restart(folder.path() + QLatin1Char('/'));
        paintPassingLevel();
        // Because of short-circuit evaluation, the levels folder is made only in cases that ask
        // for it.
        const QString levels = c.levelsFolder && makeLevelsFolder() ? D + QStringLiteral("levels/") : D;
        for (int n : c.present) {
            QFile f(levels + QStringLiteral("level%1.bmp").arg(n));
            // Opening for writing creates an empty file, and an empty file is enough to take its
            // number.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        log.saveRequests.clear();
        saveAs(QString());   // cancelled: nothing changes
        ASSERT_EQ(log.saveRequests.size(), 1u);
        const FileDialogRequest& r = log.saveRequests[0];
        EXPECT_EQ(r.folder, levels);
        // The proposed name carries no extension.
        EXPECT_EQ(r.fileName, QStringLiteral("level%1").arg(c.proposed));
        EXPECT_EQ(r.title, QStringLiteral("Save game level"));
        EXPECT_EQ(r.filter, QStringLiteral("Levels for Tarnholt (level*.bmp);;All files (*.*)"));
        EXPECT_TRUE(form->modified());
        // The cancelled dialog leaves no file name in the caption.
        EXPECT_EQ(form->windowTitle(), caption);
    }
}

TEST_F(EditorFiles, SaveAsAddsTheExtensionToANameWithoutOne)
{
    paintPassingLevel();
    saveAs(D + QStringLiteral("mine"));
    EXPECT_TRUE(QFile::exists(D + QStringLiteral("mine.bmp")));
    EXPECT_EQ(form->current_level, D + QStringLiteral("mine.bmp"));
    saveAs(D + QStringLiteral("other.png"));   // written as a bitmap whatever the extension
    EXPECT_EQ(readPicture(D + QStringLiteral("other.png")).width(), 60);
}

TEST_F(EditorFiles, SaveLevelIsEnabledWhileTheFileExists)
{
    form->N1Click();
    EXPECT_FALSE(form->Savelevel1->isEnabled());
    paintPassingLevel();
    saveAs(D + QStringLiteral("a.bmp"));
    form->N1Click();
    EXPECT_TRUE(form->Savelevel1->isEnabled());
    // The file is removed behind the editor's back, and Save level turns off again.
    QFile::remove(D + QStringLiteral("a.bmp"));
    form->N1Click();
    EXPECT_FALSE(form->Savelevel1->isEnabled());
    saveAs(D + QStringLiteral("b.bmp"));
    // After New level there is no current file, so Save level stays off even though b.bmp still
    // exists.
    form->Newlevel1Click();
    form->N1Click();
    EXPECT_FALSE(form->Savelevel1->isEnabled());
}

TEST_F(EditorFiles, TheCaptionFollowsLoadsAndSaves)
{
    paintPassingLevel();
    const QString a = D + QStringLiteral("a.bmp");
    saveAs(a);
    EXPECT_EQ(form->windowTitle(), captionOf(a));
    EXPECT_FALSE(form->modified());
    // Saving hides the status label.
    EXPECT_FALSE(form->statuslabel->isVisible());
    paint(cell::stone, 9, 9);
    form->Savelevel1Click();
    EXPECT_EQ(form->windowTitle(), captionOf(a));
    EXPECT_FALSE(form->modified());
    form->Newlevel1Click();
    EXPECT_EQ(form->windowTitle(), caption);
    load(a);
    EXPECT_EQ(form->windowTitle(), captionOf(a));
    // The stone painted before the second save is in the file, shown as 'o'.
    EXPECT_TRUE(sameRows(levelRows(), withCell(passingRows(), 9, 9, 'o')));
    load(QString());   // cancelled
    EXPECT_EQ(form->windowTitle(), captionOf(a));
}

TEST_F(EditorFiles, ABadFileChangesNothingAndSaysSo)
{
    paint(cell::stone, 9, 9);
    // good.png is a well-formed level picture, yet it is refused like the others below, so a
    // readable picture whose name does not end in .bmp is not loaded.
    const QString good = writePicture(QStringLiteral("good.png"), levelPicture(templateRows()));
    QFile junk(D + QStringLiteral("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("BM this is no picture");
    junk.close();
    // A pipe nobody writes to and a device that never ends: refused at once.
    const QString pipe = D + QStringLiteral("fifo.bmp");
    // A named pipe with owner read and write permission only. The test stops if it cannot be made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = D + QStringLiteral("zero.bmp");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const Rows before = levelRows();
    // D is the folder itself, and missing.bmp does not exist.
    for (const QString& path : {good, junk.fileName(), D + QStringLiteral("missing.bmp"), D, pipe, zero}) {
        SCOPED_TRACE(path.toStdString());
        log.messages.clear();
        // Discard gets past the save question that the painted stone would raise, so each load
        // reaches the file itself.
        log.answer = EditorDialogs::Answer::Discard;
        load(path);
        EXPECT_EQ(log.messages, QStringList{QStringLiteral("Can not load level")});
        EXPECT_TRUE(sameRows(levelRows(), before));
        // Both the level data and the tiles drawn on screen must be unchanged.
        EXPECT_TRUE(sameRows(shownRows(), before));
        EXPECT_TRUE(form->current_level.isEmpty());
        EXPECT_EQ(form->windowTitle(), caption);
        // The stone painted at the start keeps the level modified after every failed load.
        EXPECT_TRUE(form->modified());
    }
    form->Russian1Click();
    log.messages.clear();
    load(junk.fileName());
    EXPECT_EQ(log.messages, QStringList{QStringLiteral("Не удается загрузить уровень")});
}

TEST_F(EditorFiles, TheExtensionMatchesInAnyLetterCase)
{
    const Rows rows = withCell(templateRows(), 4, 4, '@');
    // Both the name and the extension are in capitals.
    load(writePicture(QStringLiteral("LEVEL7.BMP"), levelPicture(rows)));
    EXPECT_TRUE(log.messages.isEmpty());
    EXPECT_TRUE(sameRows(levelRows(), rows));
}

TEST_F(EditorFiles, AFailedSaveNamesThePathAndKeepsTheState)
{
    paintPassingLevel();
    // The folder "gone" is never made, so the write must fail.
    const QString nowhere = D + QStringLiteral("gone/level1.bmp");
    saveAs(nowhere);
    EXPECT_EQ(log.messages, QStringList{QStringLiteral("Can not save to '") + nowhere + QStringLiteral("'")});
    EXPECT_TRUE(form->current_level.isEmpty());
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_TRUE(form->modified());

    const QString a = D + QStringLiteral("a.bmp");
    saveAs(a);
    const QByteArray before = fileContent(a);
    // After this save the current file is b.bmp, which is what Save level writes to below.
    saveAs(D + QStringLiteral("b.bmp"));
    paint(cell::stone, 9, 9);
    // The file's place is taken by a folder: the write fails, nothing is lost.
    QFile::remove(D + QStringLiteral("b.bmp"));
    // A non-empty folder now stands where b.bmp was.
    QDir(D).mkpath(QStringLiteral("b.bmp/inside"));
    form->Russian1Click();
    log.messages.clear();
    form->Savelevel1Click();
    EXPECT_EQ(log.messages, QStringList{QStringLiteral("Не удается сохранить '") + D + QStringLiteral("b.bmp'")});
    EXPECT_TRUE(form->modified());
    // The failed write did not touch a.bmp, the file saved before b.bmp.
    EXPECT_EQ(fileContent(a), before);
}

// Unsaved changes: New level, Load level and closing the window ask first.
TEST_F(EditorFiles, UnsavedChangesAreNotDroppedWithoutAWord)
{
    enum Command { New, Load, Close };
    struct Case {
        Command command;
        EditorDialogs::Answer answer;
        bool done;   // the command went ahead
    };
    using A = EditorDialogs::Answer;
    const Case cases[] = {
        {New, A::Cancel, false},  {New, A::Discard, true},  {New, A::Save, true},
        {Load, A::Cancel, false}, {Load, A::Discard, true}, {Load, A::Save, true},
        {Close, A::Cancel, false}, {Close, A::Discard, true}, {Close, A::Save, true},
    };
    const QString other = writePicture(QStringLiteral("other.bmp"), levelPicture(templateRows()));
    for (const Case& c : cases) {
        // The command times ten plus the answer's number identifies the case in failure output.
        SCOPED_TRACE(int(c.command) * 10 + int(c.answer));
        log = DialogLog();
        // The log is reset before restart; the new FakeDialogs refers to the same object either
        // way.
        restart(D);
        paintPassingLevel();
        const QString saved = D + QStringLiteral("saved.bmp");
        // Removing the file first makes the existence check below reflect this case only.
        QFile::remove(saved);
        log.answer = c.answer;
        // With no current file, Save goes through the save dialog, which answers saved.bmp. Load
        // opens other.bmp, a template without a player.
        log.saveAnswer = saved;
        log.openAnswer = other;
        switch (c.command) {
        case New: form->Newlevel1Click(); break;
        case Load: form->Loadlevel1Click(); break;
        case Close: form->Exit1Click(); break;
        }
        EXPECT_EQ(log.questions, QStringList{QStringLiteral("Save changes?|Save|Discard|Cancel")});
        EXPECT_EQ(QFile::exists(saved), c.answer == A::Save);
        if (c.command == Close) {
            // Closing only hides the window when the command goes ahead.
            EXPECT_EQ(form->isVisible(), !c.done);
        } else {
            // Once New or Load goes ahead, the painted level is replaced by one without the player
            // and diamond, so the rows differ.
            EXPECT_EQ(levelRows() == passingRows(), !c.done);
            EXPECT_EQ(form->modified(), !c.done);
        }
    }
    // Nothing to ask about: the commands act at once, in Russian the question is Russian.
    log = DialogLog();
    restart(D);
    // A fresh window is unmodified, so neither New level nor Exit asks anything.
    form->Newlevel1Click();
    form->Exit1Click();
    EXPECT_TRUE(log.questions.isEmpty());
    EXPECT_FALSE(form->isVisible());
    restart(D);
    form->Russian1Click();
    paint(cell::stone, 5, 5);
    form->Newlevel1Click();
    EXPECT_EQ(log.questions,
              QStringList{QStringLiteral("Сохранить изменения?|Сохранить|Не сохранять|Отмена")});
}

TEST_F(EditorFiles, ASaveThatFailsTheCheckKeepsTheCommandFromGoingAhead)
{
    // A stone alone leaves no player and no target, so the level fails the check.
    paint(cell::stone, 5, 5);
    log.answer = EditorDialogs::Answer::Save;
    form->Newlevel1Click();
    EXPECT_EQ(log.messages.size(), 1);
    EXPECT_TRUE(log.saveRequests.empty());
    EXPECT_TRUE(form->modified());
    // The failed check stops New level: the stone is still at (5, 5), and no save dialog was
    // opened.
    EXPECT_EQ(levelRows()[5][5], 'o');
}

TEST_F(EditorFiles, TheOpenDialogStartsInTheLevelsFolder)
{
    // Before the levels folder exists, the open dialog starts in the program folder.
    load(QString());
    makeLevelsFolder();
    load(QString());
    ASSERT_EQ(log.openRequests.size(), 2u);
    EXPECT_EQ(log.openRequests[0].folder, D);
    EXPECT_EQ(log.openRequests[1].folder, D + QStringLiteral("levels/"));
    EXPECT_EQ(log.openRequests[1].title, QStringLiteral("Open game level"));
    EXPECT_EQ(log.openRequests[1].filter, QStringLiteral("Levels for Tarnholt (level*.bmp);;All files (*.*)"));
}
