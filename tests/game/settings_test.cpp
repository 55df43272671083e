// The settings kept between runs and the rebindable keys, through the real
// window: what a start reads, what the close writes, and key capture on the
// Controls panel.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <sstream>

#include "bmpcodec.h"
#include "formfixture.h"
#include "language.h"
#include "settingskey.h"

namespace {

const char* const defaultCaptions[12] = {"UP", "DOWN", "LEFT", "RIGHT", "CTRL", "SHIFT",
                                         "PAUSE", "T", "L", "S", "ESC", "F10"};

QString valueCaption(TForm1& form, int slot)
{
    return qobject_cast<QLabel*>(form.menus().line(std::uint8_t(80 + slot)))->text();
}

QString menuCaption(TForm1& form, const char* element)
{
    return qobject_cast<QLabel*>(form.menus().element(QString::fromLatin1(element)))->text();
}

// The key as the store holds it: a fresh store reads what is on disk.
// The message box of a failed settings write, a window of its own.
QMessageBox* settingsBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("settingsNotSaved") && w->isVisible())
            return qobject_cast<QMessageBox*>(w);
    return nullptr;
}

// Closes the game as Exit does and returns what it wrote to standard error.
template <typename Form>
std::string exitCapturingErrors(Form& form)
{
    std::ostringstream err;
    std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
    form.exitProgram();
    std::cerr.rdbuf(old);
    return err.str();
}

struct StoredKey {
    explicit StoredKey(const QString& file) : store(file) { open = store.openKey(SettingsKey::path, false); }
    SettingsStore store;
    bool open;
};

// Opens the Controls panel from the main menu and starts capture for a slot.
void startCapture(FormFixture& f, int slot)
{
    for (int i = 0; i < 5; ++i)
        f.key(Qt::Key_Down);   // from New game by Back to game, Terminate, Load, Save to Controls
    ASSERT_EQ(f.form().menus().menu_item(), 5);
    f.key(Qt::Key_Right);
    for (int i = 0; i < slot; ++i)
        f.key(Qt::Key_Down);
    f.key(Qt::Key_Return);
    ASSERT_EQ(f.form().menus().menu_item(), 80 + slot);
}

// An open field with the player in its middle.
Bitmap openLevel()
{
    return levelFromRows({"", "", "", "", "", "", "", "", "", "", "..............................@"});
}

// Writes the settings key by hand before a start.
void prepare(const QString& file, const std::function<void(SettingsStore&)>& write)
{
    SettingsStore store(file);
    ASSERT_TRUE(store.openKey(SettingsKey::path, true));
    write(store);
    ASSERT_TRUE(store.closeKey());
}

}  // namespace

