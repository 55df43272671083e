// The language switch and the About box.
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "Unit2.h"
#include "editorfixture.h"
#include "linklabel.h"

namespace {

// One row of the language table: the element name is printed when a check fails, the getter reads
// the text from the live form, and the two strings are the expected English and Russian values.
struct Text {
    const char* element;
    // The getter reads the form at the moment it is called, so each check sees the state left by
    // the latest switch.
    std::function<QString(TForm1&)> shown;
    QString english, russian;
};

// The table is rebuilt on each call, and expectLanguage checks every row of it. A text that the
// switch must change belongs here with both of its translations.
std::vector<Text> switchedTexts()
{
    // tip(k) yields a getter for the tool tip of the tool button of kind k, so every tool row
    // below has the same shape.
    auto tip = [](cell::Kind k) { return [k](TForm1& f) { return f.toolButton(k)->toolTip(); }; };
    // The filter row joins the open and save filters with a slash, so one expected string covers
    // both dialogs. That string uses the pipe form held on the form, not the ';;' form that the
    // dialog requests carry.
    return {
        {"N1", [](TForm1& f) { return f.N1->title(); }, "Levels", "Уровни"},
        {"Language1", [](TForm1& f) { return f.Language1->title(); }, "Language", "Язык"},
        {"English1", [](TForm1& f) { return f.English1->text(); }, "English", "Английский"},
        {"Russian1", [](TForm1& f) { return f.Russian1->text(); }, "Russian", "Русский"},
        {"N3", [](TForm1& f) { return f.N3->text(); }, "About", "О программе"},
        {"Newlevel1", [](TForm1& f) { return f.Newlevel1->text(); }, "New level", "Новый уровень"},
        {"Loadlevel1", [](TForm1& f) { return f.Loadlevel1->text(); }, "Load level...", "Загрузить уровень..."},
        {"Savelevel1", [](TForm1& f) { return f.Savelevel1->text(); }, "Save level", "Сохранить уровень"},
        {"Savelevelas1", [](TForm1& f) { return f.Savelevelas1->text(); }, "Save level as...",
         "Сохранить уровень как..."},
        {"Exit1", [](TForm1& f) { return f.Exit1->text(); }, "Exit", "Выход"},
        {"SavePictureDialog1", [](TForm1& f) { return f.SavePictureDialog1.title; }, "Save game level",
         "Сохранение игрового уровня"},
        {"OpenPictureDialog1", [](TForm1& f) { return f.OpenPictureDialog1.title; }, "Open game level",
         "Открытие игрового уровня"},
        {"filter", [](TForm1& f) { return f.OpenPictureDialog1.filter + "/" + f.SavePictureDialog1.filter; },
         "Levels for Tarnholt (level*.bmp)|level*.bmp|All files (*.*)|*.*/"
         "Levels for Tarnholt (level*.bmp)|level*.bmp|All files (*.*)|*.*",
         "Уровни для игры Tarnholt (level*.bmp)|level*.bmp|Все файлы (*.*)|*.*/"
         "Уровни для игры Tarnholt (level*.bmp)|level*.bmp|Все файлы (*.*)|*.*"},
        {"player", tip(cell::player), "Player", "Игрок"},
        {"life", tip(cell::life), "Additional life", "Дополнительная жизнь"},
        {"diamond", tip(cell::diamond), "Diamond", "Алмаз"},
        {"stone", tip(cell::stone), "Stone", "Камень"},
        {"bomb", tip(cell::bomb), "Bomb", "Бомба"},
        {"box", tip(cell::box), "Box with bombs", "Ящик с бомбами"},
        {"rwall", tip(cell::rwall), "Indestructible wall", "Неразрушимая стена"},
        {"fwall", tip(cell::fwall), "Destructible wall", "Разрушимая стена"},
        {"yenemy", tip(cell::yenemy), "Enemy1", "Враг 1"},
        {"oenemy", tip(cell::oenemy), "Enemy2", "Враг 2"},
        {"empty", tip(cell::empty), "Empty place", "Свободный проход"},
        {"ground", tip(cell::ground), "Ground", "Почва"},
        {"statuslabel", [](TForm1& f) { return f.statuslabel->text(); }, "Modified", "Изменен"},
        {"Test1", [](TForm1& f) { return f.Test1->title(); }, "Test", "Проверка"},
        {"Playthislevel1", [](TForm1& f) { return f.Playthislevel1->text(); }, "Play this level",
         "Сыграть этот уровень"},
        {"Watchtheproof1", [](TForm1& f) { return f.Watchtheproof1->text(); }, "Watch the proof",
         "Посмотреть решение"},
        {"prooflabel", [](TForm1& f) { return f.prooflabel->toolTip(); }, "Proof: none", "Решение: нет"},
        {"Label10", [](TForm1& f) { return f.form2->Label10->text(); }, "New levels you can get here",
         "Новые уровни можно скачать здесь"},
        {"Label3", [](TForm1& f) { return f.form2->Label3->text(); }, "Developer:", "Разработчик:"},
        {"Label5", [](TForm1& f) { return f.form2->Label5->text(); }, "Korvelan", "Корвелан"},
        {"Button1", [](TForm1& f) { return f.form2->Button1->text(); }, "Close", "Закрыть"},
        {"Label2", [](TForm1& f) { return f.form2->Label2->text(); },
         "The level editor allows you quickly to create your own levels for the game 'Tarnholt'. If you have "
         "created interesting levels, send them to me - I will publish these levels on my site.",
         "Редактор уровней позволяет быстро создавать собственные уровни для игры Tarnholt. Если вы создали "
         "интересные уровни, то пришлите их мне - они будут опубликованы на моем сайте."},
    };
}

// The texts the switch never touches.
QStringList unswitched(TForm1& f)
{
    // These are the window title and three About-box labels. EveryTextSwitchesAtOnce takes them
    // before switching and compares them after a round trip, so a switch that rewrites any of them
    // fails there.
    return {f.windowTitle(), f.form2->Label1->text(), f.form2->Label4->text(), f.form2->Label7->text()};
}

}  // namespace

