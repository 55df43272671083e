// Loading and saving a game: the .hvk file read or written whole, with the
// message panel and its gauge showing the progress.

#include <QFile>

#include "Unit1.h"
#include "files.h"
#include "insidefolder.h"
#include "language.h"
#include "savedgamestate.h"

namespace {
// What the messages call the file: the part after the last '/'.
QString fileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString text(const TextPair& pair, std::uint8_t english)
{
    return QString::fromStdString(pair.in(english));
}
}  // namespace

void TForm1::loadsavegame(const QString& path, int mode)
{
    MessagePanel->drawFrame(skin, 0);   // the message background, frame 0
    if (mode == 1)
        loadGame(path);
    else
        saveGame(path);
}

// A file that cannot be read, or that ends before its last value, is
// reported and changes nothing: savedgame is set only by a complete load, so
// a damaged file never becomes the game a death goes back to.
void TForm1::loadGame(const QString& path)
{
    SavedGameResult decoded;
    if (const std::optional<QByteArray> bytes = files::readFile(path, maxSavedGameBytes))
        decoded = decodeSavedGame(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                  std::size_t(bytes->size()));
    if (!decoded.game) {
        const TextPair message = msgCannotLoad(fileNamePart(path).toStdString());
        session_.savedGameRefused({message.english, message.russian});
        return;
    }
    session_.savedGameLoading(QFile::encodeName(path).toStdString());
    showProgress(text(msgLoading(), english_));
    restoreSavedGame(world, *decoded.game, [this](int v) { setGauge(v); });
    menus_->ShowMenu(MenuPanel::loadbevel, false, 1, 20);
    menus_->panel(MenuPanel::mainbevel)->hide();
    showGameScreen();
    hideProgress();
    session_.startRestoredLevel();
}

void TForm1::saveGame(const QString& path)
{
    showProgress(text(msgSaving(), english_));
    const SavedGame game = captureSavedGame(world, [this](int v) { setGauge(v); });
    hideProgress();
    const std::vector<std::uint8_t> bytes = encodeSavedGame(game);
    const QByteArray content(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    // The file takes the old one's place only once it is whole.
    if (!insideSaveFolder(path) || !files::writeFile(path, content)) {
        const TextPair message = msgCannotSave(fileNamePart(path).toStdString());
        session_.saveRefused({message.english, message.russian});
        return;
    }
    menus_->rereadSaveList();
    menus_->rereadLoadList();
    menus_->ShowMenu(MenuPanel::savebevel, false, 1, 30);
    menus_->panel(MenuPanel::mainbevel)->hide();
    session_.gameSaved(QFile::encodeName(path).toStdString());
}

// A typed name may lead into a subfolder of the save folder but never out of
// it, also not through a link to a folder elsewhere.
bool TForm1::insideSaveFolder(const QString& path) const
{
    return writesInsideFolder(QFile::encodeName(D_ + QStringLiteral("save")).toStdString(),
                              QFile::encodeName(path).toStdString());
}

void TForm1::showProgress(const QString& caption)
{
    MessagePanel->setMessage(caption);
    MessagePanel->gauge->setValue(0);
    MessagePanel->gauge->show();
    MessagePanel->show();
    MessagePanel->raise();
    MessagePanel->repaint();   // no event is handled until the work is done
}

void TForm1::hideProgress()
{
    MessagePanel->hide();
    MessagePanel->gauge->hide();
    MessagePanel->gauge->setValue(0);
}

void TForm1::setGauge(int value)
{
    MessagePanel->gauge->setValue(value);
    MessagePanel->gauge->repaint();
}
