#pragma once

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <array>

#include "picturewidget.h"

// The message panel `MessagePanel`: 426 x 36 in the middle of the screen, an
// animated background from atlas row 7, the message text and the progress
// gauge used while a game is loaded or saved.
class MessagePanelView : public QWidget {
public:
    explicit MessagePanelView(QWidget* parent);

    // The four colours of the palette bands 0..3.
    void applyPalette(const std::array<QColor, 10>& bands);

    // Put a message into messageLabel. A text wider than the label is set in a
    // narrower cut of the same 16-pixel font, so it is not cut off at both ends;
    // one too wide even at half width is shortened in the middle with "…".
    void setMessage(const QString& text);

    // One frame of the background: 14 copies of tile (frame, 7).
    void drawFrame(const QImage& atlas, int frame);

    PictureWidget* MessageImage;
    QProgressBar* gauge;
    QLabel* messageLabel;

    QColor panelColour() const;
    QColor gaugeBackColour() const { return gaugeBack_; }
    QColor gaugeBarColour() const { return gaugeBar_; }

private:
    QColor gaugeBack_, gaugeBar_;
};
