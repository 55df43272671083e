// Qt's own texts in the editor's file dialogs (the buttons and labels Qt
// writes, not the editor) follow the window's language switch.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "editorfixture.h"

namespace {

struct DialogTexts {
    QStringList buttons;
    QString lookIn;
};

// Opens the real open dialog over the window and reads Qt's texts from it
// while it is up; then cancels it.
DialogTexts openDialogTexts(TForm1& form)
{
    DialogTexts texts;
    QTimer::singleShot(0, &form, [&texts] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (!dialog || !dialog->isVisible())
                continue;
            // Without the mnemonic's '&', which Qt sets on some openings and not on others.
            for (QPushButton* button : dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
                texts.buttons << button->text().remove(QLatin1Char('&'));
            texts.lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
            dialog->reject();
        }
    });
    QtEditorDialogs().openLevel(&form, FileDialogRequest{form.OpenPictureDialog1.title, QStringLiteral("*.bmp"),
                                                         form.programFolder(), {}, form.english != 0});
    return texts;
}

TEST_F(EditorFixture, QtsOwnDialogTextsFollowTheLanguageMenu)
{
    const struct {
        QAction* item;
        QStringList buttons;
        const char* lookIn;
    } steps[] = {
        {form->English1, {QStringLiteral("Open"), QStringLiteral("Cancel")}, "Look in:"},
        {form->Russian1, {QStringLiteral("Открыть"), QStringLiteral("Отмена")}, "Перейти к:"},
        {form->English1, {QStringLiteral("Open"), QStringLiteral("Cancel")}, "Look in:"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item->text().toStdString());
        step.item->trigger();
        const DialogTexts texts = openDialogTexts(*form);
        EXPECT_EQ(texts.buttons, step.buttons);
        EXPECT_EQ(texts.lookIn, QString::fromUtf8(step.lookIn));
    }
}

}  // namespace
