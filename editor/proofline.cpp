/*
 * Turns a ProofVerdict into the proof line's text and tooltip, and draws it. proofWording builds a
 * full text, with notes on later lines, and shortened forms, longest first. ProofLine::present
 * picks the first form that fits the label's width, elides the shortest if none fits, sets the
 * tooltip to the full text and colours the line by state. Every change of verdict, checking flag,
 * language, size, font or palette calls present again.
 */
#include "proofline.h"

#include <QEvent>

#include "editortexts.h"
#include "proofverdict.h"

namespace tx = editortext;

namespace {

bool newGameStart(const CarriedOver& counts)
{
    // A default CarriedOver holds a new game's counts; the start is plain only when both lives and
    // bombs match it.
    const CarriedOver newGame;
    return counts.lives == newGame.lives && counts.bombs == newGame.bombs;
}

// The whole start: "3 lives, 0 bombs".
QString startWords(const CarriedOver& counts, bool english)
{
    return tx::lives(counts.lives, english) + QStringLiteral(", ") + tx::bombs(counts.bombs, english);
}

// What sets the start apart from a new game's: "0 bombs", "1 life, 0 bombs".
QString startDifference(const CarriedOver& counts, bool english)
{
    const CarriedOver newGame;
    QStringList parts;
    // Only counts that differ are named; with both equal the result is empty, so callers use it
    // only for a start that is not plain.
    if (counts.lives != newGame.lives) parts << tx::lives(counts.lives, english);
    if (counts.bombs != newGame.bombs) parts << tx::bombs(counts.bombs, english);
    return parts.join(QStringLiteral(", "));
}

// Why it does not win, in a few words: "too long", "bad line 4", "dies at tick 310".
QString failureWords(const ProofCheck& check, bool english)
{
    switch (check.failure) {
    case ProofCheck::Failure::unplayable:
        switch (check.fault) {
        case LoadedTape::Fault::malformed: return tx::badLine.pick(english) + QString::number(check.faultLine);
        case LoadedTape::Fault::tooLong: return tx::tooLong.pick(english);
        case LoadedTape::Fault::tooLarge: return tx::tooLarge.pick(english);
        case LoadedTape::Fault::notAFile: return tx::notAFile.pick(english);
        // A missing or unreadable tape, and an unplayable one without a fault, all read as
        // unreadable.
        case LoadedTape::Fault::missing:
        case LoadedTape::Fault::unreadable:
        case LoadedTape::Fault::none: break;
        }
        return tx::unreadable.pick(english);
    // For a death and for an unwon end, the tick count follows the words.
    case ProofCheck::Failure::dies: return tx::diesAt.pick(english) + QString::number(check.ticks);
    case ProofCheck::Failure::endsUnwon: return tx::endsAt.pick(english) + QString::number(check.ticks);
    // These failures have no words of their own and fall back to the generic no-win text.
    case ProofCheck::Failure::levelUnreadable:
    case ProofCheck::Failure::cutShort:
    case ProofCheck::Failure::none: break;
    }
    return tx::noWin.pick(english);
}

QString unkeptWhy(KeepDecision why, bool english)
{
    switch (why) {
    case KeepDecision::moreLives: return tx::unkeptMoreLives.pick(english);
    case KeepDecision::moreBombs: return tx::unkeptMoreBombs.pick(english);
    // Every decision except more lives or more bombs reads as not sooner.
    case KeepDecision::notSooner:
    case KeepDecision::notAWin:
    case KeepDecision::replaces: break;
    }
    return tx::unkeptNotSooner.pick(english);
}

}  // namespace

