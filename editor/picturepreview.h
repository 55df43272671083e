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

    // Files larger than this are not read for a preview: a level is a few kB,
    // and the dialog must stay quick on whatever the folder holds.
    static constexpr qint64 largestFile = 16 * 1024 * 1024;
    static constexpr int scale = 3;   // screen pixels per cell

private:
    bool english_;
    QImage picture_;
    QLabel* image_;
    QLabel* text_;
};
