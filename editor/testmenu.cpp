// The "Test" menu: the level played in the game beside the editor, every won
// run kept as the level's proof, the proof watched, and the proof line.
#include "Unit1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "editortexts.h"
#include "files.h"
#include "keepproof.h"
#include "levelname.h"
#include "proofchecker.h"
#include "prooftape.h"
#include "gamelauncher.h"
#include "proofline.h"
#include "tapewatch.h"

namespace {

bool samePicture(const Bitmap& a, const Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Calls `before` when a key that is the shortcut of one of `items` is
// pressed, ahead of the shortcut itself, which a disabled item would not
// take: the items are brought up to date first (the game may have appeared
// beside the editor since they were last looked at).
class ShortcutProbe : public QObject {
public:
    ShortcutProbe(QObject* parent, QList<QAction*> items, std::function<void()> before)
        : QObject(parent), items_(std::move(items)), before_(std::move(before))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            for (const QAction* item : items_)
                if (!item->shortcut().isEmpty() && item->shortcut() == pressed) {
                    before_();
                    break;
                }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QAction*> items_;
    std::function<void()> before_;
};

}  // namespace

void TForm1::buildTestMenu()
{
    Test1 = menuBar()->addMenu(QString());
    Playthislevel1 = Test1->addAction(QString(), this, [this] { Playthislevel1Click(); });
    Watchtheproof1 = Test1->addAction(QString(), this, [this] { Watchtheproof1Click(); });
    Playwithlivesandbombs1 = Test1->addAction(QString(), this, [this] { Playwithlivesandbombs1Click(); });
    Playthislevel1->setShortcut(Qt::Key_F5);
    Watchtheproof1->setShortcut(Qt::Key_F6);
    // The hints say why an item is disabled.
    Test1->setToolTipsVisible(true);
    connect(Test1, &QMenu::aboutToShow, this, [this] { Test1Click(); });
    installEventFilter(new ShortcutProbe(this, Test1->actions(), [this] { updateTestItems(); }));
}

// The line, and the watch on the tape beside the level: what the game or
// another tool writes there is judged again at once.
void TForm1::buildProofLine(QWidget* client)
{
    prooflabel = new ProofLine(client);
    prooflabel->setGeometry(496, 297, 82, 15);
    tapeWatch_ = std::make_unique<TapeWatch>([this] { checkProof(); });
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
    Playwithlivesandbombs1->setEnabled(present && !running);
    Watchtheproof1->setEnabled(present && !running && haveProof);
    QString playHint = tx::playHint.pick(en);
    QString countsHint = tx::playWithCountsHint.pick(en);
    QString watchHint = haveProof ? tx::watchHint.pick(en) : tx::noProof.pick(en);
    if (!present)
        playHint = countsHint = watchHint =
            tx::noGame.pick(en) + QDir::toNativeSeparators(QDir::cleanPath(D_)) + QLatin1Char(']');
    else if (running)
        playHint = countsHint = watchHint = tx::gameRunning.pick(en);
    Playthislevel1->setToolTip(playHint);
    Playwithlivesandbombs1->setToolTip(countsHint);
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

void TForm1::Playthislevel1Click() { playLevel(std::nullopt); }

// A harder start than a new game's, to prove the level winnable with less.
void TForm1::Playwithlivesandbombs1Click()
{
    if (!testPlay_->gamePresent() || testPlay_->running()) return;
    const std::optional<StartCounts> counts = dialogs_->askStartCounts(this, startCounts_, english != 0);
    if (!counts) return;
    startCounts_ = *counts;
    playLevel(counts);
}

void TForm1::playLevel(const std::optional<StartCounts>& counts)
{
    if (!testPlay_->gamePresent() || testPlay_->running()) return;
    const Bitmap played = level_source;
    const bool started =
        testPlay_->play(level_source, playedFileName(), counts, [this, played](const TestPlay::Outcome& outcome) {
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
    // What the game says of the tape names the tape the designer knows.
    const QString tapeName = pendingFirst ? editortext::unsavedRun.pick(english)
                                          : QDir::toNativeSeparators(prooftape::besideLevel(current_level));
    const bool started = testPlay_->watch(level_source, playedFileName(), *tape, tapeName,
                                          [this](const TestPlay::Outcome& outcome) {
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

// From here until the newest check reports, the verdict shown is older than
// the level: the line says so.
void TForm1::checkProof()
{
    const QString tapePath = current_level.isEmpty() ? QString() : prooftape::besideLevel(current_level);
    tapeWatch_->watch(tapePath);
    prooflabel->showChecking();
    ProofRequest request;
    if (!tapePath.isEmpty() && files::fileExists(tapePath)) request.tapePath = QFile::encodeName(tapePath).toStdString();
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
    proof = verdict;
    prooflabel->showVerdict(verdict);
    updateTestItems();
}
