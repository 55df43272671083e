// Qt's own texts switched between English and Qt's Russian translation, as
// the windows switch them with their language.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "qttexts.h"

namespace {

// The caption of Qt's standard Cancel button at this moment.
QString cancelCaption()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(QtTexts, FollowTheLanguageWhereQtsTranslationIsInstalled)
{
    int argc = 1;
    char name[] = "store_tests";
    char* argv[] = {name, nullptr};
    // QCoreApplication holds on to argc by reference, so argc and argv are locals that outlive
    // app; translators can only be installed once the application object exists.
    QCoreApplication app(argc, argv);
    // The first case needs Qt's Russian file in the system folder, so the test stops here instead
    // of failing on every caption.
    ASSERT_TRUE(QFile::exists(QtTexts::systemFolder() + QStringLiteral("/qtbase_ru.qm")))
        << "Qt's Russian translation is missing (scripts/setup installs qt6-translations-l10n)";
    // An empty temporary folder holds no translation files, so QtTexts has nothing to load there.
    QTemporaryDir empty;

    struct Step {
        bool english;
        const char* cancel;
    };
    const struct {
        const char* what;
        QString folder;
        std::vector<Step> steps;
    } cases[] = {
        {"installed: Russian, again Russian, English, Russian",
         QtTexts::systemFolder(),
         {{true, "Cancel"}, {false, "Отмена"}, {false, "Отмена"}, {true, "Cancel"}, {false, "Отмена"}}},
        {"not installed: English throughout", empty.path(), {{false, "Cancel"}, {true, "Cancel"}, {false, "Cancel"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block ends the QtTexts object before the check below, so its destructor's
            // effect can be seen.
            QtTexts texts(c.folder);
            for (const Step& step : c.steps) {
                texts.setLanguage(step.english);
                EXPECT_EQ(cancelCaption(), QString::fromUtf8(step.cancel));
                // russian() must match whether the caption really changed, so in the empty folder
                // it stays false even after asking for Russian.
                EXPECT_EQ(texts.russian(), cancelCaption() != QStringLiteral("Cancel"));
            }
        }
        EXPECT_EQ(cancelCaption(), QStringLiteral("Cancel")) << "the window has gone; its texts go with it";
    }
}

}  // namespace
