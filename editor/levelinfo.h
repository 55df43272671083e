#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "cellgrid.h"
#include "levelcounts.h"

// The small panel under the tools: the cell under the pointer as (x, y),
// and the level's counts as the miniature tiles of the tile strip with a
// number beside each, so that it reads the same in either language; the
// tooltip says it in full words.
class LevelInfo : public QWidget {
public:
    LevelInfo(QWidget* parent, const QImage& strip);

    void setPointer(std::optional<CellPos> cell);
    void setCounts(const LevelCounts& counts);
    void setLanguage(bool english);

    std::optional<CellPos> pointer() const { return pointer_; }
    const LevelCounts& counts() const { return counts_; }
    // "(x, y)", or empty while the pointer is off the level.
    QString pointerText() const;
    // The tooltip: the cell and the counts in full words, a line each.
    QString tipText() const;

protected:
    // The tooltip is put together only when it is asked for, not at every
    // move of the pointer.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The panel is repainted at most every refreshMs: during a fast drag
    // the pointer's cell and the counts change at every mouse move, faster
    // than anyone reads them, and under X each repaint is a trip to the
    // server that would double the cost of a painted cell.
    static constexpr int refreshMs = 40;
    void repaintSoon(const QRect& part);

    // Text drawn once into a picture and reused: the numbers repeat, and
    // laying out text costs more than copying a picture.
    const QImage& textPicture(const QString& text, const QColor& colour);

    const QImage& strip_;
    std::optional<CellPos> pointer_;
    LevelCounts counts_;
    bool english_ = true;
    QFont small_;   // the window's font at 9 pixels
    QHash<QString, QImage> pictures_;
    QTimer refresh_;
    QRect pending_;
};
