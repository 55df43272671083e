#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;

// The preview pane of the level file dialogs: the level drawn small from
// the picture's top-left 60 x 40 pixels, with the picture's size and pixel
// format under it. A file that cannot be read shows "no preview".
class PicturePreview : public QWidget {
public:
    PicturePreview(QWidget* parent, bool english);

    // Shows the file at path (anything: a folder, a missing or foreign file).
    void showFile(const QString& path);

    const QImage& picture() const { return picture_; }   // null while there is no preview
    QString text() const;   // the lines under the picture, or "no preview"

    static constexpr int scale = 3;   // screen pixels per cell

private:
    bool english_;
    QImage picture_;
    QLabel* image_;
    QLabel* text_;
};
