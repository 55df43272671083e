#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// The enlarged level on screen: a picture that is only written, never read
// back, and that hands the mouse to the window's painting handlers with the
// position in pixels of the picture. Moves come also with no button held, so
// the window can tell the cell under the pointer.
class LevelView : public QWidget {
public:
    LevelView(QWidget* parent, int width, int height);

    QImage& canvas() { return picture_; }
    const QImage& picture() const { return picture_; }

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseDown;
    std::function<void(Qt::KeyboardModifiers, int x, int y)> onMouseMove;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseUp;
    std::function<void()> onLeave;   // the pointer left the picture

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage picture_;
};