TEST(Settings, FirstStartWritesTheDefaultsAndPlaysTheWholeTitle)
{
    QTemporaryDir config;
    FormFixture f(1024, 768, config.path() + QStringLiteral("/korvelan/HKEY_LOCAL_MACHINE.ini"));
    TForm1& form = f.form();
    EXPECT_EQ(form.world.phase, phase_title_first);
    {
        StoredKey key(f.settingsFile());
        ASSERT_TRUE(key.open);
        const char* names[12] = {"up", "down", "left", "right", "bomb", "cell",
                                 "pause", "terminate", "load", "save", "menu", "exit"};
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(key.store.readInteger(QString::fromLatin1(names[i])), keyslot::defaults[std::size_t(i)]) << names[i];
        EXPECT_EQ(key.store.readInteger(QStringLiteral("english")), 1);
        EXPECT_EQ(key.store.readString(QStringLiteral("skin")), QStringLiteral("<none>"));
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(valueCaption(form, i), QString::fromLatin1(defaultCaptions[i]));
    EXPECT_EQ(menuCaption(form, "menu1"), QStringLiteral("New game"));
    EXPECT_EQ(form.skin, form.nativeskin);
    EXPECT_EQ(form.skinpath, QStringLiteral("<none>"));
    f.key(Qt::Key_Space);
    f.key(Qt::Key_Return);
    EXPECT_EQ(form.world.phase, phase_title_first);
    EXPECT_TRUE(form.titlepanel->isVisible());

    // The next start finds the key: a later start, whose title any key skips.
    f.restart();
    EXPECT_EQ(f.form().world.phase, phase_title);
    f.key(Qt::Key_Space);
    EXPECT_EQ(f.form().world.phase, phase_menu);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(valueCaption(f.form(), i), QString::fromLatin1(defaultCaptions[i]));
}

TEST(Settings, StoredValuesAtALaterStartAndWhatTheCloseWritesBack)
{
    QTemporaryDir pictures;
    const QString winter = pictures.path() + QStringLiteral("/winter.bmp");
    Bitmap winterSkin(180, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 180; ++x)
            winterSkin.setPixel(x, y, Rgb{std::uint8_t(x), 100, std::uint8_t(y)});
    ASSERT_TRUE(writeBmpFile(winterSkin, QFile::encodeName(winter).toStdString()));
    QFile damaged(pictures.path() + QStringLiteral("/damaged.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM not really");
    damaged.close();

    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> write;
        int slot;                  // the slot that differs from the defaults, or -1
        std::uint8_t code;
        const char* caption;
        std::uint8_t english;
        QString skinpath;          // as read, and as written at close
        bool ownSkin;              // the file's picture is in use
    };
    const QString none = QStringLiteral("<none>");
    const Case cases[] = {
        {"a stored 300 keeps its low byte, which has no name",
         [](SettingsStore& s) { s.writeInteger(QStringLiteral("up"), 300); }, 0, 44, "<none>", 1, none, false},
        {"a stored -1 keeps its low byte, which has no name either",
         [](SettingsStore& s) { s.writeInteger(QStringLiteral("down"), -1); }, 1, 255, "<none>", 1, none, false},
        {"a stored 0 is no key",
         [](SettingsStore& s) { s.writeInteger(QStringLiteral("exit"), 0); }, 11, 0, "<none>", 1, none, false},
        {"a modifier stored for an ordinary slot is named",
         [](SettingsStore& s) { s.writeInteger(QStringLiteral("pause"), 16); }, 6, 16, "SHIFT", 1, none, false},
        {"english 2 is English, written back as 1",
         [](SettingsStore& s) { s.writeInteger(QStringLiteral("english"), 2); }, -1, 0, nullptr, 1, none, false},
        {"english 0 is Russian",
         [](SettingsStore& s) { s.writeBool(QStringLiteral("english"), false); }, -1, 0, nullptr, 0, none, false},
        {"a skin file that is there",
         [&](SettingsStore& s) { s.writeString(QStringLiteral("skin"), winter); }, -1, 0, nullptr, 1, winter, true},
        {"a skin file that has gone",
         [&](SettingsStore& s) { s.writeString(QStringLiteral("skin"), pictures.path() + QStringLiteral("/gone.bmp")); },
         -1, 0, nullptr, 1, none, false},
        {"a skin file that is no picture",
         [&](SettingsStore& s) { s.writeString(QStringLiteral("skin"), damaged.fileName()); }, -1, 0, nullptr, 1, none,
         false},
        {"<NONE> is a file name like any other",
         [](SettingsStore& s) { s.writeString(QStringLiteral("skin"), QStringLiteral("<NONE>")); }, -1, 0, nullptr, 1,
         none, false},
        {"values of another type take their defaults",
         [](SettingsStore& s) {
             s.writeString(QStringLiteral("up"), QStringLiteral("87"));
             s.writeString(QStringLiteral("english"), QStringLiteral("0"));
             s.writeInteger(QStringLiteral("skin"), 5);
         },
         -1, 0, nullptr, 1, none, false},
        {"a key with no values at all gives the defaults", [](SettingsStore&) {}, -1, 0, nullptr, 1, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir config;
        const QString file = config.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
        prepare(file, c.write);
        FormFixture f(1024, 768, file);
        TForm1& form = f.form();
        EXPECT_EQ(form.world.phase, phase_title);

        KeyBindings expected = keyslot::defaults;
        if (c.slot >= 0)
            expected[std::size_t(c.slot)] = c.code;
        EXPECT_EQ(form.keybindings, expected);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(valueCaption(form, i), QString::fromLatin1(i == c.slot ? c.caption : defaultCaptions[i])) << i;
        EXPECT_EQ(form.english(), c.english);
        EXPECT_EQ(menuCaption(form, "menu1"), c.english == 1 ? QStringLiteral("New game") : QStringLiteral("Новая игра"));
        EXPECT_EQ(form.skinpath, c.skinpath);
        EXPECT_EQ(form.skin.pixel(20, 7), c.ownSkin ? qRgb(20, 100, 7) : form.nativeskin.pixel(20, 7));

        form.exitProgram();
        EXPECT_FALSE(form.isVisible());
        StoredKey key(file);
        ASSERT_TRUE(key.open);
        const char* names[12] = {"up", "down", "left", "right", "bomb", "cell",
                                 "pause", "terminate", "load", "save", "menu", "exit"};
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(key.store.readInteger(QString::fromLatin1(names[i])), expected[std::size_t(i)]) << names[i];
        EXPECT_EQ(key.store.readInteger(QStringLiteral("english")), c.english);
        EXPECT_EQ(key.store.readString(QStringLiteral("skin")), c.skinpath);
    }
}

TEST(Settings, KeyCaptureOnTheControlsPanel)
{
    struct Case {
        const char* what;
        int slot;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* caption;                      // the slot's value box afterwards
        std::vector<std::pair<int, std::uint8_t>> changed;   // slots that now differ from the defaults
    };
    const Case cases[] = {
        {"T for Move up clears Self-destruction", 0, Qt::Key_T, Qt::NoModifier, "T", {{0, 84}, {7, 0}}},
        {"Esc is bound, not Back", 0, Qt::Key_Escape, Qt::NoModifier, "ESC", {{0, 27}, {10, 0}}},
        {"Enter is bound, not a command", 3, Qt::Key_Return, Qt::NoModifier, "ENTER", {{3, 13}}},
        {"an arrow is bound, not navigation", 6, Qt::Key_Left, Qt::NoModifier, "LEFT", {{6, 37}, {2, 0}}},
        {"Delete", 7, Qt::Key_Delete, Qt::NoModifier, "DELETE", {{7, 46}}},
        {"F12", 8, Qt::Key_F12, Qt::NoModifier, "F12", {{8, 123}}},
        {"F13 has no name", 8, Qt::Key_F13, Qt::NoModifier, "L", {}},
        {"Tab is ignored", 0, Qt::Key_Tab, Qt::NoModifier, "UP", {}},
        {"a keypad key is ignored", 0, Qt::Key_5, Qt::KeypadModifier, "UP", {}},
        {"Caps Lock is ignored", 1, Qt::Key_CapsLock, Qt::NoModifier, "DOWN", {}},
        {"a key the game has no code for is ignored", 1, Qt::Key_VolumeUp, Qt::NoModifier, "DOWN", {}},
        {"Ctrl for Eat cell clears Drop bomb", 5, Qt::Key_Control, Qt::ControlModifier, "CTRL", {{5, 17}, {4, 0}}},
        {"Shift again for Eat cell", 5, Qt::Key_Shift, Qt::ShiftModifier, "SHIFT", {}},
        {"Alt for Drop bomb", 4, Qt::Key_Alt, Qt::AltModifier, "ALT", {{4, 18}}},
        // The keys pressed with AltGr carry no Alt flag, so it could never act as Alt.
        {"AltGr is not taken for Alt", 4, Qt::Key_AltGr, Qt::NoModifier, "CTRL", {}},
        {"a modifier for Move left is bound and named", 2, Qt::Key_Shift, Qt::ShiftModifier, "SHIFT", {{2, 16}}},
        {"a named key for Drop bomb is refused", 4, Qt::Key_A, Qt::NoModifier, "CTRL", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormFixture f;
        f.key(Qt::Key_Space);   // skips the title
        startCapture(f, c.slot);
        f.key(c.key, c.mods);

        TForm1& form = f.form();
        // One key ends the capture: the highlight is back on the action line.
        EXPECT_EQ(form.menus().menu_item(), 40 + c.slot);
        EXPECT_TRUE(form.menus().panel(MenuPanel::keysbevel)->isVisible());
        EXPECT_EQ(form.world.phase, phase_menu);
        KeyBindings expected = keyslot::defaults;
        for (auto [slot, code] : c.changed)
            expected[std::size_t(slot)] = code;
        EXPECT_EQ(form.keybindings, expected);
        EXPECT_EQ(valueCaption(form, c.slot), QString::fromLatin1(c.caption));
        for (auto [slot, code] : c.changed) {
            if (code == 0) {
                EXPECT_EQ(valueCaption(form, slot), QStringLiteral("<none>")) << slot;
            }
        }
    }
}

TEST(Settings, ABindingAndTheLanguageSurviveTheNextStart)
{
    FormFixture f;
    f.setBuiltinLevel(1, openLevel());
    f.key(Qt::Key_Space);
    startCapture(f, 0);
    f.key(Qt::Key_W);
    EXPECT_EQ(valueCaption(f.form(), 0), QStringLiteral("W"));
    f.key(Qt::Key_Left);   // back to Controls, then down to Language
    for (int i = 0; i < 3; ++i)
        f.key(Qt::Key_Down);
    f.key(Qt::Key_Right);
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Return);   // Russian
    ASSERT_EQ(f.form().english(), 0);
    f.key(Qt::Key_Left);
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Return);   // Exit
    EXPECT_FALSE(f.form().isVisible());

    f.restart();
    TForm1& form = f.form();
    EXPECT_EQ(form.keybindings[keyslot::up], 87);
    EXPECT_EQ(valueCaption(form, 0), QStringLiteral("W"));
    EXPECT_EQ(form.english(), 0);
    EXPECT_EQ(menuCaption(form, "keysmenu1"), QStringLiteral("Двигаться вверх"));

    // W moves up in a new game; the arrow no longer does.
    f.startInternalGame();
    ASSERT_EQ(form.world.phase, phase_play);
    const int x = form.world.playerx, y = form.world.playery;
    f.key(Qt::Key_Up);
    EXPECT_EQ(form.world.playery, y);
    f.key(Qt::Key_W);
    EXPECT_EQ(form.world.playery, y - 1);
    EXPECT_EQ(form.world.playerx, x);
}

TEST(Settings, ReboundKeysActAndAClearedSlotMatchesNothing)
{
    QTemporaryDir config;
    const QString file = config.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
    prepare(file, [](SettingsStore& s) {
        s.writeInteger(QStringLiteral("pause"), 80);       // P
        s.writeInteger(QStringLiteral("terminate"), 0);    // none
        s.writeInteger(QStringLiteral("menu"), 77);        // M
        s.writeInteger(QStringLiteral("exit"), 81);        // Q
    });
    FormFixture f(1024, 768, file);
    f.setBuiltinLevel(1, openLevel());
    f.startInternalGame();
    TForm1& form = f.form();
    ASSERT_EQ(form.world.phase, phase_play);

    for (Qt::Key k : {Qt::Key_Pause, Qt::Key_T, Qt::Key_Escape, Qt::Key_F10})
        f.key(k);
    EXPECT_EQ(form.world.phase, phase_play);
    form.Timer1Timer();   // a self-destruction would go off within two ticks
    form.Timer1Timer();
    EXPECT_EQ(form.world.lives, 3);

    f.key(Qt::Key_P);
    EXPECT_EQ(form.world.phase, phase_pause);
    f.key(Qt::Key_M);
    EXPECT_EQ(form.world.phase, phase_menu_game);
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Return);   // Back to game
    ASSERT_EQ(form.world.phase, phase_play);
    f.key(Qt::Key_Q);
    EXPECT_FALSE(form.isVisible());
    StoredKey key(file);
    EXPECT_EQ(key.store.readInteger(QStringLiteral("terminate")), 0);
    EXPECT_EQ(key.store.readInteger(QStringLiteral("exit")), 81);
}

