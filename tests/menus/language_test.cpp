/*
 * Checks the language switching of menu captions and message pairs. The local texts table lists
 * each switched element with its English and Russian caption, in the order used by the captions
 * table in language.h, and it is compared against that table. setlanguage swaps every caption and
 * then reports the level label to the host. English is used only for flag 1, and any other flag
 * gives Russian. Other tests cover the language panel and check that switched labels keep their
 * font, start at the same x and end before whatever stands to their right.
 */
#include "menufixture.h"

#include <QGroupBox>
#include <QLabel>

#include "language.h"

namespace {

// One switched element: its object name and its caption in each language.
struct Text {
    const char* element;
    const char* english;
    const char* russian;
};

// Every caption switched by the language, in the order it is set.
const Text texts[] = {
    {"menu1", "New game", "Новая игра"},
    {"menu2", "Back to game", "Продолжить игру"},
    {"menu110", "Terminate current game", "Завершить текущую игру"},
    {"menu3", "Load game", "Загрузить игру"},
    {"menu4", "Save game", "Сохранить игру"},
    {"menu5", "Controls", "Управление"},
    {"menu6", "Levels info", "Информация по уровням"},
    {"menu7", "Skins", "Скины"},
    {"menu8", "Language", "Язык"},
    {"menu9", "Exit", "Выход"},
    {"newmenu1", "Start with internal levels", "Начать с внутренними уровнями"},
    {"newmenu2", "Start with external levels", "Начать с внешними уровнями"},
    {"keysmenu1", "Move up", "Двигаться вверх"},
    {"keysmenu2", "Move down", "Двигаться вниз"},
    {"keysmenu3", "Move left", "Двигаться влево"},
    {"keysmenu4", "Move right", "Двигаться вправо"},
    {"keysmenu5", "Drop bomb", "Бросить бомбу"},
    {"keysmenu6", "Eat cell", "Съесть ячейку"},
    {"keysmenu7", "Pause", "Пауза"},
    {"keysmenu8", "Self-destruction", "Самоуничтожение"},
    {"keysmenu9", "Load game", "Загрузить игру"},
    {"keysmenu10", "Save game", "Сохранить игру"},
    {"keysmenu11", "Main menu", "Главное меню"},
    {"keysmenu12", "Quick exit", "Быстрый выход"},
    {"aboutmenu1", "Internal levels", "Внутренние уровни"},
    {"aboutmenu2", "External levels", "Внешние уровни"},
    {"aboutmenu3", "Visit Web-site for new levels", "Скачать новые уровни с Интернета"},
    {"skinsmenu2", "Visit Web-site for new skins", "Скачать новые скины с Интернета"},
    {"GroupBox1", "preview", "предварительный просмотр"},
    {"languagemenu1", "English", "Английский язык"},
    {"languagemenu2", "Russian", "Русский язык"},
};

// Reads the caption of a QLabel or the title of a QGroupBox. It returns <missing> for an absent
// element or any other widget type, so the comparison fails with a readable value.
QString caption(MenuScreen* menus, const char* element)
{
    QWidget* w = menus->element(QString::fromLatin1(element));
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    return QStringLiteral("<missing>");
}

// Every element in texts must show the caption for the chosen language.
void expectCaptions(MenuScreen* menus, bool english)
{
    for (const Text& t : texts) {
        SCOPED_TRACE(t.element);
        EXPECT_EQ(caption(menus, t.element), QString::fromUtf8(english ? t.english : t.russian));
    }
}

} // namespace

// With no call to setlanguage, every caption starts out English.
TEST_F(MenuFixture, CaptionsAreEnglishBeforeTheLanguageIsSet)
{
    expectCaptions(menus, true);
}

TEST_F(MenuFixture, SetLanguageSwitchesEveryCaptionThenTheLevelLabel)
{
    // Only flag 1 is English, and 2 is treated like 0. The final 0 checks switching back to
    // Russian after English. Each call reports levelLabel with the raw flag.
    for (std::uint8_t flag : {0, 1, 2, 0}) {
        SCOPED_TRACE(int(flag));
        host.calls.clear();
        menus->setlanguage(flag);
        expectCaptions(menus, flag == 1);
        EXPECT_EQ(host.calls, QStringList{QStringLiteral("levelLabel %1").arg(flag)});
    }
    // setlanguage itself leaves the flag alone.
    EXPECT_EQ(host.english_, 1);
}

TEST_F(MenuFixture, TheCaptionTableKeepsItsOrder)
{
    // The two tables must match in length, order and every string.
    ASSERT_EQ(captions.size(), std::size(texts));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_STREQ(captions[i].element, texts[i].element);
        EXPECT_STREQ(captions[i].english, texts[i].english);
        EXPECT_STREQ(captions[i].russian, texts[i].russian);
    }
}

