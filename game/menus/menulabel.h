#pragma once

#include <cstdint>

#include <QLabel>

// A menu line: a label that reports a click (on release, like a button)
// and a double click. The release that ends a double click is not a second
// click: the platform gives one click, then the double click.
class MenuLabel : public QLabel {
    Q_OBJECT
public:
    MenuLabel(QWidget* parent, std::uint8_t id);
    std::uint8_t id() const { return id_; }

signals:
    void clicked(std::uint8_t id);
    void doubleClicked(std::uint8_t id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::uint8_t id_;
    bool pressed_ = false;
};
