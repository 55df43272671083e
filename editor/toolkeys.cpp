#include "toolkeys.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "editortexts.h"

QKeySequence toolKey(int index) { return QKeySequence(Qt::Key_F1 + index); }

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
    if (event->type() != QEvent::ToolTip || !widget) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(widget->toolTip()), widget);
    return true;
}
