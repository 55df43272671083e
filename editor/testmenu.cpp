// The "Test" menu: the level played in the game beside the editor, every won
// run kept as the level's proof, the proof watched, and the proof line.
#include "Unit1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "editortexts.h"
#include "files.h"
#include "keepproof.h"
#include "levelname.h"
#include "proofchecker.h"
#include "prooftape.h"
#include "gamelauncher.h"

namespace {

bool samePicture(const Bitmap& a, const Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

}  // namespace

void TForm1::buildTestMenu()
{
    Test1 = menuBar()->addMenu(QString());
    Playthislevel1 = Test1->addAction(QString(), this, [this] { Playthislevel1Click(); });
    Watchtheproof1 = Test1->addAction(QString(), this, [this] { Watchtheproof1Click(); });
    Playthislevel1->setShortcut(Qt::Key_F5);
    Watchtheproof1->setShortcut(Qt::Key_F6);
    // The hints say why an item is disabled.
    Test1->setToolTipsVisible(true);
    connect(Test1, &QMenu::aboutToShow, this, [this] { Test1Click(); });
}

// One line in a small font: the full text is its tooltip.
void TForm1::buildProofLine(QWidget* client)
{
    prooflabel = new QLabel(client);
    prooflabel->setGeometry(496, 297, 82, 15);
    prooflabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = font();
    small.setPixelSize(9);
    small.setStretch(QFont::SemiCondensed);   // "Proof: wins in 123 ticks" fits where the face has it
    prooflabel->setFont(small);
}

void TForm1::Test1Click() { updateTestItems(); }

// Playing needs the game and no game already running; watching also a proof.
void TForm1::updateTestItems()
{
    namespace tx = editortext;
    const bool en = english != 0;
    const bool present = testPlay_->gamePresent();
    const bool running = present && testPlay_->running();
    const bool haveProof =
        pendingproof || (!current_level.isEmpty() && files::fileExists(prooftape::besideLevel(current_level)));
    Playthislevel1->setEnabled(present && !running);
    Watchtheproof1->setEnabled(present && !running && haveProof);
    QString playHint = tx::playHint.pick(en);
    QString watchHint = haveProof ? tx::watchHint.pick(en) : tx::noProof.pick(en);
    if (!present)
        playHint = watchHint = tx::noGame.pick(en) + QDir::toNativeSeparators(QDir::cleanPath(D_)) + QLatin1Char(']');
    else if (running)
        playHint = watchHint = tx::gameRunning.pick(en);
    Playthislevel1->setToolTip(playHint);
    Watchtheproof1->setToolTip(watchHint);
}

// The game numbers the level from its file name, as the replay tool does.
QString TForm1::playedFileName() const
{
    const QString base = QFileInfo(current_level).completeBaseName();
    return base.isEmpty() ? QStringLiteral("level1.bmp") : base + QStringLiteral(".bmp");
}

std::uint32_t TForm1::levelNumber() const
{
    return current_level.isEmpty() ? 1 : levelNumberOfFileName(QFileInfo(current_level).fileName().toStdString());
}

void TForm1::Playthislevel1Click()
{
    if (!testPlay_->gamePresent() || testPlay_->running()) return;
    const Bitmap played = level_source;
    const bool started = testPlay_->play(level_source, playedFileName(), [this, played](const TestPlay::Outcome& outcome) {
        gameEnded(outcome.won ? outcome.tape : std::string(), outcome.error, played);
    });
    if (!started) dialogs_->message(this, editortext::cannotCopy.pick(english));
    updateTestItems();
}

void TForm1::Watchtheproof1Click()
{
    if (!testPlay_->gamePresent() || testPlay_->running()) return;
    // The proof the line speaks of: the shortest winning one, else whichever there is.
    const std::optional<std::string> kept = keptProof();
    const bool pendingFirst = pendingproof && (proof.pendingWins || !kept);
    const std::optional<std::string> tape = pendingFirst ? pendingproof : kept;
    if (!tape) return;
    const bool started = testPlay_->watch(level_source, playedFileName(), *tape, [this](const TestPlay::Outcome& outcome) {
        gameEnded(std::string(), outcome.error, Bitmap());
    });
    if (!started) dialogs_->message(this, editortext::cannotCopy.pick(english));
    updateTestItems();
}

// The editor comes back; a won run is kept beside the level file at once when
// that file holds the level that was played, else at the next save.
void TForm1::gameEnded(const std::string& wonTape, const QString& error, const Bitmap& played)
{
    updateTestItems();
    raise();
    activateWindow();
    if (!error.isEmpty()) {
        dialogs_->message(this, editortext::cannotPlay.pick(english) + error);
        return;
    }
    if (wonTape.empty()) return;
    const bool saved = !current_level.isEmpty() && !modified() && samePicture(level_source, played);
    if (!saved || !keepProof(wonTape))
        if (!pendingproof || outdoes(pendingproof, wonTape)) pendingproof = wonTape;
    checkProof();
}

void TForm1::levelSaved()
{
    if (pendingproof && keepProof(*pendingproof)) pendingproof.reset();
    checkProof();
}

// Writes a won run beside the level file when the keep rule lets it replace
// the tape kept there. False only when the write failed or was refused (said
// so; the run stays pending).
bool TForm1::keepProof(const std::string& tape)
{
    const QString tapePath = prooftape::besideLevel(current_level);
    const std::string text = prooftape::withCommand(tape, current_level, tapePath, D_);
    const KeepResult kept = ::keepProof(level_source, QFile::encodeName(current_level).toStdString(),
                                        QFile::encodeName(tapePath).toStdString(), text);
    if (kept.outcome != KeepResult::Outcome::failed) return true;
    dialogs_->message(this, editortext::cannotKeepProof.pick(english) + tapePath + QLatin1Char('\''));
    return false;
}

bool TForm1::outdoes(const std::optional<std::string>& kept, const std::string& fresh) const
{
    return freshReplaces(level_source, levelNumber(), kept, fresh);
}

std::optional<std::string> TForm1::keptProof() const
{
    if (current_level.isEmpty()) return std::nullopt;
    return prooftape::readTape(prooftape::besideLevel(current_level));
}

void TForm1::checkProof()
{
    ProofRequest request;
    if (!current_level.isEmpty()) {
        const QString tapePath = prooftape::besideLevel(current_level);
        if (files::fileExists(tapePath)) request.tapePath = QFile::encodeName(tapePath).toStdString();
    }
    request.pending = pendingproof;
    if (request.tapePath.empty() && !request.pending) {
        proofChecker_->settle({});
        return;
    }
    request.level = level_source;
    request.levelNumber = levelNumber();
    proofChecker_->check(std::move(request));
}

void TForm1::showProof(const ProofVerdict& verdict)
{
    namespace tx = editortext;
    const bool en = english != 0;
    proof = verdict;
    QString text = tx::proofNone.pick(en);
    QColor colour = palette().color(QPalette::Disabled, QPalette::WindowText);
    if (verdict.state == ProofVerdict::State::wins) {
        text = tx::proofWins.pick(en) + tx::ticks(verdict.ticks, en);
        colour = QColor(0, 112, 0);
    } else if (verdict.state == ProofVerdict::State::noLongerWins) {
        text = tx::proofLost.pick(en);
        colour = Qt::red;
    }
    prooflabel->setToolTip(text);
    prooflabel->setText(prooflabel->fontMetrics().elidedText(text, Qt::ElideRight, prooflabel->width()));
    QPalette look = prooflabel->palette();
    look.setColor(QPalette::WindowText, colour);
    prooflabel->setPalette(look);
    updateTestItems();
}
