/*
 * Turns left-button presses and releases on a menu line into clicked and doubleClicked signals
 * carrying the line's id, with pressed_ tracking the press.
 */
#include "menulabel.h"

#include <QMouseEvent>

MenuLabel::MenuLabel(QWidget* parent, std::uint8_t id) : QLabel(parent), id_(id) {}

void MenuLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts as a click only after a left press on this label, and only if it lands
    // inside the label.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(id_);
}

void MenuLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(id_);
}
