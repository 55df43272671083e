// The player's guide names the keys a first start binds: every key in its
// key tables is a default binding's key name (or Enter, which confirms the
// messages), and every default binding is in both tables.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <set>

#include "keycapture.h"
#include "keynames.h"
#include "keyslots.h"

namespace {

QStringList guideLines()
{
    QFile file(QStringLiteral(TARNHOLT_GUIDE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The first column of the table that follows the line starting with `heading`:
// its indented lines up to the first that is not, the heading's underline and
// one blank line skipped.
QStringList keyColumn(const QStringList& lines, const QString& heading)
{
    QStringList keys;
    qsizetype i = 0;
    while (i < lines.size() && !lines[i].startsWith(heading))
        ++i;
    EXPECT_LT(i, lines.size()) << heading.toStdString();
    for (++i; i < lines.size() && !lines[i].startsWith(QStringLiteral("  ")); ++i) {
    }
    for (; i < lines.size() && lines[i].startsWith(QStringLiteral("  ")); ++i)
        keys << lines[i].trimmed().split(QRegularExpression(QStringLiteral(" {2,}"))).first();
    return keys;
}

TEST(Guide, TheKeyTablesNameTheDefaultBindings)
{
    std::set<std::string> defaults;
    for (int slot = 0; slot < keyslot::count; ++slot)
        defaults.insert(*slotKeyName(keyslot::defaults[std::size_t(slot)], isModifierSlot(slot)));
    const std::set<std::string> arrows{"UP", "DOWN", "LEFT", "RIGHT"};
    const QStringList lines = guideLines();
    const std::pair<const char*, const char*> tables[] = {
        {"2. KEYS IN PLAY", "ARROW"},
        {"2. КЛАВИШИ В ИГРЕ", "СТРЕЛК"},
    };
    for (const auto& [heading, arrowWord] : tables) {
        SCOPED_TRACE(heading);
        const QStringList column = keyColumn(lines, QString::fromUtf8(heading));
        EXPECT_GE(column.size(), 9);
        std::set<std::string> named;
        for (const QString& entry : column) {
            for (const QString& key : entry.split(QRegularExpression(QStringLiteral(" [+/] ")))) {
                const QString upper = key.toUpper();
                if (upper.startsWith(QString::fromUtf8(arrowWord))) {
                    named.insert(arrows.begin(), arrows.end());
                    continue;
                }
                const std::string name = upper.toStdString();
                if (name == "ENTER")
                    continue;   // confirms the messages; no binding
                EXPECT_TRUE(defaults.count(name)) << "the guide names " << name << ", which no key is bound to";
                named.insert(name);
            }
        }
        for (const std::string& name : defaults)
            EXPECT_TRUE(named.count(name)) << "the guide's table lacks " << name;
    }
}

}  // namespace
