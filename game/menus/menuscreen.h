#pragma once

#include <array>
#include <cstdint>
#include <map>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class MenuHost;
class MenuLabel;
class FileList;
struct TextPair;

// The panels of the menu screen. `none` is the "no panel" argument of
// ShowMenu.
enum class MenuPanel : std::uint8_t {
    none,
    mainbevel,
    newbevel,
    loadbevel,
    savebevel,
    keysbevel,
    aboutbevel,
    skinsbevel,
    languagebevel,
};

// The menus of the game window: the main panel and its seven sub-menu
// panels with every line, list and field, the highlight (menu_item and
// ShowMenu), the menu keys of phases 0 and 1, the clicks and double clicks
// on the lines, and the menu commands. The window (TForm1) owns one
// MenuScreen and implements MenuHost for it.
//
// How the window uses it:
//  - FormCreate: construct it once `paper` exists (the panels are created as
//    children of `parent`, stacked above the siblings created before them;
//    create or raise titlepanel, TopPanel and MessagePanel after it), then
//    layout(W, H) (steps 5 and 6), set_hotkey(80 + i, keybindings[i], 1)
//    for the twelve slots, setlanguage(english), pointFileLists() once the
//    folders exist (step 13). menu_item starts at 1 with the design colours
//    ("New game" aqua; 2, 4, 110 and 11 gray; the rest white).
//  - FormKeyDown, phases 0 and 1: keyDown(vk, shift, ctrl, alt), and then let
//    Qt deliver the same key to the focused widget as usual (never consume
//    it): the lists move their selection, the name field edits its text.
//    Call keyDown once per key press: an application event filter sees an
//    unaccepted key press again at each parent it is handed on to (a list
//    passes Enter on to its panel, then to the window), so take the key only
//    where it is first delivered (the focus widget, or the window when
//    nothing has the focus). A key's receiver is fixed before keyDown runs:
//    when keyDown moves the focus, the key still goes to the old widget.
//  - Suspend sequence: after phase := 1, call setSuspendedLook() where the
//    sequence sets the colours of menu7/menu2/menu4/menu110, then
//    ShowMenu(MenuPanel::mainbevel, true, 1, 10).
//  - Game-over sequence: setNoGameLook(), ShowMenu(MenuPanel::mainbevel,
//    true, 1, 10), then phase := 0.
//  - Load/save keys: ShowMenu(MenuPanel::loadbevel, true, 20, 1) or
//    ShowMenu(MenuPanel::savebevel, true, 30, 1); from the pause also
//    rereadLoadList() / rereadSaveList() afterwards.
//  - The mouse handlers are wired inside; they ask host.phase() and act in
//    phases 0 and 1 only.
//  - Focus: only the lists and the name field take the keyboard focus, and
//    a panel that closes gives it up (the focus widget is then none, so keys
//    go to the window). Widgets of the window itself should not take the
//    focus either (Qt::NoFocus), or Tab in the Save and Skins panels would
//    reach them.
//  - Lifetime: a QObject child of `parent`; holding it in a unique_ptr
//    member of the window is fine as well.
class MenuScreen : public QObject {
    Q_OBJECT
public:
    // Builds every panel hidden except mainbevel, at (0, 0) until layout().
    MenuScreen(QWidget* parent, MenuHost& host);
    ~MenuScreen() override;

    // Screen size W x H: places mainbevel at ((W-185)/2, ((H-173)*3)/5) and
    // every sub-menu at mainbevel's right edge, level with the line that
    // opens it.
    void layout(int W, int H);

    // Point loadmenu, savemenu2 (if D + "save/" exists) and skinsfilelist
    // (if D + "skins/" exists) at their folders and read them.
    void pointFileLists();

    // Menu keys of phases 0 and 1. vk is the Windows virtual-key code.
    // Does not consume the key.
    void keyDown(std::uint16_t vk, bool shift, bool ctrl, bool alt);

    // The one operation that moves the highlight and opens or closes panels:
    // un-highlight oldItem, show/hide panel (if not none), highlight newItem
    // (with its side effects on 10, 20, 30, 31, 100), menu_item := newItem.
    void ShowMenu(MenuPanel panel, bool visible, std::uint8_t newItem, std::uint8_t oldItem);

    // Id of the highlighted line.
    std::uint8_t menu_item() const { return menuItem_; }

    // Set the text colour of a line directly (suspend/game-over sequences).
    // Unknown ids are ignored.
    void setLineColour(std::uint8_t id, const QColor& colour);
    // Lines 2, 4, 110 white and 7 gray (a game is suspended).
    void setSuspendedLook();
    // Lines 2, 4, 110 gray and 7 white (no game in progress).
    void setNoGameLook();