TEST(Settings, AStoreThatCannotBeWrittenStillLetsTheProgramEnd)
{
    QTemporaryDir config;
    QFile blocker(config.path() + QStringLiteral("/korvelan"));   // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FormFixture f(1024, 768, blocker.fileName() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini"));
    EXPECT_EQ(f.form().keybindings, keyslot::defaults);

    const std::string line = exitCapturingErrors(f.form());
    EXPECT_FALSE(f.form().isVisible());
    EXPECT_NE(line.find("settings could not be saved"), std::string::npos) << line;
    EXPECT_NE(line.find("HKEY_LOCAL_MACHINE.ini"), std::string::npos) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    // The player hears of it too, in a window of its own that outlives the game's.
    QMessageBox* box = settingsBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("The settings file ") + blocker.fileName() +
                               QStringLiteral("/HKEY_LOCAL_MACHINE.ini could not be saved: Not a directory"));
    box->close();
}

// The message at the close is in the window's language, with the system's
// reason in it; a reason without a Russian form stays as the system says it.
TEST(Settings, TheFailedWriteIsToldInTheWindowsLanguage)
{
    const TextPair full = msgSettingsNotSaved("/home/p/.config/korvelan/HKEY_LOCAL_MACHINE.ini", "No space left on device");
    EXPECT_EQ(full.english, "The settings file /home/p/.config/korvelan/HKEY_LOCAL_MACHINE.ini could not be saved: "
                            "No space left on device");
    EXPECT_EQ(full.russian, "Файл настроек /home/p/.config/korvelan/HKEY_LOCAL_MACHINE.ini не удалось сохранить: "
                            "На устройстве не осталось свободного места");
    EXPECT_EQ(msgSettingsNotSaved("f", "Stale file handle").russian, "Файл настроек f не удалось сохранить: Stale file handle");

    QTemporaryDir config;
    QFile blocker(config.path() + QStringLiteral("/korvelan"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FormFixture f(1024, 768, blocker.fileName() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini"));
    f.form().setEnglish(0);
    exitCapturingErrors(f.form());  // the reason goes to standard error too
    QMessageBox* box = settingsBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Файл настроек ") + blocker.fileName() +
                               QStringLiteral("/HKEY_LOCAL_MACHINE.ini не удалось сохранить: Это не каталог"));
    box->close();
}

// A settings file too large or not text is left byte for byte: the game runs
// on the defaults (no first start), says so once over the window, and
// neither writes the file at the close nor says anything more then.
TEST(Settings, AFileTooLargeOrNotTextIsLeftAloneAndToldOnce)
{
    struct Case {
        const char* name;
        QByteArray content;
        const char* reason;
    };
    const Case cases[] = {
        {"not text", QByteArray("\x7f\x00garbage[[\xff\n\x02", 13), "not text"},
        {"too large", QByteArray(2 * 1024 * 1024, '\n'), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir config;
        const QString file = config.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(c.content);
        ini.close();
        FormFixture f(1024, 768, file);
        QApplication::processEvents();
        EXPECT_EQ(f.form().keybindings, keyslot::defaults);
        EXPECT_EQ(f.form().world.phase, phase_title);
        const QList<QMessageBox*> boxes = f.form().findChildren<QMessageBox*>();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0]->text(), QStringLiteral("The settings file ") + file + QStringLiteral(" is not used (") +
                                        QString::fromLatin1(c.reason) +
                                        QStringLiteral("): the game runs on its default settings and leaves the file as it is."));
        boxes[0]->close();
        f.form().keybindings[keyslot::up] = 87;

        const std::string errors = exitCapturingErrors(f.form());
        EXPECT_FALSE(f.form().isVisible());
        EXPECT_EQ(errors, "");
        EXPECT_EQ(settingsBox(), nullptr);
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_TRUE(after.readAll() == c.content);
    }
}

// A settings file with a line the reader could not take (a hand-edit slip)
// is written at the close all the same, and nothing claims otherwise.
TEST(Settings, AnUnreadableLineIsNoFailureOfTheClose)
{
    const QByteArray contents[] = {
        "[software]\nkorvelan\\soft\\Tarnholt\\7.0\\.key=true\nslip without an equals sign\n",
    };
    for (const QByteArray& content : contents) {
        QTemporaryDir config;
        const QString file = config.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(content);
        ini.close();
        FormFixture f(1024, 768, file);
        f.form().keybindings[keyslot::up] = 87;

        const std::string errors = exitCapturingErrors(f.form());
        EXPECT_FALSE(f.form().isVisible());
        EXPECT_EQ(errors, "");
        StoredKey key(file);
        EXPECT_EQ(key.store.readInteger(QStringLiteral("up")), 87);
    }
}

// A settings file a player wrote by hand in an old editor's Latin-1, with a
// comment and WASD bindings: the keys act, and the close keeps the comment
// and every line it has no change for, byte for byte.
TEST(Settings, AHandWrittenLatin1FileActsAndKeepsItsComment)
{
    QTemporaryDir config;
    const QString file = config.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
    const QByteArray comment = "; Tasten f\xfcr Links\xe4nder: W A S D\n";
    const QByteArray keys = "[software\\korvelan\\soft\\Tarnholt\\7.0]\n"
                            "up=dword:00000057\n"
                            "left=dword:00000041\n"
                            "down=dword:00000053\n"
                            "right=dword:00000044\n";
    {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(comment + keys);
    }
    FormFixture f(1024, 768, file);
    QApplication::processEvents();
    EXPECT_TRUE(f.form().findChildren<QMessageBox*>().isEmpty());
    f.setBuiltinLevel(1, openLevel());
    f.startInternalGame();
    TForm1& form = f.form();
    ASSERT_EQ(form.world.phase, phase_play);
    const int x = form.world.playerx;
    f.key(Qt::Key_A);
    EXPECT_EQ(form.world.playerx, x - 1);

    EXPECT_EQ(exitCapturingErrors(form), "");
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    const QByteArray written = after.readAll();
    EXPECT_TRUE(written.startsWith(comment + keys)) << written.constData();
    StoredKey key(file);
    EXPECT_EQ(key.store.readInteger(QStringLiteral("up")), 0x57);
    EXPECT_EQ(key.store.readInteger(QStringLiteral("exit")), 121);
}

// The settings file kept behind a link that leads to no file (a dotfiles
// folder not there yet): nothing is made in its place, and the close says
// why in the window's language; the link stays as it was.
TEST(Settings, ALinkToNoFileIsRefusedAndSaidAtTheClose)
{
    QTemporaryDir config;
    const QString file = config.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
    ASSERT_TRUE(QFile::link(config.path() + QStringLiteral("/dotfiles/tarnholt.ini"), file));
    FormFixture f(1024, 768, file);
    f.form().setEnglish(0);
    const std::string errors = exitCapturingErrors(f.form());
    EXPECT_NE(errors.find("could not be saved"), std::string::npos) << errors;
    QMessageBox* box = settingsBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Файл настроек ") + file +
                               QStringLiteral(" не удалось сохранить: символическая ссылка на несуществующий файл"));
    box->close();
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(config.path() + QStringLiteral("/dotfiles")));
}
