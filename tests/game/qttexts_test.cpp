// Qt's own texts (its message boxes' buttons) follow the game window's
// language: the one stored in the settings at start, then the Language
// menu's choice.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "formfixture.h"
#include "settingskey.h"
#include "settingsstore.h"

namespace {

QString cancelCaption()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(QtTextsInTheGame, FollowTheStoredLanguageAndTheLanguageMenu)
{
    const struct {
        bool storedEnglish;
        const char* atStart;
    } cases[] = {{true, "Cancel"}, {false, "Отмена"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atStart);
        QTemporaryDir config;
        const QString file = config.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
        {
            SettingsStore store(file);
            ASSERT_TRUE(store.openKey(SettingsKey::path, true));
            store.writeBool(QStringLiteral("english"), c.storedEnglish);
            ASSERT_TRUE(store.closeKey());
        }
        FormFixture fixture(1024, 768, file);
        TForm1& form = fixture.form();
        EXPECT_EQ(cancelCaption(), QString::fromUtf8(c.atStart));
        // The menu's "Russian" and "English" lines go through the window's setEnglish.
        form.setEnglish(0);
        EXPECT_EQ(cancelCaption(), QStringLiteral("Отмена"));
        form.setEnglish(1);
        EXPECT_EQ(cancelCaption(), QStringLiteral("Cancel"));
    }
}

}  // namespace