ProofWording proofWording(const ProofVerdict& verdict, bool checking, bool english)
{
    const QString subject = tx::proofSubject.pick(english);
    // Checking has one full text and two short forms.
    if (checking) return {tx::proofChecking.pick(english), {tx::proofChecking.pick(english), tx::checkingShort.pick(english)}};
    const ProofCheck& check = verdict.proof.check;
    QStringList notes;   // the tooltip's lines after the first
    ProofWording wording;
    switch (verdict.state) {
    case ProofVerdict::State::wins: {
        // The count is what the line is for: the words go before it does,
        // and the start it was won from, when not a new game's, after it.
        const QString count = tx::ticks(check.ticks, english);
        const QString mark = QStringLiteral(" \u2713");
        const bool plain = newGameStart(check.counts);
        // Each start part begins with ", " so that it can follow the mark directly.
        const QString start = plain ? QString() : QStringLiteral(", ") + startDifference(check.counts, english);
        wording.full = tx::proofWins.pick(english) + count +
                       (plain ? QString() : tx::startFrom.pick(english) + startWords(check.counts, english));
        // Four forms: the subject goes first, then the count's words, then the start; the last
        // keeps only the number and the mark.
        wording.shortened = {subject + count + mark + start, count + mark + start,
                             QString::number(check.ticks) + mark + start, QString::number(check.ticks) + mark};
        break;
    }
    case ProofVerdict::State::fails: {
        const QString why = failureWords(check, english);
        const QString fails = tx::failsShort.pick(english);
        wording.full = tx::proofFails.pick(english) + why;
        // The reason stays in sight: at the narrowest it is elided, never dropped.
        wording.shortened = {subject + fails + QLatin1Char(' ') + why, fails + QLatin1Char(' ') + why,
                             QStringLiteral("\u2717 ") + why};
        // The whole reason, as the game and tarnholt-replay word it.
        if (!check.problem.empty()) {
            // The tape's name prefixes the problem only when known; ProofVerdict::of leaves it
            // empty for a pending run.
            const std::string name = verdict.tapeName.empty() ? std::string() : verdict.tapeName + ": ";
            notes << QString::fromStdString(name + check.problem);
        }
        break;
    }
    case ProofVerdict::State::none:
        // No tape returns early, so the pending and unkept notes are never added to it.
        return {tx::proofNone.pick(english), {tx::proofNone.pick(english)}};
    }
    if (verdict.proof.pending) notes << tx::pendingNote.pick(english);
    // A run that was not kept is described with its ticks, its start and the keep rule's reason.
    if (const std::optional<ProofCheck>& left = verdict.proof.unkept) {
        notes << tx::unkeptRun.pick(english) + tx::ticks(left->ticks, english) + QStringLiteral(" (") +
                     tx::startFrom.pick(english).mid(2) + startWords(left->counts, english) + QLatin1Char(')') +
                     tx::unkeptIsNot.pick(english) + unkeptWhy(verdict.proof.unkeptWhy, english);
    }
    // Notes go on their own lines after the first line of the tooltip.
    if (!notes.isEmpty()) wording.full += QLatin1Char('\n') + notes.join(QLatin1Char('\n'));
    return wording;
}

// One line in a small font.
ProofLine::ProofLine(QWidget* parent) : QLabel(parent), verdict_(std::make_unique<ProofVerdict>())
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = font();
    small.setPixelSize(9);
    small.setStretch(QFont::SemiCondensed);
    setFont(small);
    // Called now so that the line shows the default verdict's text before any check reports.
    present();
}

ProofLine::~ProofLine() = default;

void ProofLine::showChecking()
{
    checking_ = true;
    present();
}

void ProofLine::showVerdict(const ProofVerdict& verdict)
{
    *verdict_ = verdict;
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
    // A new font changes which wording fits; a new palette may change the background's lightness
    // and so the colour.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) present();
}

void ProofLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // The width decides which wording fits, so each resize chooses again.
    present();
}

void ProofLine::present()
{
    const ProofWording wording = proofWording(*verdict_, checking_, english_);
    const QFontMetrics metrics = fontMetrics();
    // The shortest form is the fallback; when even it is too wide, it is elided below.
    QString shown = wording.shortened.last();
    for (const QString& text : wording.shortened)
        if (metrics.horizontalAdvance(text) <= width()) {
            shown = text;
            break;
        }
    setToolTip(wording.full);
    setText(metrics.elidedText(shown, Qt::ElideRight, width()));
    // The window's own text colour, or a green and a red that read on its
    // background, light or dark.
    const QWidget* window = parentWidget() ? parentWidget() : this;
    const QPalette& around = window->palette();
    // A window colour with lightness below 128, out of 255, counts as dark and gets the lighter
    // green and red.
    const bool darkBackground = around.color(QPalette::Window).lightness() < 128;
    QColor colour = around.color(QPalette::Active, QPalette::WindowText);
    if (!checking_ && verdict_->state == ProofVerdict::State::wins)
        colour = darkBackground ? QColor(120, 220, 120) : QColor(0, 112, 0);
    if (!checking_ && verdict_->state == ProofVerdict::State::fails)
        colour = darkBackground ? QColor(255, 128, 128) : QColor(176, 0, 0);
    QPalette look = palette();
    look.setColor(QPalette::WindowText, colour);
    // setPalette sends a PaletteChange, which calls present again; setting only on a real change
    // keeps that from repeating without end.
    if (look != palette()) setPalette(look);
}