// The fixture routes https and mailto URLs to urls, so clicking a link in the About box adds the
// URL to urls.opened instead of leaving the process.
class EditorLanguage : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &urls, "open");
    }
    void TearDown() override
    {
        // The handlers are removed before the base tear-down, while urls still exists, so no later
        // test hands URLs to a destroyed catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        EditorFixture::TearDown();
    }
    // Checks every table row against the chosen language, then the form's english flag (1 or 0),
    // and that exactly one of the two language items is checked.
    void expectLanguage(bool english)
    {
        for (const Text& t : switchedTexts())
            EXPECT_EQ(t.shown(*form), english ? t.english : t.russian) << t.element;
        EXPECT_EQ(form->english, english ? 1 : 0);
        EXPECT_EQ(form->English1->isChecked(), english);
        EXPECT_EQ(form->Russian1->isChecked(), !english);
    }
    // The handler for both schemes from SetUp; its opened list keeps the clicked URLs in click
    // order.
    UrlCatcher urls;
};

// The round trip goes English, Russian, English, with every table text checked at each stage. The
// unswitched texts come back unchanged, and fixed[1], Label1, stays English even under Russian.
TEST_F(EditorLanguage, EveryTextSwitchesAtOnce)
{
    const QStringList fixed = unswitched(*form);
    expectLanguage(true);
    form->Russian1->trigger();
    expectLanguage(false);
    EXPECT_EQ(form->form2->windowTitle(), QStringLiteral("О программе"));
    form->English1->trigger();
    expectLanguage(true);
    EXPECT_EQ(unswitched(*form), fixed);
    EXPECT_EQ(fixed[1], QStringLiteral("Level Editor 2.0"));
}

// At start-up the caption is 'About', and re-choosing English keeps it. Only a real switch from
// Russian back to English gives 'About program', so the two English captions differ.
TEST_F(EditorLanguage, TheAboutCaptionIsAboutUntilEnglishIsChosenAgain)
{
    EXPECT_EQ(form->form2->windowTitle(), QStringLiteral("About"));
    form->English1->trigger();   // already marked: nothing happens
    EXPECT_EQ(form->form2->windowTitle(), QStringLiteral("About"));
    expectLanguage(true);
    // A second Russian trigger must leave everything as the first one left it.
    form->Russian1->trigger();
    form->Russian1->trigger();
    expectLanguage(false);
    // Coming back from Russian is the one path here that produces the longer caption.
    form->English1->trigger();
    EXPECT_EQ(form->form2->windowTitle(), QStringLiteral("About program"));
}

