/*
 * Builds the menu widgets under the parent window and keeps lookups to them: panels_ by MenuPanel
 * value, lines_ by item id, and keyValues_ by key slot. The constructor runs build. build creates
 * every panel hidden except mainbevel, registers the clickable lines and file lists in lines_,
 * routes MenuLabel signals to lineClicked and lineDoubleClicked, and installs this object as an
 * event filter on the Save and Skins widgets. layout places the panels for a window size.
 * pointFileLists and the reread methods aim the file lists at folders under programFolder.
 * applyCaptions sets each caption by looking up its element name and narrowing any caption that
 * would overrun.
 */
#include "menuscreen.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "filelist.h"
#include "files.h"
#include "keycapture.h"
#include "keynames.h"
#include "language.h"
#include "menucolours.h"
#include "menuhost.h"
#include "menulabel.h"
#include "menunav.h"
#include "pixelart.h"

namespace {

// Height in pixels of every label and value box; the main lines sit 16 pixels apart.
constexpr int lineHeight = 13;
// Rows of mainbevel whose line opens a sub-menu, marked by ">" at left 168.
constexpr int markerRows[] = {8, 56, 72, 88, 104, 120, 136};
// resizeLabel also ends main-menu captions on a marker row 4 pixels before this column.
constexpr int markerLeft = 168;

// Bold for the lines and the save and load lists; plain for the markers, the skins list and the
// preview frame.
QFont menuFont(bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// Changes one role on a copy of the widget's palette and sets the copy back, so every other role
// keeps its value.
void setForeground(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A Window colour is painted only when autoFillBackground is on, so it is switched on here.
void setBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    setForeground(widget, role, colour);
}

// build shows only mainbevel afterwards; every other panel stays hidden until opened.
QWidget* makePanel(QWidget* parent, const char* name, int width, int height)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->resize(width, height);
    setBackground(panel, QPalette::Window, Qt::black);
    panel->hide();
    return panel;
}

// A file list or the name field: black, white text.
void styleField(QWidget* widget, bool bold)
{
    widget->setFont(menuFont(bold));
    QPalette palette = widget->palette();
    // All three colour groups get the same colours, so a field looks the same whether its window
    // is active, inactive or the field is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::Text, menucolour::normal);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

MenuScreen::MenuScreen(QWidget* parent, MenuHost& host) : QObject(parent), host_(host), parent_(parent)
{
    build();
}

MenuScreen::~MenuScreen() = default;

// The label starts 1 pixel wide; resizeLabel widens it once its text is set.
QLabel* MenuScreen::addText(QWidget* panel, const char* name, int left, int top, bool bold)
{
    auto* label = new QLabel(panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(menuFont(bold));
    setForeground(label, QPalette::WindowText, menucolour::normal);
    label->move(left, top);
    label->resize(1, lineHeight);
    return label;
}

// Same as addText but bold and clickable, and recorded in lines_ under its id so line() can find
// it.
MenuLabel* MenuScreen::addLine(QWidget* panel, const char* name, std::uint8_t id, int left, int top)
{
    auto* label = new MenuLabel(panel, id);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(menuFont(true));
    setForeground(label, QPalette::WindowText, menucolour::normal);
    label->move(left, top);
    label->resize(1, lineHeight);
    connect(label, &MenuLabel::clicked, this, &MenuScreen::lineClicked);
    connect(label, &MenuLabel::doubleClicked, this, &MenuScreen::lineDoubleClicked);
    lines_[id] = label;
    return label;
}

// The label grows to its text. DejaVu Sans runs wider than the face the
// panels were laid out for, so a caption that would reach the ">" markers,
// the key value boxes or the panel's edge is set a little narrower instead.
void MenuScreen::resizeLabel(QLabel* label)
{
    QWidget* panel = label->parentWidget();
    // By default the caption must end 4 pixels short of the panel's right edge.
    int limit = panel->width() - 4;
    // On a marker row of mainbevel, captions left of the markers must end before 168. In
    // keysbevel, action captions must end before the value boxes at 136. Rows without a marker,
    // such as Exit at 152, keep the panel limit. The markers themselves sit at 168, so they also
    // keep the panel limit.
    if (panel == this->panel(MenuPanel::mainbevel) && label->x() < markerLeft &&
        std::find(std::begin(markerRows), std::end(markerRows), label->y()) != std::end(markerRows))
        limit = markerLeft - 4;
    else if (panel == this->panel(MenuPanel::keysbevel) && label->x() < 136)
        limit = 136 - 4;
    QFont font = label->font();
    // The stretch is reset first, so a label sized again after a language change is measured at
    // its natural width.
    font.setStretch(QFont::AnyStretch);
    const int room = limit - label->x();
    const int width = QFontMetrics(font).horizontalAdvance(label->text());
    // For example, room 160 and a text 200 wide give stretch 16000/200 = 80. If the text is still
    // too wide, the loop narrows it one step at a time, never below 50. A label that starts past
    // its limit has no room and is left as it is.
    if (width > room && room > 0) {
        int stretch = std::max(50, room * 100 / width);
        font.setStretch(stretch);
        while (stretch > 50 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
            font.setStretch(--stretch);
    }
    label->setFont(font);
    // The height is fixed to lineHeight whatever the font's size hint says.
    label->resize(label->sizeHint().width(), lineHeight);
}

void MenuScreen::build()
{
    // Panels are children of the parent window, not of this object, and are recorded in panels_
    // for panel() and element().
    auto panelAt = [this](MenuPanel p, const char* name, int w, int h) {
        QWidget* panel = makePanel(parent_, name, w, h);
        panels_[static_cast<std::size_t>(p)] = panel;
        return panel;
    };

    // Main menu.
    QWidget* main = panelAt(MenuPanel::mainbevel, "mainbevel", 185, 173);
    addLine(main, "menu1", 1, 8, 8);
    addLine(main, "menu2", 2, 8, 24);
    addLine(main, "menu110", 110, 8, 40);
    addLine(main, "menu3", 3, 8, 56);
    addLine(main, "menu4", 4, 8, 72);
    addLine(main, "menu5", 5, 8, 88);
    addLine(main, "menu6", 6, 8, 104);
    addLine(main, "menu7", 7, 8, 120);
    addLine(main, "menu8", 8, 8, 136);
    addLine(main, "menu9", 9, 8, 152);
    // The markers are plain QLabels named arrow1..arrow7 in row order; they have no id and take no
    // clicks.
    int arrow = 1;
    for (int top : markerRows) {
        const QByteArray name = "arrow" + QByteArray::number(arrow++);
        QLabel* marker = addText(main, name.constData(), markerLeft, top, false);
        marker->setText(QStringLiteral(">"));
        resizeLabel(marker);
    }
    main->show();

    // New game.
    QWidget* fresh = panelAt(MenuPanel::newbevel, "newbevel", 240, 41);
    addLine(fresh, "newmenu1", 10, 8, 8);
    addLine(fresh, "newmenu2", 11, 8, 24);

    // Load game: the whole list is line 20.
    QWidget* load = panelAt(MenuPanel::loadbevel, "loadbevel", 257, 117);
    // The lists have no folder yet; pointFileLists or the reread methods give them one.
    loadmenu_ = new FileList(load, QStringLiteral("*.hvk"));
    loadmenu_->setObjectName(QStringLiteral("loadmenu"));
    loadmenu_->setGeometry(8, 8, 241, 97);
    styleField(loadmenu_, true);
    lines_[20] = loadmenu_;

    // Save game: name field 30, list 31.
    QWidget* save = panelAt(MenuPanel::savebevel, "savebevel", 257, 141);
    savemenu1_ = new QLineEdit(save);
    savemenu1_->setObjectName(QStringLiteral("savemenu1"));
    savemenu1_->setGeometry(8, 8, 241, 21);
    styleField(savemenu1_, true);
    lines_[30] = savemenu1_;
    savemenu2_ = new FileList(save, QStringLiteral("*.hvk"));
    savemenu2_->setObjectName(QStringLiteral("savemenu2"));
    savemenu2_->setGeometry(8, 32, 241, 97);
    styleField(savemenu2_, true);
    lines_[31] = savemenu2_;

    // Controls: action lines 40..51 and their value boxes 80..91.
    QWidget* keys = panelAt(MenuPanel::keysbevel, "keysbevel", 240, 205);
    for (int n = 1; n <= 12; ++n) {
        const int top = 8 + 16 * (n - 1);
        const QByteArray action = "keysmenu" + QByteArray::number(n);
        addLine(keys, action.constData(), static_cast<std::uint8_t>(39 + n), 8, top);
        const QByteArray value = action + "_" + QByteArray::number(n);
        MenuLabel* box = addLine(keys, value.constData(), static_cast<std::uint8_t>(79 + n), 136, top);
        // The box keeps a fixed 78-pixel width instead of growing to its text, and shows noKeyName
        // until a binding caption replaces it.
        box->setGeometry(136, top, 78, lineHeight);
        box->setAlignment(Qt::AlignCenter);
        setBackground(box, QPalette::Window, menucolour::valueBox);
        box->setText(QString::fromLatin1(noKeyName));
        keyValues_[static_cast<std::size_t>(n - 1)] = box;
    }

    // Levels info: two fixed lines with their numbers, and line 60.
    QWidget* about = panelAt(MenuPanel::aboutbevel, "aboutbevel", 240, 61);
    addText(about, "aboutmenu1", 8, 8, true);
    addText(about, "aboutmenu2", 8, 24, true);
    // Each number is right-aligned in a 40-pixel box, so counts of any width line up on the right.
    // commandLevelsInfo rewrites aboutnumber2.
    for (auto [name, top, text] : {std::tuple{"aboutnumber1", 8, "30"}, std::tuple{"aboutnumber2", 24, "0"}}) {
        QLabel* number = addText(about, name, 0, top, true);
        number->setGeometry(169 - 40, top, 40, lineHeight); // right edge at 169
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        number->setText(QString::fromLatin1(text));
    }
    addLine(about, "aboutmenu3", 60, 8, 40);

    // Language: a flag before each line.
    QWidget* language = panelAt(MenuPanel::languagebevel, "languagebevel", 240, 45);
    // Both flag labels stay empty until setFlagPictures is called.
    flagEnglish_ = new QLabel(language);
    flagEnglish_->setObjectName(QStringLiteral("languageflag1"));
    flagEnglish_->setGeometry(8, 7, 29, 15);
    flagRussian_ = new QLabel(language);
    flagRussian_->setObjectName(QStringLiteral("languageflag2"));
    flagRussian_->setGeometry(8, 23, 29, 15);
    addLine(language, "languagemenu1", 70, 48, 8);
    addLine(language, "languagemenu2", 71, 48, 24);

    // Skins: list 100, web line 101, the preview frame, and the unseen file
    // list below the panel's edge that stands for line 101 when focused.
    QWidget* skins = panelAt(MenuPanel::skinsbevel, "skinsbevel", 257, 177);
    skinsmenu1_ = new FileList(skins, QStringLiteral("*.bmp"));
    skinsmenu1_->setObjectName(QStringLiteral("skinsmenu1"));
    skinsmenu1_->setGeometry(8, 8, 241, 69);
    styleField(skinsmenu1_, false);
    lines_[100] = skinsmenu1_;
    addLine(skins, "skinsmenu2", 101, 8, 82);
    groupBox1_ = new QGroupBox(skins);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    groupBox1_->setGeometry(6, 96, 244, 74);
    groupBox1_->setFont(menuFont(false));
    setForeground(groupBox1_, QPalette::WindowText, menucolour::normal);
    skinpreview_ = new QLabel(groupBox1_);
    skinpreview_->setObjectName(QStringLiteral("skinpreview"));
    skinpreview_->setGeometry(2, 12, 240, 60);
    // This list is not recorded in lines_, so line(101) is the skinsmenu2 label. Focusing the list
    // still highlights 101 through eventFilter.
    skinsfilelist_ = new FileList(skins, QStringLiteral("*.bmp"));
    skinsfilelist_->setObjectName(QStringLiteral("skinsfilelist"));
    skinsfilelist_->setGeometry(8, 248, 241, 69);

    // Focus follows into the Save and Skins panels; double clicks on lists.
    for (QWidget* w : {static_cast<QWidget*>(savemenu1_), static_cast<QWidget*>(savemenu2_),
                       static_cast<QWidget*>(skinsmenu1_), static_cast<QWidget*>(skinsfilelist_)})
        w->installEventFilter(this);
    // Clicks and double clicks arrive at a list's viewport, not at the list, so these three lists
    // are filtered there. skinsfilelist_ has only its focus watched.
    for (FileList* list : {loadmenu_, savemenu2_, skinsmenu1_})
        list->viewport()->installEventFilter(this);

    // Design look: English captions, "New game" highlighted, the lines that
    // need a game (and the external levels line) gray.
    applyCaptions(1);
    setLineColour(1, menucolour::highlighted);
    for (std::uint8_t id : {2, 4, 110, 11})
        setLineColour(id, menucolour::disabled);
}

void MenuScreen::layout(int W, int H)
{
    QWidget* main = panel(MenuPanel::mainbevel);
    // For example, W 640 and H 480 give left (640-185)/2 = 227 and top (480-173)*3/5 = 184, so the
    // sub-menus start at x 412.
    const int left = (W - main->width()) / 2;
    const int top = ((H - main->height()) * 3) / 5;
    main->move(left, top);
    const int subLeft = left + main->width();
    panel(MenuPanel::newbevel)->move(subLeft, top);
    const std::pair<MenuPanel, int> below[] = {
        {MenuPanel::loadbevel, 48}, {MenuPanel::savebevel, 64},  {MenuPanel::keysbevel, 80},
        {MenuPanel::aboutbevel, 96}, {MenuPanel::skinsbevel, 112}, {MenuPanel::languagebevel, 128},
    };
    for (auto [p, offset] : below)
        panel(p)->move(subLeft, top + offset);
}

void MenuScreen::pointFileLists()
{
    const QString d = host_.programFolder();
    const QString saves = d + QStringLiteral("save/");
    // A missing folder leaves a list's earlier folder in place. The reread methods instead pass an
    // empty path, which empties the list.
    if (files::folderExists(saves)) {
        loadmenu_->setDirectory(saves);
        savemenu2_->setDirectory(saves);
    }
    const QString skins = d + QStringLiteral("skins/");
    if (files::folderExists(skins))
        skinsfilelist_->setDirectory(skins);
}

void MenuScreen::setlanguage(std::uint8_t flag)
{
    applyCaptions(flag);
    host_.setLevelLabelLanguage(flag);
}

void MenuScreen::applyCaptions(std::uint8_t flag)
{
    // Flag 1 picks the English text and any other value the Russian. A caption whose element is
    // missing, or is neither a label nor a group box, is skipped.
    for (const Caption& caption : captions) {
        const QString text = QString::fromUtf8(flag == 1 ? caption.english : caption.russian);
        QWidget* w = element(QString::fromLatin1(caption.element));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(text);
            resizeLabel(label);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            box->setTitle(text);
        }
    }
}

// Mode 0 is a key captured in the Controls panel; mode 1 only writes a slot's caption. Ids outside
// 80..91 do nothing, and box 80 + s shows slot s.
void MenuScreen::set_hotkey(std::uint8_t id, std::uint8_t key, int mode)
{
    if (!menunav::isValueBox(id))
        return;
    const int slot = id - 80;
    if (mode == 0) {
        // captureKey binds the key to this slot and returns the slots that held it before; their
        // boxes go back to noKeyName.
        for (int cleared : captureKey(host_.bindings(), slot, key).cleared)
            keyValues_[static_cast<std::size_t>(cleared)]->setText(QString::fromLatin1(noKeyName));
    }
    // A captured key without a code (one the game cannot tell) names nothing:
    // "<none>" would claim the slot had been cleared.
    if (auto name = bindingCaption(slot, key); name && (mode == 1 || key != 0))
        keyValues_[static_cast<std::size_t>(slot)]->setText(QString::fromStdString(*name));
    // Capture ends after one key, whatever the key did.
    if (mode == 0)
        ShowMenu(MenuPanel::none, false, static_cast<std::uint8_t>(id - 40), id);
}

void MenuScreen::rereadLoadList()
{
    // Setting the directory reads the folder again. If the save folder has gone, the empty path
    // empties the list instead of keeping stale names.
    const QString saves = host_.programFolder() + QStringLiteral("save/");
    loadmenu_->setDirectory(files::folderExists(saves) ? saves : QString());
}

void MenuScreen::rereadSaveList()
{
    // The save list shares the load list's folder but is read on its own.
    const QString saves = host_.programFolder() + QStringLiteral("save/");
    savemenu2_->setDirectory(files::folderExists(saves) ? saves : QString());
}

void MenuScreen::setFlagPictures(const QPixmap& english, const QPixmap& russian)
{
    // Each picture becomes an image and goes through pixelArt with its label's device pixel ratio.
    flagEnglish_->setPixmap(pixelArt(english.toImage(), flagEnglish_->devicePixelRatioF()));
    flagRussian_->setPixmap(pixelArt(russian.toImage(), flagRussian_->devicePixelRatioF()));
}

QWidget* MenuScreen::panel(MenuPanel p) const
{
    return panels_[static_cast<std::size_t>(p)];
}

QWidget* MenuScreen::line(std::uint8_t id) const
{
    // Returns null for an id build registered nothing under. Ids 20, 31 and 100 give file lists,
    // and 30 gives the name field, not labels.
    const auto it = lines_.find(id);
    return it == lines_.end() ? nullptr : it->second;
}

QWidget* MenuScreen::element(const QString& name) const
{
    // Panels are searched in panels_ order, matching each panel's own name before its descendants,
    // nested ones in GroupBox1 included. The first match wins, and widgets outside the panels are
    // never found.
    for (QWidget* p : panels_) {
        if (!p)
            continue;
        if (p->objectName() == name)
            return p;
        if (auto* child = p->findChild<QWidget*>(name))
            return child;
    }
    return nullptr;
}
