#pragma once

#include <QLabel>
#include <functional>

// A navy text with a hand cursor that runs onClick when clicked.
class LinkLabel : public QLabel {
public:
    explicit LinkLabel(QWidget* parent);

    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
