// The commands of the menu lines.

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

#include "filelist.h"
#include "files.h"
#include "language.h"
#include "menuhost.h"
#include "menuscreen.h"
#include "website.h"

void MenuScreen::commandNewGame(bool internalLevels)
{
    if (!internalLevels && !externalLevelExists(1))
        return;
    panel(MenuPanel::mainbevel)->hide();
    panel(MenuPanel::newbevel)->hide();
    host_.startNewGame(internalLevels);
}

void MenuScreen::commandBackToGame()
{
    if (host_.phase() != phase_menu_game)
        return;
    ShowMenu(MenuPanel::none, false, 1, 2);
    panel(MenuPanel::mainbevel)->hide();
    host_.backToGame();
}

void MenuScreen::commandTerminate()
{
    if (host_.phase() != phase_menu_game)
        return;
    host_.terminateGame();
    // Line 110 turns gray by its rule now that no game is in progress.
    ShowMenu(MenuPanel::none, false, 1, 110);
    setNoGameLook();
}

// Counts level1.bmp, level2.bmp, ... up to the first missing number.
void MenuScreen::commandLevelsInfo()
{
    int count = 0;
    while (externalLevelExists(count + 1))
        ++count;
    if (auto* number = qobject_cast<QLabel*>(element(QStringLiteral("aboutnumber2"))))
        number->setText(QString::number(count));
    open(MenuPanel::aboutbevel, 60);
}

// Fills the skin list from the skins folder behind the default entry and
// opens the panel on it. The preview and the entry of the skin in use come
// with the skin settings.
void MenuScreen::commandSkins()
{
    const QString skins = host_.programFolder() + QStringLiteral("skins/");
    skinsfilelist_->setDirectory(files::folderExists(skins) ? skins : QString());
    QStringList entries = skinsfilelist_->entries();
    entries.prepend(QString::fromStdString(defaultSkinEntry().in(host_.english())));
    skinsmenu1_->setEntries(entries);
    open(MenuPanel::skinsbevel, 100);
    skinsmenu1_->selectEntry(0);
}

void MenuScreen::commandLanguage(std::uint8_t flag)
{
    host_.setEnglish(flag);
    setlanguage(flag);
}

// The result of opening the page is not looked at.
void MenuScreen::commandWebPage(const char* englishPath, const char* russianPath)
{
    const QString address = QString::fromLatin1(kWebSite) +
                            QString::fromLatin1(host_.english() == 1 ? englishPath : russianPath);
    QDesktopServices::openUrl(QUrl(address));
}

// Takes the selected saved game's name into the name field.
void MenuScreen::commandTakeName()
{
    if (savemenu2_->count() == 0)
        return;
    if (savemenu2_->selectedEntry() < 0)
        savemenu2_->selectEntry(0);
    savemenu1_->setText(savemenu2_->selectedText());
    moveTo(30);
}

// Delete key on the load list.
void MenuScreen::commandDelete()
{
    if (loadmenu_->count() == 0 || loadmenu_->selectedEntry() < 0)
        return;
    const QString name = loadmenu_->selectedText();
    const QString path = host_.programFolder() + QStringLiteral("save/") + name;
    // A file that vanished since the list was read gives no message, so the
    // menu stays in its phase: a notice phase with nothing on the screen would
    // swallow every key but Enter.
    if (files::fileExists(path)) {
        const std::string n = name.toStdString();
        const TextPair message = files::deleteFile(path) ? msgGameDeleted(n) : msgCannotDelete(n);
        host_.showmessageimage(QString::fromStdString(message.english), QString::fromStdString(message.russian));
        host_.setPhase(host_.phase() == phase_menu_game ? phase_notice_game : phase_notice);
    }
    loadmenu_->reread();
}

// Loading and saving games and applying a skin come with the saved-games
// and skins work; their lines are shown and highlighted already.
void MenuScreen::commandLoad() {}
void MenuScreen::commandSave() {}
void MenuScreen::commandApplySkin() {}
