#pragma once

#include <QWidget>

#include "picturewidget.h"

// The black title panel covering the window, with the name logo and the caption
// picture below it; both are drawn unscaled and cut off from the bottom when
// their height shrinks.
class TitlePanelView : public QWidget {
public:
    explicit TitlePanelView(QWidget* parent);

    // Centre both pictures on a W x H window.
    void layout(int width, int height);

    PictureWidget* titlename;
    PictureWidget* titlepresents;
};