TEST_F(MenuFixture, ChoosingALanguageInThePanel)
{
    highlight(8);
    press(Qt::Key_Right);
    ASSERT_EQ(menus->menu_item(), 70);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(host.english_, 0);
    // Choosing a language stores the flag through the host and then refreshes the level label. The
    // panel stays open with the choice highlighted.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("setEnglish 0"), QStringLiteral("levelLabel 0")}));
    expectCaptions(menus, false);
    EXPECT_EQ(menus->menu_item(), 71);
    EXPECT_EQ(menus->lineColour(71), QColor(0, 255, 255));
    EXPECT_TRUE(visible(MenuPanel::languagebevel));

    // Reopening highlights the current language.
    press(Qt::Key_Left);
    // Reopening the panel highlights the current language, 71. Up and Return then switch back to
    // English at 70.
    press(Qt::Key_Right);
    EXPECT_EQ(menus->menu_item(), 71);
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_EQ(host.english_, 1);
    expectCaptions(menus, true);
    EXPECT_EQ(menus->menu_item(), 70);
}

TEST_F(MenuFixture, RussianCaptionsKeepTheirLinesWholeAndInPlace)
{
    menus->setlanguage(0);
    for (const char* name : {"menu6", "newmenu1", "aboutmenu3", "keysmenu4"}) {
        SCOPED_TRACE(name);
        auto* label = qobject_cast<QLabel*>(menus->element(QString::fromLatin1(name)));
        ASSERT_NE(label, nullptr);
        // The label grows to its text, so a click on any part of it hits it.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        // The left edge stays at 8, the same margin as in the English layout.
        EXPECT_EQ(label->x(), 8);
    }
}

// DejaVu Sans runs wider than the menus' design font: no caption may run into
// the ">" markers, the key value boxes or the panel's right edge.
TEST_F(MenuFixture, CaptionsEndClearOfWhatStandsToTheirRight)
{
    // English is checked again after Russian to catch any font change left over from the Russian
    // captions.
    for (std::uint8_t flag : {1, 0, 1}) {
        menus->setlanguage(flag);
        for (const Text& t : texts) {
            auto* label = qobject_cast<QLabel*>(menus->element(QString::fromLatin1(t.element)));
            if (!label)
                continue;   // the preview frame
            const QString panel = label->parentWidget()->objectName();
            // By default a label must end 4 px short of its panel's right edge.
            int limit = label->parentWidget()->width() - 4;
            if (panel == QStringLiteral("mainbevel") && label->y() != 24 && label->y() != 40 && label->y() != 152)
                limit = 168 - 4;   // the marker column
            else if (panel == QStringLiteral("keysbevel"))
                limit = 136 - 4;   // the value boxes
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(t.element)).arg(flag).toStdString());
            EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), limit);
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            // Both languages keep the 11 px bold menu font.
            EXPECT_EQ(label->font().pixelSize(), 11);
            EXPECT_TRUE(label->font().bold());
            if (flag == 1) {
                EXPECT_EQ(label->font().stretch(), int(QFont::AnyStretch));   // English fits as it is
            }
        }
    }
}

// A TextPair holds both strings. in(1) gives English, and any other flag, 0 or 7 here, gives
// Russian.
TEST(Messages, PairsInBothLanguages)
{
    struct Case {
        TextPair pair;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {msgPause(), "P A U S E", "П А У З А"},
        {msgLoading(), "L O A D I N G ...", "З А Г Р У З К А ..."},
        {msgSaving(), "S A V I N G ...", "С О Х Р А Н Е Н И Е ..."},
        {msgCannotLoad("a.hvk"), "Can not load the game a.hvk", "Не удается загрузить игру a.hvk"},
        {msgCannotSave("a.hvk"), "Can not save the game a.hvk", "Не удается сохранить игру a.hvk"},
        {msgGameDeleted("a.hvk"), "The game a.hvk has been deleted", "Игра a.hvk удалена"},
        {msgCannotDelete("a.hvk"), "Can not delete the game a.hvk", "Не удается удалить игру a.hvk"},
        {defaultSkinEntry(), "<default skin>", "<скин по умолчанию>"},
        {msgDefaultSkinLoaded(), "The default skin has been loaded", "Скин по умолчанию загружен"},
        {msgSkinLoaded("w.bmp"), "The skin w.bmp has been loaded", "Скин w.bmp загружен"},
        {msgSkinCorrupt("w.bmp"), "The skin w.bmp is corrupt", "Скин w.bmp поврежден"},
        {levelLabel(0), "Level 0", "Уровень 0"},
        {levelLabel(12), "Level 12", "Уровень 12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pair.english, c.english);
        EXPECT_EQ(c.pair.russian, c.russian);
        EXPECT_EQ(c.pair.in(1), c.english);
        EXPECT_EQ(c.pair.in(0), c.russian);
        EXPECT_EQ(c.pair.in(7), c.russian);
    }
}
