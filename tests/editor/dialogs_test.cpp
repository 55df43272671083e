// Qt's own dialogs as the editor sets them up, inspected while they are open.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "editordialogs.h"

namespace {

// Runs `inspect` on the modal dialog once it is open.
void whenOpen(std::function<void(QWidget*)> inspect)
{
    // A zero-delay single shot runs only once the event loop turns again, which the modal dialog's
    // own loop does, so it must be queued before the call that opens the dialog. A failed ASSERT
    // inside it leaves only the lambda.
    QTimer::singleShot(0, [inspect] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        inspect(dialog);
    });
}

}  // namespace

TEST(EditorQtDialogs, TheSaveDialogProposesTheNameAndAddsBmp)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QtEditorDialogs dialogs;
    // Queued before saveLevel so it runs while the dialog is modal.
    whenOpen([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Save game level"));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->defaultSuffix(), QStringLiteral("bmp"));
        EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite)) << "the editor asks itself";
        EXPECT_EQ(QDir(d->directory()), QDir(folder));
        EXPECT_EQ(d->nameFilters(), QStringList({QStringLiteral("Levels for Tarnholt (level*.bmp)"),
                                                 QStringLiteral("All files (*.*)")}));
        // Accepting the proposed "level3" gets defaultSuffix appended, which gives the level3.bmp
        // checked below.
        QMetaObject::invokeMethod(d, "accept");   // the proposed name as it stands
    });
    // Title, a filter string that ";;" splits into the two name filters checked above, the
    // starting folder and the proposed name.
    const QString chosen = dialogs.saveLevel(
        nullptr, {QStringLiteral("Save game level"),
                  QStringLiteral("Levels for Tarnholt (level*.bmp);;All files (*.*)"), folder, QStringLiteral("level3")});
    EXPECT_EQ(chosen, folder + QStringLiteral("level3.bmp"));
}

// The question speaks the window's language; No keeps the dialog open,
// Yes gives the path.
TEST(EditorQtDialogs, ReplacingAnExistingFileIsAskedFirstInTheWindowsLanguage)
{
    // One language per case; the flag goes to saveLevel as its fifth argument.
    struct Case {
        bool english;
        const char* question;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {true, "level1.bmp already exists.\nDo you want to replace it?", "Yes", "No"},
        {false, "Файл level1.bmp уже существует.\nЗаменить его?", "Да", "Нет"},
    };
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // An empty level1.bmp, so that the proposed name already exists and accepting it raises the
    // question.
    QFile existing(folder + QStringLiteral("level1.bmp"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtEditorDialogs dialogs;
    // Four runs: each language with No and with Yes.
    for (const Case& c : cases)
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(c.yes) + (replace ? " replaces" : " keeps"));
            QString asked;
            QStringList buttons;
            bool stayedOpen = false;
            whenOpen([&](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                ASSERT_NE(d, nullptr);
                EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite)) << "Qt's own question is English only";
                // The question opens inside accept(), and is answered there.
                whenOpen([&](QWidget* q) {
                    auto* box = qobject_cast<QMessageBox*>(q);
                    ASSERT_NE(box, nullptr);
                    asked = box->text();
                    for (QAbstractButton* b : box->buttons()) buttons << b->text();
                    for (QAbstractButton* b : box->buttons())
                        if (b->text() == QString::fromUtf8(replace ? c.yes : c.no)) b->click();
                });
                QMetaObject::invokeMethod(d, "accept");
                // Once accept returns, a dialog still shown means No kept it open; rejecting it
                // then makes saveLevel return an empty string.
                stayedOpen = d->isVisible();
                if (stayedOpen) QMetaObject::invokeMethod(d, "reject");
            });
            const QString chosen = dialogs.saveLevel(nullptr, {QStringLiteral("Save game level"),
                                                               QStringLiteral("All files (*.*)"), folder,
                                                               QStringLiteral("level1"), c.english});
            EXPECT_EQ(asked, QString::fromUtf8(c.question));
            // Sorted on both sides, so the check does not depend on the order of the buttons.
            buttons.sort();
            QStringList expected{QString::fromUtf8(c.yes), QString::fromUtf8(c.no)};
            expected.sort();
            EXPECT_EQ(buttons, expected);
            EXPECT_EQ(stayedOpen, !replace);
            EXPECT_EQ(chosen, replace ? folder + QStringLiteral("level1.bmp") : QString());
        }
}

// Rejecting an open dialog must give an empty path.
TEST(EditorQtDialogs, TheOpenDialogWantsAnExistingFileAndCancelGivesNothing)
{
    QTemporaryDir dir;
    QtEditorDialogs dialogs;
    whenOpen([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Open game level"));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        d->reject();
    });
    EXPECT_TRUE(dialogs
                    .openLevel(nullptr, {QStringLiteral("Open game level"), QStringLiteral("All files (*.*)"),
                                         dir.path() + QLatin1Char('/'), QString()})
                    .isEmpty());
}

// Each answer is reached by clicking the button with its text; the box must show exactly three
// buttons.
TEST(EditorQtDialogs, TheQuestionOffersSaveDiscardAndCancel)
{
    QtEditorDialogs dialogs;
    using A = EditorDialogs::Answer;
    const std::pair<const char*, A> answers[] = {{"Save", A::Save}, {"Discard", A::Discard}, {"Cancel", A::Cancel}};
    for (const auto& [button, answer] : answers) {
        whenOpen([button = QString::fromLatin1(button)](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("Save changes?"));
            EXPECT_EQ(box->buttons().size(), 3);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) b->click();
        });
        EXPECT_EQ(dialogs.askSaveChanges(nullptr, QStringLiteral("Save changes?"), QStringLiteral("Save"),
                                         QStringLiteral("Discard"), QStringLiteral("Cancel")),
                  answer)
            << button;
    }
}
