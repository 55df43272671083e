#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>

// The keys that select the tools: 1 to 9, 0, - and = in the order of the
// buttons, row by row (player, life, diamond, stone, ...): the top row of
// the keyboard, the same keys on an English and a Russian layout.
QKeySequence toolKey(int index);

// Shows a tool button's hint with its key on a second line ("Key: F3"),
// in the language of the moment; the button's hint itself stays the tool's
// name.
class KeyHint : public QObject {
public:
    KeyHint(QObject* parent, QKeySequence key, std::function<bool()> english);
    QString text(const QString& hint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QKeySequence key_;
    std::function<bool()> english_;
};
