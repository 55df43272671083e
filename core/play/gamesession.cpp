/*
 * Runs a game between the rules world and the view. Keys and timer periods reach the world through
 * the phase-driven handlers below, each world step is passed to the recording, and a run the
 * recording reports as won goes to the keeper. The world is handed this session and calls back its
 * message, timer, caption, counter and level-file methods, which forward to the view in the chosen
 * language. Once a saved game's path is set, a death reloads it; a new level or a new game clears
 * it.
 */
#include "gamesession.h"

#include "sessiontexts.h"

using session::pauseText;
using session::vkEnter;

GameSession::GameSession(GameView& view, int screenWidth, int screenHeight)
    : view_(view), world_(*this, screenWidth, screenHeight) {}

// ---------------------------------------------------------------- runs

void GameSession::resetForRun(CarriedOver counts) {
    // As a new game, or the level before, leaves the world: a run started
    // here is the run a tape of it replays.
    world_.lives = counts.lives;
    world_.bombs = counts.bombs;
    world_.blastparity = 0;
    world_.animframe = 0;
    world_.playeracted = 0;
    world_.restoring = 0;
    countersChanged();
}

void GameSession::startRun(std::uint32_t n, CarriedOver counts) {
    mode_ = Mode::replay;
    resetForRun(counts);
    startRestoredRun(n);
}

void GameSession::startRestoredRun(std::uint32_t n) {
    mode_ = Mode::replay;
    // Hidden before startlevel because announce drops any message while one is shown, so a message
    // the new level raises would otherwise be lost.
    hideMessage();
    world_.startlevel(n);
}

void GameSession::playTapeKeys(std::span<const TapeEvent> events) {
    // Tape keys go straight to the world against the default bindings with alt off; nothing is
    // recorded and afterWorldStep is not run.
    for (const TapeEvent& ev : events) world_.playKey(ev.vk, ev.shift, ev.ctrl, false, keyslot::defaults);
}

void GameSession::tick() {
    // The recording sees each step after the world has made it, and afterWorldStep then asks it
    // whether the run is won.
    world_.tick();
    recording_.tick();
    afterWorldStep();
}

void GameSession::beginLevel(std::uint32_t n, bool recorded) {
    if (recorded) {
        const CarriedOver counts{world_.lives, world_.bombs};
        // Built-in levels, or a session without a level source, record with no home, so their wins
        // keep no tape.
        if (world_.internallevels == 1 || !levels_) {
            recording_.start(ReplayCommand{{}, n, counts, {}}, std::nullopt);   // built-in levels keep no tape
        } else {
            LevelSource::Recording r = levels_->recordingOf(n, counts);
            recording_.start(std::move(r.command), std::move(r.home));
        }
    }
    world_.startlevel(n);
    if (recorded && world_.phase != phase_play) recording_.drop();   // the level file could not be read
}

void GameSession::afterWorldStep() {
    // afterStep also gets timerOn_; a WonRun it returns marks the session won and goes to the
    // keeper when one is set.
    std::optional<WonRun> run = recording_.afterStep(world_, timerOn_);
    if (!run) return;
    won_ = true;
    if (keeper_) keeper_->keep(std::move(*run));
}

// ---------------------------------------------------------------- keys and periods

bool GameSession::keyDown(int vk, bool shift, bool ctrl, bool alt, const KeyBindings& bindings) {
    if (oneLevel() && oneLevelKey(vk, bindings)) return true;
    Phase& phase = world_.phase;
    if (phase == phase_title_first) return true;   // the first title runs to its end
    if (phase == phase_title) {
        endTitle();   // any key skips it
        return true;
    }
    // A key without a code matches nothing below; in the menu it still ends a
    // key capture.
    if (vk == 0 && phase != phase_menu && phase != phase_menu_game) return true;
    if (phase == phase_notice_game && vk == vkEnter) {
        hideMessage();
        phase = phase_menu_game;
    } else if (phase == phase_notice && vk == vkEnter) {
        hideMessage();
        phase = phase_menu;
    } else if (phase == phase_menu || phase == phase_menu_game) {
        // Menu keys are left to the caller, which sees false.
        return false;
    } else if (phase == phase_level_done) {
        if (vk == vkEnter) nextLevel();
    } else if (phase == phase_pause) {
        pauseKeys(vk, bindings);
    } else if (phase == phase_play) {
        playKeys(vk, shift, ctrl, alt, bindings);
    } else if (phase == phase_life_lost) {
        if (vk == vkEnter) afterDeath();
    }
    return true;
}

void GameSession::period() {
    if (mode_ == Mode::watch) {
        // While a tape is watched, the cursor drives the world instead of the timer tick; a step
        // that reports over ends the watch.
        if (cursor_->step(*this).over) endWatch();
        return;
    }
    tick();
}

void GameSession::playKeys(int vk, bool shift, bool ctrl, bool alt, const KeyBindings& bindings) {
    PlayKeyResult r = world_.playKey(std::uint16_t(vk), shift, ctrl, alt, bindings);
    if (r.ignored) return;
    recording_.key(std::uint16_t(vk), shift, ctrl, alt, bindings);
    afterWorldStep();
    // Without the menu keys only exit and pause act here; menu, load and save are cleared.
    if (!menuKeysAct()) r.menu = r.load = r.save = false;
    if (r.menu) {
        // The timer is stopped before each suspend so the world does not run under the menu or a
        // panel.
        setSimulationTimer(false);
        suspend();
    }
    if (r.load) {
        setSimulationTimer(false);
        suspend();
        view_.openLoadPanel(false);
    }
    if (r.save) {
        setSimulationTimer(false);
        suspend();
        view_.openSavePanel(false);
    }
    if (r.exit) view_.exitProgram();
    if (r.pause) {
        world_.phase = phase_pause;
        setSimulationTimer(false);
        announce(pauseText);
    }
}

