/*
 * Maps tool indices to number-row keys and shows a tool button's hint with its key added, asking
 * for the language each time a hint is shown.
 */
#include "toolkeys.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "editortexts.h"

QKeySequence toolKey(int index)
{
    static const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,     Qt::Key_6,
                                   Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_Minus, Qt::Key_Equal};
    // Valid only for index 0 to 11, one per entry of the table.
    return QKeySequence(keys[index]);
}

KeyHint::KeyHint(QObject* parent, QKeySequence key, std::function<bool()> english)
    : QObject(parent), key_(std::move(key)), english_(std::move(english))
{
}

QString KeyHint::text(const QString& hint) const
{
    return hint + QLatin1Char('\n') + editortext::toolKey.pick(english_()) +
           key_.toString(QKeySequence::NativeText);
}

bool KeyHint::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Other events pass on. A tooltip event is answered with the extended text and consumed, so
    // the widget's plain hint never shows.
    if (event->type() != QEvent::ToolTip || !widget) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(widget->toolTip()), widget);
    return true;
}
