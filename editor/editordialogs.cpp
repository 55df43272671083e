/*
 * Carries out the editor's modal dialogs with Qt widgets. Both file dialogs go through
 * runFileDialog, which builds a LevelFileDialog: Qt's non-native file dialog with a preview pane
 * added as an extra column. Qt's own overwrite question is turned off, so accept can ask its own
 * question in the chosen language. The message boxes are captioned with the application's name and
 * map the clicked button back to an Answer.
 */
#include "editordialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "editortexts.h"
#include "files.h"
#include "levelfiles.h"
#include "picturepreview.h"
#include "startcountsdialog.h"

namespace {

// Qt's file dialog with the preview pane beside it, asking itself before a
// file is replaced so that the question speaks the window's language.
class LevelFileDialog : public QFileDialog {
public:
    LevelFileDialog(QWidget* parent, const FileDialogRequest& request)
        : QFileDialog(parent, request.title, request.folder, request.filter), english_(request.english)
    {
        // The pane needs Qt's own dialog, not the desktop's.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        auto* preview = new PicturePreview(this, english_);
        preview->setObjectName(QStringLiteral("preview"));
        // The pane takes a new column to the right of the existing ones and spans every row. If
        // the layout is not a grid, the pane is created but never placed.
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
        connect(this, &QFileDialog::currentChanged, preview,
                [preview](const QString& path) { preview->showFile(path); });
        // A name typed into the name box is previewed too, as it would be saved or opened.
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            connect(name, &QLineEdit::textChanged, preview, [this, preview](const QString& text) {
                // An empty name clears the pane. Otherwise the text is resolved against the folder
                // shown and passed through withDefaultExtension before previewing.
                if (text.isEmpty()) return preview->showFile(QString());
                preview->showFile(levelfiles::withDefaultExtension(directory().absoluteFilePath(text)));
            });
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // The user is asked only in save mode, and only when the first selected file exists.
        // Answering no returns without accepting, so the dialog stays open for another name.
        if (acceptMode() == AcceptSave && !chosen.isEmpty() && files::fileExists(chosen.constFirst()) &&
            !replaceAllowed(chosen.constFirst()))
            return;
        QFileDialog::accept();
    }

private:
    bool replaceAllowed(const QString& path)
    {
        namespace tx = editortext;
        QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                        tx::replaceFile.pick(english_).arg(QFileInfo(path).fileName()), QMessageBox::NoButton, this);
        QPushButton* yes = box.addButton(tx::answerYes.pick(english_), QMessageBox::YesRole);
        QPushButton* no = box.addButton(tx::answerNo.pick(english_), QMessageBox::NoRole);
        // No is both the default and the escape button, so Enter or Esc keeps the existing file;
        // only a click on Yes replaces it.
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }

    bool english_;
};

QString runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    LevelFileDialog dialog(parent, request);
    dialog.setAcceptMode(mode);
    // Save accepts any name, while open accepts only an existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // Cancel, or an accept with nothing selected, gives an empty string, which callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString QtEditorDialogs::openLevel(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtEditorDialogs::saveLevel(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

void QtEditorDialogs::message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

EditorDialogs::Answer QtEditorDialogs::askSaveChanges(QWidget* parent, const QString& question, const QString& save,
                                                      const QString& discard, const QString& cancel)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question, QMessageBox::NoButton,
                    parent);
    QPushButton* saveButton = box.addButton(save, QMessageBox::AcceptRole);
    QPushButton* discardButton = box.addButton(discard, QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box.addButton(cancel, QMessageBox::RejectRole);
    // Save is the default button and Cancel the escape button. Any way of closing other than Save
    // or Discard counts as Cancel.
    box.setDefaultButton(saveButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    if (box.clickedButton() == saveButton) return Answer::Save;
    if (box.clickedButton() == discardButton) return Answer::Discard;
    return Answer::Cancel;
}

std::optional<StartCounts> QtEditorDialogs::askStartCounts(QWidget* parent, const StartCounts& proposed, bool english)
{
    StartCountsDialog dialog(parent, proposed, english);
    // A rejected dialog gives no counts.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.counts();
}
