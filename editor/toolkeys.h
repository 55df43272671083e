#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>

// The keys that select the tools: F1 to F12 in the order of the buttons,
// row by row (player, life, diamond, stone, ...). Function keys mean the
// same on every keyboard layout.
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