    // Every caption in English (flag 1) or Russian (any other value), in
    // order, ending with host.setLevelLabelLanguage(flag). Does not change
    // the host's language flag.
    void setlanguage(std::uint8_t flag);

    // Key names and key capture of the Controls panel. id is a value box id
    // 80..91 (slot id - 80), key a virtual-key code. Mode 1 only shows the
    // key's name ("<none>" for 0; a code without a name for the slot's kind
    // leaves the caption as it is). Mode 0 is key capture, run by keyDown:
    // the key is bound to the slot in host.bindings() if the slot accepts it
    // (captureKey), a slot that gave it up shows "<none>", and the highlight
    // moves back to the action line id - 40 whatever the key was.
    void set_hotkey(std::uint8_t id, std::uint8_t key, int mode);

    // Re-read the saved-games folder into loadmenu / savemenu2 (emptied when
    // D + "save/" is not a folder).
    void rereadLoadList();
    void rereadSaveList();

    // One step of the skin preview, run by each tick of Timer3 outside the
    // title: frame n (0..11) of the atlas being previewed.
    void skinPreviewStep(int n);
    // The atlas being previewed (previewImage).
    const QImage& previewImage() const { return previewImage_; }

    // The two 29 x 15 flags in the Language panel (pictures of the window).
    void setFlagPictures(const QPixmap& english, const QPixmap& russian);

    // ---- read back (window and tests) ------------------------------------
    QWidget* panel(MenuPanel panel) const;
    // The widget of a menu line id (labels, lists, name field); nullptr for
    // ids outside the tables.
    QWidget* line(std::uint8_t id) const;
    // Current text colour of a line; invalid QColor for unknown ids.
    QColor lineColour(std::uint8_t id) const;
    // Any element by its name ("menu1", "aboutnumber2", "GroupBox1", ...).
    QWidget* element(const QString& name) const;
    FileList* loadmenu() const { return loadmenu_; }
    FileList* savemenu2() const { return savemenu2_; }
    QLineEdit* savemenu1() const { return savemenu1_; }
    FileList* skinsmenu1() const { return skinsmenu1_; }
    FileList* skinsfilelist() const { return skinsfilelist_; }
    QLabel* skinpreview() const { return skinpreview_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    MenuLabel* addLine(QWidget* panel, const char* name, std::uint8_t id, int left, int top);
    QLabel* addText(QWidget* panel, const char* name, int left, int top, bool bold);
    void resizeLabel(QLabel* label);
    void applyCaptions(std::uint8_t flag);

    // colours and enabling rules
    bool enabled(std::uint8_t id, bool highlighted) const;
    void setNormal(std::uint8_t id);
    void setHighlighted(std::uint8_t id);
    bool externalLevelExists(int n) const;

    // navigation
    void open(MenuPanel panel, std::uint8_t item);
    void close(MenuPanel panel, std::uint8_t item);
    void moveTo(std::uint8_t item);
    void pressRight();
    void pressLeft();
    void pressEnter();
    void command(std::uint8_t id);

    // mouse
    void lineClicked(std::uint8_t id);
    void lineDoubleClicked(std::uint8_t id);
    void highlightClicked(std::uint8_t& id, bool doubleClick);

    // commands
    void commandNewGame(bool internalLevels);
    void commandBackToGame();
    void commandTerminate();
    void commandLevelsInfo();
    void commandSkins();
    void commandLanguage(std::uint8_t flag);
    void commandWebPage(const char* englishPath, const char* russianPath);
    void commandLoad();
    void commandSave();
    void commandTakeName();
    void commandDelete();
    void commandApplySkin();

    // list clicks and the skin preview
    void savemenu2Click();
    void skinsmenu1Click();
    void skinsmenu1KeyUp(int qtKey);
    void previewSelectedSkin(bool byClick);
    void showPreview();
    QString skinFolder() const;
    void showMessage(const TextPair& message);

    MenuHost& host_;
    QWidget* parent_;
    std::uint8_t menuItem_ = 1;

    std::array<QWidget*, 9> panels_{};
    std::map<std::uint8_t, QWidget*> lines_;
    std::array<QLabel*, 12> keyValues_{};
    FileList* loadmenu_ = nullptr;
    FileList* savemenu2_ = nullptr;
    QLineEdit* savemenu1_ = nullptr;
    FileList* skinsmenu1_ = nullptr;
    FileList* skinsfilelist_ = nullptr;
    QLabel* skinpreview_ = nullptr;
    QImage previewImage_;    // the atlas being previewed
    QImage previewPicture_;  // what skinpreview shows, 240 x 60
    bool previewFailed_ = false;  // the selected entry could not be read; its failure stands
    QGroupBox* groupBox1_ = nullptr;
    QLabel* flagEnglish_ = nullptr;
    QLabel* flagRussian_ = nullptr;
    bool savemenu1Pressed_ = false;
};
