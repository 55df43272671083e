#pragma once

#include <QImage>
#include <QWidget>

// A picture element of the window: shows its image either stretched over the
// whole element or unscaled from the top-left corner, clipped to the element's
// size. A transparent picture lets its black pixels show what lies beneath.
class PictureWidget : public QWidget {
public:
    enum Fit { TopLeft, Stretch };

    explicit PictureWidget(QWidget* parent, Fit fit = TopLeft, bool transparentBlack = false);

    void setImage(QImage image);
    const QImage& image() const { return image_; }
    // For drawing into the picture in place; call changed() afterwards.
    QImage& canvas() { return image_; }
    void changed(const QRect& area = QRect());

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& stretched(const QImage& source);

    Fit fit_;
    bool transparentBlack_;
    QImage image_;
    QImage shown_;       // image_ with black made transparent, when asked for
    QImage stretched_;   // Stretch: the picture at the element's size, made when needed
};
