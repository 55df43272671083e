/*
 * Builds and repaints the game's top status bar. The constructor lays out a full-width background
 * picture, two icon strips and six text labels at fixed pixel positions. drawtoppanel later fills
 * the pictures from the skin atlas and recolours the labels from its palette bands. The free
 * helpers set the interface font and read or write a label's text colour through its QPalette, so
 * other widgets can match the bar. The constructor must run first, since drawtoppanel writes into
 * the child widgets it creates.
 */
#include "statusbar.h"

#include <QPainter>

#include "skinatlas.h"

QFont interfaceFont(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget* label, const QColor& colour)
{
    QPalette pal = label->palette();
    // Both WindowText and Text are set, so the colour holds whichever role the widget paints with,
    // while textColour reads back only WindowText.
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    label->setPalette(pal);
}

QColor textColour(const QWidget* label)
{
    return label->palette().color(QPalette::WindowText);
}

StatusBarView::StatusBarView(QWidget* parent, int width) : QWidget(parent)
{
    setGeometry(0, 0, width, 30);
    // Auto-fill with a black Window colour paints black wherever the pictures and labels leave
    // gaps.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFocusPolicy(Qt::NoFocus);

    topimage = new PictureWidget(this);
    topimage->setGeometry(0, 0, width, 30);
    PlayerImage = new PictureWidget(this, PictureWidget::TopLeft, true);
    PlayerImage->setGeometry(20, 5, 60, 20);
    BombImage = new PictureWidget(this, PictureWidget::TopLeft, true);
    // The bomb strip ends 35 pixels before the right edge, so at width 640 it spans x 505 to 604.
    BombImage->setGeometry(width - 135, 5, 100, 20);

    levellabel = new QLabel(this);
    // The level label fills the middle, from x 168 to 158 pixels short of the right edge, which
    // makes it 314 wide at width 640.
    levellabel->setGeometry(168, 8, width - 326, 13);
    levellabel->setFont(interfaceFont(11));
    levellabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    levellabel->setText(QStringLiteral("Level 0"));

    PlayerLabel = counterLabel(40);
    BombLabel = counterLabel(80);
    // The three right-hand counters sit 40 pixels apart, and the last ends 15 pixels before the
    // edge.
    DiamondLabel = counterLabel(width - 115);
    YellowLabel = counterLabel(width - 75);
    OliveLabel = counterLabel(width - 35);
    for (QLabel* l : {PlayerLabel, BombLabel, DiamondLabel, YellowLabel, OliveLabel})
        l->setText(QStringLiteral("0"));
}

QLabel* StatusBarView::counterLabel(int left)
{
    auto* label = new QLabel(this);
    label->setGeometry(left, 9, 20, 13);
    label->setFont(interfaceFont(11));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

void StatusBarView::drawtoppanel(const QImage& atlas)
{
    // 1. Background: tile (5, 3) across the whole width, one spare tile beyond.
    QImage back(topimage->width(), 30, QImage::Format_RGB32);
    back.fill(Qt::black);
    // i runs up to width/30 + 1, so the last tile may start beyond the edge, and copyTile drops
    // whatever falls outside.
    for (int i = 0; i <= topimage->width() / 30 + 1; ++i)
        skinatlas::copyTile(atlas, 5, 3, back, i * 30, 0);
    topimage->setImage(std::move(back));

    // 2.-3. Icons, each tile shrunk to 20 x 19 onto black (black shows through).
    QImage player(60, 20, QImage::Format_RGB32);
    QImage bomb(100, 20, QImage::Format_RGB32);
    player.fill(Qt::black);
    bomb.fill(Qt::black);
    // Tiles 0 and 1 (column 0, rows 0 and 1) go into the player strip at x 1 and 40, and tiles 2
    // to 4 go into the bomb strip at x 1, 40 and 80.
    static const int lefts[5] = {1, 40, 1, 40, 80};
    for (int i = 0; i < 5; ++i) {
        QImage tile = atlas.copy(0, i * 30, 30, 30);
        // Each painter is destroyed at the end of its iteration, so all drawing is finished before
        // the images are moved into the widgets.
        QPainter p(i < 2 ? &player : &bomb);
        // Drawing into a 20 x 19 rectangle scales the 30 x 30 tile down.
        p.drawImage(QRect(lefts[i], 1, 20, 19), tile);
    }
    PlayerImage->setImage(std::move(player));
    BombImage->setImage(std::move(bomb));

    // 4. The palette colours, in band order.
    const auto bands = skinatlas::palette(atlas);
    setTextColour(PlayerLabel, bands[skinatlas::playerText]);
    setTextColour(BombLabel, bands[skinatlas::bombText]);
    setTextColour(levellabel, bands[skinatlas::levelText]);
    setTextColour(DiamondLabel, bands[skinatlas::diamondText]);
    setTextColour(YellowLabel, bands[skinatlas::yellowText]);
    setTextColour(OliveLabel, bands[skinatlas::oliveText]);
}
