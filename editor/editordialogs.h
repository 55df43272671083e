#pragma once

#include <QString>
#include <optional>

#include "startcounts.h"

class QWidget;

// What a file dialog is opened with.
struct FileDialogRequest {
    QString title;
    QString filter;     // Qt form: "Description (pattern);;..."
    QString folder;     // starting folder, with a trailing '/'
    QString fileName;   // put into the name box (save dialog)
    bool english = true;   // the language of the preview pane and the questions
};

// The editor's modal dialogs in one place, so that tests can answer them.
class EditorDialogs {
public:
    enum class Answer { Save, Discard, Cancel };

    virtual ~EditorDialogs() = default;

    // The chosen path, or empty when the user cancels.
    virtual QString openLevel(QWidget* parent, const FileDialogRequest& request) = 0;
    // Both show a preview pane of the file under the cursor. The save
    // dialog adds "bmp" to a name without extension and asks before
    // replacing an existing file.
    virtual QString saveLevel(QWidget* parent, const FileDialogRequest& request) = 0;
    // A message with an OK button, captioned with the program's name.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // Save / Discard / Cancel, with the button texts given.
    virtual Answer askSaveChanges(QWidget* parent, const QString& question, const QString& save,
                                  const QString& discard, const QString& cancel) = 0;
    // The lives and bombs a test play starts with; nothing when cancelled.
    virtual std::optional<StartCounts> askStartCounts(QWidget* parent, const StartCounts& proposed, bool english) = 0;
};

// Qt's own file dialogs and message boxes.
class QtEditorDialogs : public EditorDialogs {
public:
    QString openLevel(QWidget* parent, const FileDialogRequest& request) override;
    QString saveLevel(QWidget* parent, const FileDialogRequest& request) override;
    void message(QWidget* parent, const QString& text) override;
    Answer askSaveChanges(QWidget* parent, const QString& question, const QString& save, const QString& discard,
                          const QString& cancel) override;
    std::optional<StartCounts> askStartCounts(QWidget* parent, const StartCounts& proposed, bool english) override;
};
