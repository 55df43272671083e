#include "proofline.h"

#include <QEvent>

#include "editortexts.h"

namespace tx = editortext;

ProofWording proofWording(const ProofVerdict& verdict, bool checking, bool english)
{
    const QString subject = tx::proofSubject.pick(english);
    if (checking) return {tx::proofChecking.pick(english), {tx::proofChecking.pick(english), tx::checkingShort.pick(english)}};
    switch (verdict.state) {
    case ProofVerdict::State::wins: {
        // The count is what the line is for: the words go before it does.
        const QString count = tx::ticks(verdict.ticks, english);
        const QString mark = QStringLiteral(" \u2713");
        return {tx::proofWins.pick(english) + count,
                {subject + count + mark, count + mark, QString::number(verdict.ticks) + mark}};
    }
    case ProofVerdict::State::noLongerWins:
        return {tx::proofLost.pick(english),
                {tx::proofLost.pick(english), subject + tx::lostShort.pick(english), tx::lostShort.pick(english)}};
    case ProofVerdict::State::none:
        break;
    }
    return {tx::proofNone.pick(english), {tx::proofNone.pick(english)}};
}

// One line in a small font.
ProofLine::ProofLine(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = font();
    small.setPixelSize(9);
    small.setStretch(QFont::SemiCondensed);
    setFont(small);
    present();
}

void ProofLine::showChecking()
{
    checking_ = true;
    present();
}

void ProofLine::showVerdict(const ProofVerdict& verdict)
{
    verdict_ = verdict;
    checking_ = false;
    present();
}

void ProofLine::setLanguage(bool english)
{
    english_ = english;
    present();
}

void ProofLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) present();
}

void ProofLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    present();
}

void ProofLine::present()
{
    const ProofWording wording = proofWording(verdict_, checking_, english_);
    const QFontMetrics metrics = fontMetrics();
    QString shown = wording.shortened.last();
    for (const QString& text : wording.shortened)
        if (metrics.horizontalAdvance(text) <= width()) {
            shown = text;
            break;
        }
    setToolTip(wording.full);
    setText(metrics.elidedText(shown, Qt::ElideRight, width()));
    // The window's own grey: the line's palette carries the last colour set.
    const QWidget* window = parentWidget() ? parentWidget() : this;
    QColor colour = window->palette().color(QPalette::Disabled, QPalette::WindowText);
    if (!checking_ && verdict_.state == ProofVerdict::State::wins) colour = QColor(0, 112, 0);
    if (!checking_ && verdict_.state == ProofVerdict::State::noLongerWins) colour = Qt::red;
    QPalette look = palette();
    look.setColor(QPalette::WindowText, colour);
    setPalette(look);
}
