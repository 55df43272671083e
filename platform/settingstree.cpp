/*
 * Keeps settings as one sorted map of slash-separated keys; each group's entries form a contiguous
 * range starting at the lowerBound of its prefix, which these methods scan.
 */
#include "settingstree.h"

#include <algorithm>

namespace {

QString prefixOf(const QString& group) { return group.isEmpty() ? group : group + QLatin1Char('/'); }

}  // namespace

void SettingsTree::remove(const QString& key)
{
    // Takes the key's own value and everything under it; an empty key clears the whole map.
    values_.remove(key);
    const QString below = prefixOf(key);
    for (auto it = values_.lowerBound(below); it != values_.end() && it.key().startsWith(below);)
        it = values_.erase(it);
}

QStringList SettingsTree::childGroups(const QString& group) const
{
    const QString prefix = prefixOf(group);
    QStringList groups;
    for (auto it = values_.lowerBound(prefix); it != values_.end() && it.key().startsWith(prefix); ++it) {
        // Under group "a", key "a/b/c" gives child group "b", listed once however many keys share
        // it.
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'), prefix.size());
        if (slash >= 0)
            groups << it.key().mid(prefix.size(), slash - prefix.size());
    }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

QStringList SettingsTree::childKeys(const QString& group) const
{
    const QString prefix = prefixOf(group);
    QStringList keys;
    for (auto it = values_.lowerBound(prefix); it != values_.end() && it.key().startsWith(prefix); ++it)
        if (it.key().indexOf(QLatin1Char('/'), prefix.size()) < 0)
            keys << it.key().mid(prefix.size());
    return keys;
}
