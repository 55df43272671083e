// The skins panel: the list of skin files with the skin in use selected, the
// moving preview of the selected entry, and applying the chosen skin.

#include <QLabel>
#include <QPixmap>

#include "filelist.h"
#include "files.h"
#include "language.h"
#include "menuhost.h"
#include "menuscreen.h"
#include "pixelart.h"
#include "skinchoice.h"
#include "skinfile.h"

namespace {
const QString noSkin = QStringLiteral("<none>");

QImage whitePreview()
{
    QImage picture(skinchoice::previewWidth, skinchoice::previewHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}
}  // namespace

QString MenuScreen::skinFolder() const
{
    return host_.programFolder() + QStringLiteral("skins/");
}

// Fills the skin list from the skins folder behind the default entry, opens
// the panel on it with the skin in use selected and starts the preview.
void MenuScreen::commandSkins()
{
    const QString skins = skinFolder();
    skinsfilelist_->setDirectory(files::folderExists(skins) ? skins : QString());
    QStringList entries = skinsfilelist_->entries();
    entries.prepend(QString::fromStdString(defaultSkinEntry().in(host_.english())));
    skinsmenu1_->setEntries(entries);
    open(MenuPanel::skinsbevel, 100);
    skinsmenu1_->selectEntry(skinchoice::entryOfSkinInUse(entries, host_.skinFilePath()));
    previewImage_ = host_.currentSkin();
    previewFailed_ = false;
    host_.setPreviewTimer(true);
}

// The preview shows the selected entry from now on. A file that cannot be
// read is said in the preview itself, once, in the player's language, and
// stands there until another entry is previewed; the atlas previewed before
// is kept.
void MenuScreen::previewSelectedSkin(bool byClick)
{
    host_.setPreviewTimer(false);
    if (byClick)
        moveTo(100);
    previewPicture_ = whitePreview();
    showPreview();
    previewFailed_ = false;
    if (skinsmenu1_->selectedEntry() >= 1) {
        const QString name = skinsmenu1_->selectedText();
        const SkinFile file = loadSkinFile(skinFolder() + name);
        if (file.loaded()) {
            previewImage_ = skinchoice::fitToAtlas(file.picture, host_.defaultSkin());
        } else {
            previewFailed_ = true;
            skinchoice::drawPreviewFailure(
                QString::fromStdString(msgSkinCorrupt(name.toStdString()).in(host_.english())), previewPicture_);
            showPreview();
        }
    } else {
        previewImage_ = host_.defaultSkin();
    }
    host_.setPreviewTimer(true);
}

void MenuScreen::skinsmenu1Click()
{
    if (panel(MenuPanel::skinsbevel)->isVisible())
        previewSelectedSkin(true);
}

// Only Up and Down update the preview; Page Up, Page Down, Home and End move
// the selection without it.
void MenuScreen::skinsmenu1KeyUp(int qtKey)
{
    if (qtKey == Qt::Key_Up || qtKey == Qt::Key_Down)
        previewSelectedSkin(false);
}

void MenuScreen::skinPreviewStep(int n)
{
    if (previewFailed_)
        return;
    if (previewPicture_.isNull())
        previewPicture_ = whitePreview();
    skinchoice::drawPreviewFrame(previewImage_, n, previewPicture_);
    showPreview();
}

void MenuScreen::showPreview()
{
    skinpreview_->setPixmap(pixelArt(previewPicture_, skinpreview_->devicePixelRatioF()));
}

// Applies the selected entry (the default entry when none is selected). A
// file that is not a readable picture leaves the skin in use as it is.
void MenuScreen::commandApplySkin()
{
    if (skinsmenu1_->selectedEntry() < 0)
        skinsmenu1_->selectEntry(0);
    host_.setPhase(phase_notice);
    if (skinsmenu1_->selectedEntry() >= 1) {
        const QString name = skinsmenu1_->selectedText();
        const std::string n = name.toStdString();
        const QString path = skinFolder() + name;
        const SkinFile file = loadSkinFile(path);
        if (file.loaded()) {
            host_.applySkin(skinchoice::fitToAtlas(file.picture, host_.defaultSkin()), path);
            showMessage(msgSkinLoaded(n));
        } else {
            showMessage(msgSkinCorrupt(n));
        }
        return;
    }
    host_.applySkin(host_.defaultSkin(), noSkin);
    showMessage(msgDefaultSkinLoaded());
}
