#include "levelinfo.h"

#include <QPainter>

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

LevelInfo::LevelInfo(QWidget* parent, const QImage& strip) : QWidget(parent), strip_(strip)
{
    updateTip();
}

void LevelInfo::setPointer(std::optional<CellPos> cell)
{
    if (cell == pointer_) return;
    pointer_ = cell;
    update(0, 0, width(), gridTop);
    updateTip();
}

void LevelInfo::setCounts(const LevelCounts& counts)
{
    if (counts == counts_) return;
    counts_ = counts;
    update();
    updateTip();
}

void LevelInfo::setLanguage(bool english)
{
    english_ = english;
    updateTip();
}

QString LevelInfo::pointerText() const
{
    return pointer_ ? QStringLiteral("(%1, %2)").arg(pointer_->x).arg(pointer_->y) : QString();
}

void LevelInfo::updateTip()
{
    QStringList lines;
    if (pointer_) lines << editortext::cellUnderPointer.pick(english_) + pointerText();
    for (const Shown& s : shown) lines << s.words->pick(english_) + QString::number(counts_.*s.count);
    setToolTip(lines.join(QLatin1Char('\n')));
}

void LevelInfo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont small = font();
    small.setPixelSize(9);
    painter.setFont(small);
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);
    painter.drawText(QRect(0, 0, playerLeft - 2, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, pointerText());
    for (int i = 0; i < int(std::size(shown)); ++i) {
        const Shown& s = shown[i];
        const QPoint at = placeOf(i);
        const Tool& tool = toolOf(s.kind);
        painter.drawImage(at + QPoint(0, 1), strip_, QRect(tool.col * 8, tool.row * 8, 8, 8));
        const int count = counts_.*s.count;
        // A level with no player cannot be saved, and more than one is a
        // loaded level's oddity: the count stands out.
        const bool warn = s.kind == cell::player && count != 1;
        painter.setPen(warn ? QColor(Qt::red) : text);
        const int right = i == 0 ? width() : at.x() + columnWidth;
        painter.drawText(QRect(at.x() + 10, at.y(), right - at.x() - 10, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(count));
    }
}