void GameSession::pauseKeys(int vk, const KeyBindings& bindings) {
    // Without the menu keys only the pause and exit keys act in the pause.
    const auto bound = [&](keyslot::Slot s) {
        return bindings[std::size_t(s)] == vk && (menuKeysAct() || s == keyslot::pause || s == keyslot::exit);
    };
    // The slots are tested one by one, not as alternatives, so a key bound to several of them does
    // each.
    if (bound(keyslot::pause)) {
        hideMessage();
        world_.phase = phase_play;
        setSimulationTimer(true);
    }
    if (bound(keyslot::menu)) {
        hideMessage();
        suspend();
    }
    if (bound(keyslot::exit)) view_.exitProgram();
    if (bound(keyslot::load)) {
        hideMessage();
        suspend();
        view_.openLoadPanel(true);
    }
    if (bound(keyslot::save)) {
        hideMessage();
        suspend();
        view_.openSavePanel(true);
    }
}

void GameSession::nextLevel() {
    hideMessage();
    const std::uint32_t next = world_.levelnumber + 1;
    // Built-in levels end at 30, so after level 30 the game is over. External levels go on while
    // the file of levelnumber + 1 exists; for example, level 4 leads to 5 only if level 5's file
    // exists.
    const bool more = world_.internallevels == 1 ? world_.levelnumber != 30 : levelFileExists(next);
    if (!more) {
        gameOver();
        return;
    }
    // The saved game belongs to the level left behind, so a death on the next one starts that
    // level afresh.
    savedGame_.clear();
    beginLevel(next, true);
}

void GameSession::afterDeath() {
    setSimulationTimer(false);
    hideMessage();
    // While a saved game is set, a death goes back to it, whatever the lives.
    if (!savedGame_.empty())
        view_.reloadSavedGame(savedGame_);
    else if (world_.lives >= 1)
        beginLevel(world_.levelnumber, true);
    else
        gameOver();
}

void GameSession::suspend() {
    world_.phase = phase_menu_game;
    view_.showSuspendedMenu();
}

void GameSession::gameOver() {
    view_.showNoGameMenu();
    world_.phase = phase_menu;
}

// ---------------------------------------------------------------- commands

void GameSession::newGame(bool internalLevels) {
    mode_ = Mode::game;
    savedGame_.clear();
    world_.internallevels = internalLevels ? 1 : 0;
    // A default CarriedOver gives the lives and bombs a new game starts with.
    const CarriedOver fresh;
    world_.lives = fresh.lives;
    world_.bombs = fresh.bombs;
    countersChanged();
    view_.showGameScreen();
    beginLevel(1, true);
}

void GameSession::backToGame() {
    view_.showGameScreen();
    world_.phase = phase_play;
    setSimulationTimer(true);
}

void GameSession::endTitle() {
    view_.closeTitle();
    world_.phase = phase_menu;
}

void GameSession::savedGameLoading(std::string path) {
    savedGame_ = std::move(path);
    recording_.drop();   // the run is interrupted; a saved game's level does not start from its start
}

void GameSession::savedGameRefused(const MessageText& message) {
    if (world_.phase == phase_life_lost) {
        // The game the death would go back to is gone: the game ends, and
        // the message stands over the menu instead of the field.
        gameOver();
    }
    // Traced: from phase_life_lost, gameOver leaves phase_menu, so this gives phase_notice; from
    // phase_menu_game it gives phase_notice_game, and Enter there returns to that menu.
    world_.phase = world_.phase == phase_menu_game ? phase_notice_game : phase_notice;
    announce(message);
}

void GameSession::gameSaved(std::string path) {
    savedGame_ = std::move(path);
    view_.showGameScreen();
    world_.phase = phase_play;
    setSimulationTimer(true);
}

void GameSession::saveRefused(const MessageText& message) {
    announce(message);
    world_.phase = phase_notice_game;
}

// ---------------------------------------------------------------- screen

void GameSession::announce(const MessageText& message) {
    if (messageShown_) return;   // the first message stays until the panel is hidden
    messageShown_ = true;
    view_.showMessagePanel(english_ ? message.english : message.russian);
}

void GameSession::hideMessage() {
    messageShown_ = false;
    // Hiding clears the stored world message too, so the next one the world raises is kept afresh.
    worldMessage_.reset();
    view_.hideMessagePanel();
}

std::string GameSession::levelCaption(bool english) const {
    return (english ? "Level " : "Уровень ") + std::to_string(world_.levelnumber);
}

void GameSession::showmessageimage(const std::string& english, const std::string& russian) {
    // Keeps the first pair the world raised since the last hide, even when announce drops it
    // because another message is up.
    if (!worldMessage_) worldMessage_ = MessageText{english, russian};
    announce({english, russian});
}

void GameSession::setSimulationTimer(bool enabled) {
    timerOn_ = enabled;
    view_.runTimer(enabled);
}

void GameSession::setLevelCaption(const std::string& english, const std::string& russian) {
    view_.showLevelCaption(english_ ? english : russian);
}

void GameSession::countersChanged() {
    view_.showStatus({world_.lives, world_.bombs, world_.diamonds, world_.yellow, world_.olive});
}

std::optional<Bitmap> GameSession::loadLevelFile(std::uint32_t n) {
    if (!levels_) return std::nullopt;
    return levels_->loadLevelFile(n);
}
