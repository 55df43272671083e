#pragma once

#include <QImage>
#include <QWidget>

// The game field picture `gamefield`: 1800 x 1200 pixels, 30 x 30 per cell.
// Cells are drawn into an off-screen image one tile at a time and only the
// changed rectangles are repainted.
class FieldView : public QWidget {
public:
    static constexpr int fieldWidth = 1800;
    static constexpr int fieldHeight = 1200;

    explicit FieldView(QWidget* parent);

    // Copy atlas tile (col, row) onto cell (x, y); anything outside the atlas
    // or the field is clipped away.
    void drawitem(const QImage& atlas, int col, int row, int x, int y);

    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