// Three links are clicked at (2, 2), inside their text, once per language, which gives six URLs in
// click order. The download and home links change with the language; the mail link is the same in
// both.
TEST_F(EditorLanguage, TheLinksFollowTheLanguage)
{
    Tform2& about = *form->form2;
    about.show();
    // The clicks need the box mapped on screen, so the test waits until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (LinkLabel* link : {about.Label10, about.Label7, about.Label4})
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    form->Russian1->trigger();
    for (LinkLabel* link : {about.Label10, about.Label7, about.Label4})
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(urls.opened, (QList<QUrl>{
                               QUrl("https://korvelan.example/programs/th_levels_eng.htm"),
                               QUrl("https://korvelan.example/index_eng.htm"),
                               QUrl("mailto:mail@korvelan.example"),
                               QUrl("https://korvelan.example/programs/th_levels.htm"),
                               QUrl("https://korvelan.example/index.htm"),
                               QUrl("mailto:mail@korvelan.example"),
                           }));
    // Following a link leaves the box open; the click on Button1 below is what hides it.
    EXPECT_TRUE(about.isVisible()) << "the box stays open";
    QTest::mouseClick(about.Button1, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

// The box has a fixed size, because its minimum equals its maximum, and it has neither a close nor
// a minimize hint. Button1, the default button, is the control that closes it.
TEST_F(EditorLanguage, AboutBoxLayout)
{
    Tform2& about = *form->form2;
    EXPECT_EQ(about.size(), QSize(344, 213));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(about.Button1->geometry(), QRect(136, 184, 75, 25));
    EXPECT_TRUE(about.Button1->isDefault());
    EXPECT_EQ(about.Label7->text(), QStringLiteral("https://korvelan.example"));
    EXPECT_EQ(about.Label4->text(), QStringLiteral("mail@korvelan.example"));
    EXPECT_TRUE(about.Label1->font().bold());
    EXPECT_EQ(about.Label10->cursor().shape(), Qt::PointingHandCursor);
}

// The box opens in the middle of the screen, wherever the main window stands.
TEST_F(EditorLanguage, TheAboutBoxOpensCentredOnTheScreen)
{
    // The main window is moved away from the centre, so a box placed relative to its parent would
    // fail the check.
    form->move(20, 30);
    QRect shown;
    // N3Click does not return until the box closes, so this check is queued first and runs inside
    // that wait. It records the frame and then closes the box through Button1Click.
    QTimer::singleShot(0, [&] {
        shown = form->form2->frameGeometry();
        form->form2->Button1Click();
    });
    form->N3Click();
    const QRect screen = form->form2->screen()->availableGeometry();
    // Centres come from integer rectangle arithmetic, so a distance of up to 1 pixel is allowed
    // for rounding.
    EXPECT_LE((shown.center() - screen.center()).manhattanLength(), 1)
        << shown.x() << ", " << shown.y() << " on " << screen.width() << " x " << screen.height();
}

// Russian is chosen through its click handler. Saving as records one save request, and loading
// records one open request once Discard answers the save-changes question raised by the painted
// cells.
TEST_F(EditorLanguage, DialogRequestsCarryTheTitlesOfTheLanguage)
{
    form->Russian1Click();
    paint(cell::player, 3, 3);
    paint(cell::diamond, 4, 3);
    form->Savelevelas1Click();
    log.answer = EditorDialogs::Answer::Discard;   // "Save changes?" before loading
    form->Loadlevel1Click();
    ASSERT_EQ(log.saveRequests.size(), 1u);
    ASSERT_EQ(log.openRequests.size(), 1u);
    // The requests carry the Russian entries joined by ';;', without the pipe-separated patterns
    // that the form's own filter strings hold.
    const QString filter = QStringLiteral("Уровни для игры Tarnholt (level*.bmp);;Все файлы (*.*)");
    EXPECT_EQ(log.saveRequests[0].title, QStringLiteral("Сохранение игрового уровня"));
    EXPECT_EQ(log.saveRequests[0].filter, filter);
    EXPECT_EQ(log.openRequests[0].title, QStringLiteral("Открытие игрового уровня"));
    EXPECT_EQ(log.openRequests[0].filter, filter);
}

// DejaVu Sans runs wider than the face the box was laid out for: every text
// must still fit its label in both languages.
TEST_F(EditorLanguage, TheAboutBoxTextsFitTheirLabels)
{
    Tform2& about = *form->form2;
    for (bool english : {true, false}) {
        // Each language is chosen before measuring, because the label widths stay fixed while only
        // the texts change.
        english ? form->English1Click() : form->Russian1Click();
        // Single-line labels must fit their text advance within their width. Label2 wraps, so it
        // is checked instead by the height it needs at its own width.
        for (QLabel* label : std::initializer_list<QLabel*>{about.Label1, about.Label3, about.Label4, about.Label5, about.Label7, about.Label10})
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        EXPECT_LE(about.Label2->heightForWidth(about.Label2->width()), about.Label2->height());
        EXPECT_LE(form->statuslabel->fontMetrics().horizontalAdvance(form->statuslabel->text()),
                  form->statuslabel->width());
    }
}
