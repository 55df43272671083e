// The player's guide names every key of the editor and every item of its Edit
// and Test menus, in its English part and in its Russian part. The keys and
// items are read from the window itself, so a key or item added there and
// not to the guide fails here.

#include <QFile>
#include <QMenu>
#include <QRegularExpression>

#include "editorfixture.h"

namespace {

struct GuideParts {
    QString english;
    QString russian;
};

// The guide's two parts, each with its runs of white space made one space
// (a name may be broken over two lines).
GuideParts guideParts()
{
    QFile file(QStringLiteral(TARNHOLT_GUIDE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype russianStart = text.indexOf(QStringLiteral("TARNHOLT 7.0 - РУКОВОДСТВО ИГРОКА"));
    EXPECT_GT(russianStart, 0);
    const auto flat = [](QString part) { return part.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); };
    return {flat(text.left(russianStart)), flat(text.mid(russianStart))};
}

// Whether `part` names `name` on its own, not as a piece of a longer word or key.
bool names(const QString& part, const QString& name)
{
    const QRegularExpression alone(QStringLiteral("(?<![\\w+])") + QRegularExpression::escape(name) +
                                   QStringLiteral("(?![\\w+])"));
    return alone.match(part).hasMatch();
}

QString itemName(const QAction* item)
{
    QString text = item->text();
    return text.remove(QLatin1Char('&'));
}

TEST_F(EditorFixture, TheGuideNamesEveryKeyAndEveryEditAndTestItem)
{
    const GuideParts guide = guideParts();
    const QList<QAction*> actions = form->findChildren<QAction*>();
    int keys = 0;
    for (const QAction* action : actions) {
        for (const QKeySequence& key : action->shortcuts()) {
            const QString name = key.toString(QKeySequence::PortableText);
            EXPECT_TRUE(names(guide.english, name)) << "the English part lacks the key " << name.toStdString();
            EXPECT_TRUE(names(guide.russian, name)) << "the Russian part lacks the key " << name.toStdString();
            ++keys;
        }
    }
    EXPECT_GE(keys, 12);   // the tools' keys at least: the window's actions were found

    const struct {
        QAction* language;
        const QString* part;
    } languages[] = {{form->English1, &guide.english}, {form->Russian1, &guide.russian}};
    for (const auto& language : languages) {
        language.language->trigger();
        for (QMenu* menu : {form->Edit1, form->Test1}) {
            EXPECT_TRUE(names(*language.part, menu->title().remove(QLatin1Char('&'))))
                << "the guide lacks the menu " << menu->title().toStdString();
            for (const QAction* item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                EXPECT_TRUE(names(*language.part, itemName(item)))
                    << "the guide lacks the item " << itemName(item).toStdString();
            }
        }
    }
}

}  // namespace
