#include "levelinfo.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "cellkind.h"
#include "editortexts.h"
#include "tooltable.h"

namespace {

struct Shown {
    cell::Kind kind;
    int LevelCounts::*count;
    const editortext::Pair* words;
};

// The player first, beside the pointer's cell on the top line; then two to a
// row: what is to be won, then what helps.
constexpr Shown shown[] = {
    {cell::player, &LevelCounts::players, &editortext::countPlayers},
    {cell::diamond, &LevelCounts::diamonds, &editortext::countDiamonds},
    {cell::yenemy, &LevelCounts::yellow, &editortext::countYellow},
    {cell::oenemy, &LevelCounts::olive, &editortext::countOlive},
    {cell::bomb, &LevelCounts::bombs, &editortext::countBombs},
    {cell::box, &LevelCounts::boxes, &editortext::countBoxes},
    {cell::life, &LevelCounts::lives, &editortext::countLives},
};

// Four lines of 10 pixels; two columns of 41, room for a tile and four digits.
constexpr int columnWidth = 41, lineHeight = 10, gridTop = lineHeight, playerLeft = 62;

// Where item i of `shown` goes.
QPoint placeOf(int i)
{
    if (i == 0) return {playerLeft, 0};
    return {((i - 1) % 2) * columnWidth, gridTop + ((i - 1) / 2) * lineHeight};
}

}  // namespace

LevelInfo::LevelInfo(QWidget* parent, const QImage& strip) : QWidget(parent), strip_(strip), small_(font())
{
    small_.setPixelSize(9);
    refresh_.setSingleShot(true);
    refresh_.setInterval(refreshMs);
    connect(&refresh_, &QTimer::timeout, this, [this] {
        update(pending_);
        pending_ = QRect();
    });
}

void LevelInfo::repaintSoon(const QRect& part)
{
    pending_ |= part;
    if (!refresh_.isActive()) refresh_.start();
}

void LevelInfo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        small_ = font();
        small_.setPixelSize(9);
        pictures_.clear();
    }
    QWidget::changeEvent(event);
}

const QImage& LevelInfo::textPicture(const QString& text, const QColor& colour)
{
    const QString key = colour.name() + text;
    auto found = pictures_.constFind(key);
    if (found != pictures_.constEnd()) return *found;
    if (pictures_.size() > 512) pictures_.clear();   // counts of many sizes: start again
    const qreal ratio = devicePixelRatioF();
    QImage picture(QSize(QFontMetrics(small_).horizontalAdvance(text), lineHeight) * ratio,
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(small_);
    painter.setPen(colour);
    painter.drawText(QRect(0, 0, picture.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
    return *pictures_.insert(key, picture);
}

void LevelInfo::setPointer(std::optional<CellPos> cell)
{
    if (cell == pointer_) return;
    pointer_ = cell;
    repaintSoon(QRect(0, 0, playerLeft, lineHeight));
}

void LevelInfo::setCounts(const LevelCounts& counts)
{
    if (counts == counts_) return;
    counts_ = counts;
    repaintSoon(rect());
}

void LevelInfo::setLanguage(bool english)
{
    english_ = english;
}

QString LevelInfo::pointerText() const
{
    return pointer_ ? QStringLiteral("(%1, %2)").arg(pointer_->x).arg(pointer_->y) : QString();
}

QString LevelInfo::tipText() const
{
    // The pointer is on this panel when its tooltip shows, so the first line
    // says what the (x, y) above the counts is.
    QStringList lines{editortext::cellUnderPointer.pick(english_)};
    for (const Shown& s : shown) lines << s.words->pick(english_) + QString::number(counts_.*s.count);
    return lines.join(QLatin1Char('\n'));
}

bool LevelInfo::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tipText(), this);
    return true;
}

// Only what lies in the rectangle to repaint is drawn: a move of the pointer
// repaints its (x, y) alone, and laying out text is the costly part.
void LevelInfo::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    if (event->rect().intersects(QRect(0, 0, playerLeft, lineHeight)) && pointer_) {
        // In two pieces, "(x, " and "y)", so that a few dozen pictures serve every cell.
        const QImage& first = textPicture(QStringLiteral("(%1, ").arg(pointer_->x), text);
        painter.drawImage(QPoint(0, 0), first);
        painter.drawImage(QPoint(int(first.deviceIndependentSize().width()), 0),
                          textPicture(QStringLiteral("%1)").arg(pointer_->y), text));
    }
    for (int i = 0; i < int(std::size(shown)); ++i) {
        const Shown& s = shown[i];
        const QPoint at = placeOf(i);
        if (!event->rect().intersects(QRect(at, QSize(columnWidth, lineHeight)))) continue;
        const Tool& tool = toolOf(s.kind);
        painter.drawImage(at + QPoint(0, 1), strip_, QRect(tool.col * 8, tool.row * 8, 8, 8));
        const int count = counts_.*s.count;
        // A level with no player cannot be saved, and more than one is a
        // loaded level's oddity: the count stands out.
        const bool warn = s.kind == cell::player && count != 1;
        const int right = i == 0 ? width() : at.x() + columnWidth;
        painter.save();
        painter.setClipRect(QRect(at.x() + 10, at.y(), right - at.x() - 10, lineHeight));
        painter.drawImage(at + QPoint(10, 0), textPicture(QString::number(count), warn ? QColor(Qt::red) : text));
        painter.restore();
    }
}
