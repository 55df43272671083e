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
#include "levelname.h"
#include "proofkeeper.h"
#include "proofverdict.h"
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
// beside the editor since they were last looked at). An item still disabled
// then is handed to `refused`, which says why.
class ShortcutProbe : public QObject {
public:
    ShortcutProbe(QObject* parent, QList<QAction*> items, std::function<void()> before,
                  std::function<void(QAction*)> refused)
        : QObject(parent), items_(std::move(items)), before_(std::move(before)), refused_(std::move(refused))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            for (QAction* item : items_)
                if (!item->shortcut().isEmpty() && item->shortcut() == pressed) {
                    before_();
                    if (!item->isEnabled()) {
                        event->accept();
                        refused_(item);
                        return true;
                    }
                    break;
                }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QAction*> items_;
    std::function<void()> before_;
    std::function<void(QAction*)> refused_;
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
    installEventFilter(new ShortcutProbe(this, Test1->actions(), [this] { updateTestItems(); },
                                         [this](QAction* item) { dialogs_->message(this, item->toolTip()); }));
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
    const bool haveProof = prooflabel->checking() || prooflabel->verdict().state != ProofVerdict::State::none;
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

// F5 and F6 on a level the game cannot play say why, as the level check does
// before a save (a level with no player would put one into the wall).
bool TForm1::testRefused(bool watching)
{
    if (!testPlay_->gamePresent() || testPlay_->running()) {
        updateTestItems();
        dialogs_->message(this, (watching ? Watchtheproof1 : Playthislevel1)->toolTip());
        return true;
    }
    return !levelPasses();
}

// A harder start than a new game's, to prove the level winnable with less.
void TForm1::Playwithlivesandbombs1Click()
{
    if (testRefused(false)) return;
    const std::optional<StartCounts> counts = dialogs_->askStartCounts(this, startCounts_, english != 0);
    if (!counts) return;
    startCounts_ = *counts;
    playLevel(counts);
}

void TForm1::playLevel(const std::optional<StartCounts>& counts)
{
    if (!counts && testRefused(false)) return;
    const Bitmap played = level_source;
    const bool started =
        testPlay_->play(level_source, playedFileName(), counts, [this, played](const TestPlay::Outcome& outcome) {
            gameEnded(outcome.won ? outcome.tape : std::string(), outcome.error, played);
        });
    if (!started) dialogs_->message(this, editortext::cannotCopy.pick(english));
    updateTestItems();
}

// Watch plays the proof the line speaks of, once its verdict is in.
void TForm1::Watchtheproof1Click()
{
    if (testRefused(true)) return;
    watchWanted_ = true;
    if (!prooflabel->checking()) watchProof();
}

void TForm1::watchProof()
{
    watchWanted_ = false;
    namespace tx = editortext;
    const ProofVerdict& proof = prooflabel->verdict();
    const LevelProof& chosen = proof.proof;
    if (proof.state == ProofVerdict::State::none) {
        dialogs_->message(this, tx::noProof.pick(english));
        return;
    }
    // What the game says of the tape names the tape the designer knows.
    const QString tapeName = chosen.pending ? tx::unsavedRun.pick(english) : QString::fromStdString(proof.tapeName);
    // A tape that cannot be played is refused here, with the reason the game would give.
    if (!chosen.tape.loaded()) {
        dialogs_->message(this, tx::cannotWatch.pick(english) +
                                    QString::fromStdString(chosen.tape.errorText(tapeName.toStdString())));
        return;
    }
    const bool started = testPlay_->watch(level_source, playedFileName(), chosen.tape.text, tapeName,
                                          [this](const TestPlay::Outcome& outcome) {
                                              gameEnded(std::string(), outcome.error, Bitmap());
                                          });
    if (!started) dialogs_->message(this, tx::cannotCopy.pick(english));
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
    ProofPlace place = proofPlace();
    place.level = played;
    proofKeeper_->runWon(wonTape, std::move(place), saved);
    checkProof();
}

void TForm1::levelSaved(const QString& formerLevel)
{
    const QString former = formerLevel.isEmpty() ? QString() : prooftape::besideLevel(formerLevel);
    proofKeeper_->saved(proofPlace(), QFile::encodeName(former).toStdString());
    checkProof();
}

std::optional<std::string> TForm1::pendingProof() const { return proofKeeper_->pending(); }

ProofPlace TForm1::proofPlace() const
{
    ProofPlace place;
    place.level = level_source;
    place.levelNumber = levelNumber();
    if (current_level.isEmpty()) return place;
    const QString tapePath = prooftape::besideLevel(current_level);
    place.levelPath = QFile::encodeName(current_level).toStdString();
    place.tapePath = QFile::encodeName(tapePath).toStdString();
    place.gameFolder = QFile::encodeName(D_).toStdString();
    place.tapeName = QDir::toNativeSeparators(tapePath).toStdString();
    return place;
}

// From here until the newest check reports, the verdict shown is older than
// the level: the line says so.
void TForm1::checkProof()
{
    tapeWatch_->watch(current_level.isEmpty() ? QString() : prooftape::besideLevel(current_level));
    prooflabel->showChecking();
    proofKeeper_->check(proofPlace());
}

void TForm1::showProof(const ProofVerdict& verdict)
{
    prooflabel->showVerdict(verdict);
    updateTestItems();
    if (watchWanted_) watchProof();
}
