#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The settings as QSettings names them, held in memory: keys are paths of
// names joined by '/', compared exactly. Groups exist only through the keys
// below them.
class SettingsTree {
public:
    bool contains(const QString& key) const { return values_.contains(key); }
    QVariant value(const QString& key) const { return values_.value(key); }
    void setValue(const QString& key, const QVariant& value) { values_.insert(key, value); }
    // The key and everything below it.
    void remove(const QString& key);

    // The names one level below `group` ("" is the root), sorted.
    QStringList childGroups(const QString& group) const;
    QStringList childKeys(const QString& group) const;

    const QMap<QString, QVariant>& values() const { return values_; }

private:
    QMap<QString, QVariant> values_;
};
