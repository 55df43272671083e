/*
 * Builds the black title panel with its name and caption pictures, both hidden at first. layout
 * stretches the panel over the window and centres the two pictures as one block.
 */
#include "titlepanel.h"

#include "formpictures.h"

TitlePanelView::TitlePanelView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFocusPolicy(Qt::NoFocus);

    titlename = new PictureWidget(this);
    titlename->resize(344, 80);
    titlename->setImage(formpictures::titleName());
    titlename->hide();
    titlepresents = new PictureWidget(this);
    titlepresents->resize(344, 30);
    titlepresents->setImage(formpictures::titlePresents());
    titlepresents->hide();
}

void TitlePanelView::layout(int width, int height)
{
    setGeometry(0, 0, width, height);
    // The pair is centred as a single 110-pixel-high block. At 640 x 480 the name goes to (148,
    // 185) and the caption to y 265.
    titlename->move((width - titlename->width()) / 2, (height - titlename->height() - titlepresents->height()) / 2);
    titlepresents->move((width - titlepresents->width()) / 2, titlename->y() + titlename->height());
}
