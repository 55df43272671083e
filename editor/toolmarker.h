#pragma once

#include <QWidget>

// A frame laid over the selected tool's button: a dark outline round a
// bright amber band (4 pixels in all), so it stands out on a light theme and a dark one
// alike. The mouse goes through it to the button.
class ToolMarker : public QWidget {
public:
    explicit ToolMarker(QWidget* parent);
    // Frames `button`, which lies beside the marker in the same parent.
    void mark(const QWidget* button);

protected:
    void paintEvent(QPaintEvent* event) override;
};
