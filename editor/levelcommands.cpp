// The "Levels" menu: New level, Load level, Save level, Save level as, Exit.
#include "Unit1.h"

#include <QAction>
#include <QCloseEvent>
#include <utility>

#include "proofkeeper.h"

#include "editortexts.h"
#include "files.h"
#include "levelcheck.h"
#include "levelfiles.h"

void TForm1::setCaption()
{
    const QString caption = QString::fromLatin1(editortext::caption);
    // With a level open, the caption becomes the fixed caption followed by " - [path]". A new,
    // unnamed level shows the fixed caption alone.
    setWindowTitle(current_level.isEmpty() ? caption : caption + QStringLiteral(" - [") + current_level + QLatin1Char(']'));
}

void TForm1::Newlevel1Click()
{
    // The user is asked first, so a cancel leaves the caption, the document and the proof
    // untouched.
    if (!mayDropChanges()) return;
    current_level.clear();
    setCaption();
    document.newLevel();
    showFreshLevel();
    proofKeeper_->drop();
    checkProof();
}

void TForm1::Loadlevel1Click()
{
    if (!mayDropChanges()) return;
    const QString path = dialogs_->openLevel(
        this, {OpenPictureDialog1.title, levelfiles::dialogFilter(OpenPictureDialog1.filter),
               levelfiles::startingFolder(D_), QString(), english != 0});
    if (path.isEmpty()) return;
    std::optional<Bitmap> picture = levelfiles::load(path);
    // A failed load leaves the document and current_level as they were.
    if (!picture) {
        dialogs_->message(this, editortext::cannotLoad.pick(english));
        return;
    }
    document.load(std::move(*picture));
    showFreshLevel();
    // The path is taken only after the load succeeds, so the caption never names a file that
    // failed to load.
    current_level = path;
    setCaption();
    proofKeeper_->drop();
    checkProof();
}

bool TForm1::levelPasses()
{
    const LevelCheck check = checkLevel(level_source);
    if (!check.passed()) dialogs_->message(this, checkErrorText(check, english));
    return check.passed();
}

bool TForm1::writeLevel(const QString& path)
{
    if (levelfiles::save(level_source, path)) return true;
    dialogs_->message(this, editortext::cannotSave.pick(english) + path + QLatin1Char('\''));
    return false;
}

bool TForm1::saveLevel()
{
    // The check runs before the write, and markSaved runs only after a successful write. A refused
    // or failed save therefore keeps the level marked modified.
    if (!levelPasses() || !writeLevel(current_level)) return false;
    document.markSaved();
    landChanges();
    levelSaved(current_level);
    return true;
}

bool TForm1::saveLevelAs()
{
    if (!levelPasses()) return false;
    // The dialog starts in the levels folder every time, with the first free name.
    const QString folder = levelfiles::startingFolder(D_);
    // The proposed name is the word "level" followed by the folder's first free number, for
    // example level7.
    const QString name = QStringLiteral("level%1").arg(levelfiles::proposedNumber(folder));
    QString path = dialogs_->saveLevel(
        this, {SavePictureDialog1.title, levelfiles::dialogFilter(SavePictureDialog1.filter), folder, name,
                  english != 0});
    if (path.isEmpty()) return false;
    path = levelfiles::withDefaultExtension(path);
    // A failed write keeps the old path and caption and leaves the changes unsaved.
    if (!writeLevel(path)) return false;
    // levelSaved receives the path the level had before this save. That path is empty for a level
    // that was never named.
    const QString former = std::exchange(current_level, path);
    setCaption();
    document.markSaved();
    landChanges();
    levelSaved(former);
    return true;
}

void TForm1::Savelevel1Click() { saveLevel(); }

void TForm1::Savelevelas1Click() { saveLevelAs(); }

// Unsaved changes are never dropped without a word: the user saves them,
// lets them go, or keeps working.
bool TForm1::mayDropChanges()
{
    if (!modified()) return true;
    namespace tx = editortext;
    switch (dialogs_->askSaveChanges(this, tx::saveChanges.pick(english), tx::answerSave.pick(english),
                                     tx::answerDiscard.pick(english), tx::answerCancel.pick(english))) {
    case EditorDialogs::Answer::Save:
        // A level that has never been named goes through Save As. If that dialog is cancelled or
        // the save fails, false is returned and the changes are not dropped.
        return current_level.isEmpty() ? saveLevelAs() : saveLevel();
    case EditorDialogs::Answer::Discard:
        return true;
    case EditorDialogs::Answer::Cancel:
        // On Cancel, control falls through to the false below, so the caller keeps the level.
        break;
    }
    return false;
}

void TForm1::Exit1Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the window goes through the same question as New and Load, so the window stays open
    // when the user cancels.
    if (mayDropChanges())
        event->accept();
    else
        event->ignore();
}

// Save is enabled only while the current path names an existing file. A new level has no path, so
// only Save As is offered.
void TForm1::N1Click() { Savelevel1->setEnabled(files::fileExists(current_level)); }
