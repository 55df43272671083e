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

// Three to a row: what is to be won, what helps, who plays.
constexpr Shown shown[] = {
    {cell::diamond, &LevelCounts::diamonds, &editortext::countDiamonds},
    {cell::yenemy, &LevelCounts::yellow, &editortext::countYellow},
    {cell::oenemy, &LevelCounts::olive, &editortext::countOlive},
    {cell::bomb, &LevelCounts::bombs, &editortext::countBombs},
    {cell::box, &LevelCounts::boxes, &editortext::countBoxes},
    {cell::life, &LevelCounts::lives, &editortext::countLives},
    {cell::player, &LevelCounts::players, &editortext::countPlayers},
};

constexpr int columnWidth = 27, lineHeight = 9, gridTop = 12;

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
    update(0, gridTop, width(), height() - gridTop);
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
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, width(), gridTop - 1), Qt::AlignCenter, pointerText());
    small.setPixelSize(8);
    painter.setFont(small);
    for (int i = 0; i < int(std::size(shown)); ++i) {
        const Shown& s = shown[i];
        const int left = (i % 3) * columnWidth, top = gridTop + (i / 3) * lineHeight;
        const Tool& tool = toolOf(s.kind);
        painter.drawImage(QPoint(left, top), strip_, QRect(tool.col * 8, tool.row * 8, 8, 8));
        const int count = counts_.*s.count;
        // A level without its one player cannot be saved: its count stands out.
        const bool warn = s.kind == cell::player && count != 1;
        painter.setPen(warn ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        painter.drawText(QRect(left + 10, top, columnWidth - 10, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(count));
    }
}
