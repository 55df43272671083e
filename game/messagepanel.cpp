/*
 * Builds the message panel from three stacked children: a black 420 x 30 picture that holds the
 * animated background, a thin progress gauge that is hidden until it is needed, and the text label
 * over both. applyPalette colours the panel, the text and the gauge from the skin's palette bands.
 * setMessage fits a text to the label's width, and drawFrame repaints the background picture from
 * the atlas.
 */
#include "messagepanel.h"

#include <QFontMetrics>
#include <algorithm>

#include "skinatlas.h"
#include "statusbar.h"

MessagePanelView::MessagePanelView(QWidget* parent) : QWidget(parent)
{
    resize(426, 36);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);

    MessageImage = new PictureWidget(this);
    MessageImage->setGeometry(3, 3, 420, 30);
    QImage back(420, 30, QImage::Format_RGB32);
    back.fill(Qt::black);
    MessageImage->setImage(std::move(back));

    gauge = new QProgressBar(this);
    gauge->setGeometry(8, 16, 409, 5);
    // The gauge's value runs from 0 to 240.
    gauge->setRange(0, 240);
    gauge->setValue(0);
    gauge->setTextVisible(false);
    gauge->setFocusPolicy(Qt::NoFocus);
    gauge->hide();

    messageLabel = new QLabel(this);
    messageLabel->setGeometry(3, 3, 420, 30);
    messageLabel->setFont(interfaceFont(16));
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setFocusPolicy(Qt::NoFocus);
    // The panel starts hidden.
    hide();
}

void MessagePanelView::applyPalette(const std::array<QColor, 10>& bands)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bands[skinatlas::messagePanel]);
    setPalette(pal);
    setTextColour(messageLabel, bands[skinatlas::messageText]);
    gaugeBack_ = bands[skinatlas::gaugeBack];
    gaugeBar_ = bands[skinatlas::gaugeBar];
    // %1 and %2 take the colours' #rrggbb names.
    gauge->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: %1; }"
                                        "QProgressBar::chunk { background: %2; }")
                             .arg(gaugeBack_.name(), gaugeBar_.name()));
}

void MessagePanelView::setMessage(const QString& text)
{
    QFont font = interfaceFont(16);
    const int room = messageLabel->width();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room) {
        // DejaVu Sans runs wider than the face the messages were written for.
        int stretch = std::max(50, room * 100 / width);
        font.setStretch(stretch);
        while (stretch > 50 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setStretch(--stretch);
    }
    messageLabel->setFont(font);
    // Still too wide (a very long file name): centred, the words at its start
    // would be cut off; the file names stand at the end, so the middle goes.
    messageLabel->setText(QFontMetrics(font).elidedText(text, Qt::ElideMiddle, room));
}

QColor MessagePanelView::panelColour() const
{
    return palette().color(QPalette::Window);
}

void MessagePanelView::drawFrame(const QImage& atlas, int frame)
{
    QImage& canvas = MessageImage->canvas();
    // Fourteen 30-pixel tiles cover the picture's whole 420-pixel width.
    for (int i = 0; i < 14; ++i)
        skinatlas::copyTile(atlas, frame, 7, canvas, i * 30, 0);
    MessageImage->changed();
}
