#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "picturewidget.h"

// The status bar `TopPanel`: 30 pixels high across the screen, with the level
// name in the middle, lives and bombs at the left and the diamonds and enemies
// still to be dealt with at the right.
class StatusBarView : public QWidget {
public:
    StatusBarView(QWidget* parent, int width);

    // Redraw the pictures from the atlas and apply its palette colours.
    void drawtoppanel(const QImage& atlas);

    PictureWidget* topimage;
    PictureWidget* PlayerImage;
    PictureWidget* BombImage;
    QLabel* levellabel;
    QLabel* PlayerLabel;
    QLabel* BombLabel;
    QLabel* DiamondLabel;
    QLabel* YellowLabel;
    QLabel* OliveLabel;

private:
    QLabel* counterLabel(int left);
};

// Font of the interface texts: DejaVu Sans, bold, the given pixel height.
QFont interfaceFont(int pixelHeight, bool bold = true);

// Text colour of a label (its foreground role).
void setTextColour(QWidget* label, const QColor& colour);
QColor textColour(const QWidget* label);
