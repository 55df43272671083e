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

void MenuScreen::commandLanguage(std::uint8_t flag)
{
    host_.setEnglish(flag);
    setlanguage(flag);
}

void MenuScreen::showMessage(const TextPair& message)
{
    host_.showmessageimage(QString::fromStdString(message.english), QString::fromStdString(message.russian));
}

// The result of opening the page is not looked at.
void MenuScreen::commandWebPage(const char* englishPath, const char* russianPath)
{
    const QString address = QString::fromLatin1(website::address) +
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
        showMessage(files::deleteFile(path) ? msgGameDeleted(n) : msgCannotDelete(n));
        host_.setPhase(host_.phase() == phase_menu_game ? phase_notice_game : phase_notice);
    }
    loadmenu_->reread();
}

// Loads the chosen saved game; one that vanished since the list was read
// only makes the list read its folder again.
void MenuScreen::commandLoad()
{
    if (loadmenu_->count() == 0)
        return;
    if (loadmenu_->selectedEntry() < 0)
        loadmenu_->selectEntry(0);
    const QString path = host_.programFolder() + QStringLiteral("save/") + loadmenu_->selectedText();
    if (files::fileExists(path))
        host_.loadsavegame(path, 1);
    else
        loadmenu_->reread();
}

// Saves under the typed name, ".hvk" appended unless the name holds it
// somewhere already (with this exact case). An absolute name stays absolute,
// so the save refuses it as a place outside the save folder.
void MenuScreen::commandSave()
{
    QString name = savemenu1_->text();
    const QString extension = QStringLiteral(".hvk");
    if (name.isEmpty() || name == extension)
        return;
    if (!name.contains(extension, Qt::CaseSensitive))
        name += extension;
    const bool absolute = name.startsWith(QLatin1Char('/'));
    host_.loadsavegame(absolute ? name : host_.programFolder() + QStringLiteral("save/") + name, 0);
}

// A click on the save list takes the clicked name into the name field; the
// highlight stays where it is.
void MenuScreen::savemenu2Click()
{
    if (!panel(MenuPanel::savebevel)->isVisible() || savemenu2_->count() == 0)
        return;
    if (savemenu2_->selectedEntry() < 0)
        savemenu2_->selectEntry(0);
    savemenu1_->setText(savemenu2_->selectedText());
}
