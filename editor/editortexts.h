#pragma once

#include <QString>

// Every text the editor shows, in English and in Russian (UTF-8).
namespace editortext {

struct Pair {
    const char* english;
    const char* russian;
    QString pick(bool inEnglish) const { return QString::fromUtf8(inEnglish ? english : russian); }
};

inline constexpr const char* caption = "Level editor 2.0";

inline constexpr Pair levels{"Levels", "Уровни"};
inline constexpr Pair language{"Language", "Язык"};
inline constexpr Pair englishItem{"English", "Английский"};
inline constexpr Pair russianItem{"Russian", "Русский"};
inline constexpr Pair about{"About", "О программе"};
inline constexpr Pair newLevel{"New level", "Новый уровень"};
inline constexpr Pair loadLevel{"Load level...", "Загрузить уровень..."};
inline constexpr Pair saveLevel{"Save level", "Сохранить уровень"};
inline constexpr Pair saveLevelAs{"Save level as...", "Сохранить уровень как..."};
inline constexpr Pair exit{"Exit", "Выход"};
inline constexpr Pair saveDialogTitle{"Save game level", "Сохранение игрового уровня"};
inline constexpr Pair openDialogTitle{"Open game level", "Открытие игрового уровня"};
inline constexpr Pair modified{"Modified", "Изменен"};
// The file dialogs' filter: descriptions and patterns, separated by bars.
inline constexpr Pair filter{"Levels for Tarnholt (level*.bmp)|level*.bmp|All files (*.*)|*.*",
                             "Уровни для игры Tarnholt (level*.bmp)|level*.bmp|Все файлы (*.*)|*.*"};

// The level check's refusal, line by line.
inline constexpr Pair checkHeading{"Errors on the game field has been detected: ",
                                   "На игровом поле найдены следующие ошибки: "};
inline constexpr Pair checkNoPlayer{"there is no player on the game field", "на игровом поле нет игрока"};
inline constexpr Pair checkNoTarget{"there are no diamonds and enemies on the game field",
                                    "на игровом поле нет ни одного алмаза и ни одного врага"};
inline constexpr Pair checkNotSaved{"The level will not be saved", "Уровень не будет сохранен"};

// File failures; the save message is followed by the path and a closing quote.
inline constexpr Pair cannotSave{"Can not save to '", "Не удается сохранить '"};
inline constexpr Pair cannotLoad{"Can not load level", "Не удается загрузить уровень"};

// A tool whose colour the picture's palette cannot store; %1 is the tool's
// hint, %2 the command that helps ("Edit -> Make room for all kinds").
inline constexpr Pair noRoomInPalette{
    "The palette of this picture cannot hold the colour of \"%1\", so the cell was not painted.\n"
    "To paint every kind, choose %2, or start a New level.",
    "Палитра этого рисунка не может вместить цвет «%1», поэтому клетка не закрашена.\n"
    "Чтобы рисовать любыми элементами, выберите %2 или начните новый уровень."};

// Save level as onto a file that exists; %1 is the file's name.
inline constexpr Pair replaceFile{"%1 already exists.\nDo you want to replace it?",
                                  "Файл %1 уже существует.\nЗаменить его?"};
inline constexpr Pair answerYes{"Yes", "Да"};
inline constexpr Pair answerNo{"No", "Нет"};

// The preview pane of the file dialogs.
inline constexpr Pair noPreview{"no preview", "нет просмотра"};
inline constexpr Pair previewSize{"Size: %1 x %2", "Размер: %1 x %2"};
inline constexpr Pair previewBits{"Bits per pixel: %1", "Бит на пиксел: %1"};
inline constexpr Pair previewColours{"Colours in the palette: %1", "Цветов в палитре: %1"};

// The question before unsaved changes would be dropped.
inline constexpr Pair saveChanges{"Save changes?", "Сохранить изменения?"};
inline constexpr Pair answerSave{"Save", "Сохранить"};
inline constexpr Pair answerDiscard{"Discard", "Не сохранять"};
inline constexpr Pair answerCancel{"Cancel", "Отмена"};

// The "Edit" menu: undo, redo and the shapes a press and drag makes.
inline constexpr Pair edit{"Edit", "Правка"};
inline constexpr Pair undo{"Undo", "Отменить"};
inline constexpr Pair redo{"Redo", "Повторить"};
inline constexpr Pair freehand{"Freehand", "От руки"};
inline constexpr Pair line{"Line", "Линия"};
inline constexpr Pair rectangle{"Rectangle", "Прямоугольник"};
inline constexpr Pair filledRectangle{"Filled rectangle", "Закрашенный прямоугольник"};
inline constexpr Pair fillRegion{"Fill", "Заливка"};
inline constexpr Pair pickKind{"Pick the kind under the pointer", "Взять элемент под указателем"};
inline constexpr Pair makeRoom{"Make room for all kinds", "Место для всех элементов"};
// Between a menu's title and its item, as a message names a command.
inline constexpr const char* menuPathArrow = " -> ";
// The second line of a tool's hint; the key's name follows.
inline constexpr Pair toolKey{"Key: ", "Клавиша: "};

// The cell under the pointer and the level's counts, in full words.
inline constexpr Pair cellUnderPointer{"(x, y): the cell under the pointer", "(x, y): клетка под указателем"};
inline constexpr Pair countDiamonds{"Diamonds: ", "Алмазы: "};
inline constexpr Pair countYellow{"Yellow enemies: ", "Жёлтые враги: "};
inline constexpr Pair countOlive{"Olive enemies: ", "Оливковые враги: "};
inline constexpr Pair countBombs{"Bombs: ", "Бомбы: "};
inline constexpr Pair countBoxes{"Boxes with bombs: ", "Ящики с бомбами: "};
inline constexpr Pair countLives{"Additional lives: ", "Дополнительные жизни: "};
inline constexpr Pair countPlayers{"Players: ", "Игроки: "};
// The "Test" menu: playing the level in the game and its proof.
inline constexpr Pair test{"Test", "Проверка"};
inline constexpr Pair playLevel{"Play this level", "Сыграть этот уровень"};
inline constexpr Pair watchProof{"Watch the proof", "Посмотреть решение"};
inline constexpr Pair playWithCounts{"Play with lives and bombs…", "Сыграть с жизнями и бомбами…"};
inline constexpr Pair playWithCountsHint{"Play the level starting with the lives and bombs you choose",
                                         "Сыграть уровень, начав с выбранным числом жизней и бомб"};
// The dialog of "Play with lives and bombs…".
inline constexpr Pair startCountsTitle{"Lives and bombs at the start", "Жизни и бомбы в начале"};
inline constexpr Pair startLives{"Lives:", "Жизни:"};
inline constexpr Pair startBombs{"Bombs:", "Бомбы:"};
inline constexpr Pair startPlay{"Play", "Играть"};
// F6 on a won run not yet saved beside the level names it so in an error.
inline constexpr Pair unsavedRun{"the won run not yet saved", "выигранная игра, ещё не сохранённая"};
inline constexpr Pair playHint{"Play the level as it stands in the game; a won run is kept as its proof",
                               "Сыграть уровень в его нынешнем виде; выигранная игра сохраняется как его решение"};
inline constexpr Pair watchHint{"The game plays the kept proof", "Игра показывает сохраненное решение"};
// Followed by the editor's folder and a closing bracket.
inline constexpr Pair noGame{"The game Tarnholt7 is not beside the editor [", "Рядом с редактором нет игры Tarnholt7 ["};
inline constexpr Pair gameRunning{"The game is running", "Игра уже запущена"};
inline constexpr Pair noProof{"No proof yet: play the level and win it",
                              "Решения пока нет: сыграйте уровень и пройдите его"};
// Followed by the reason.
inline constexpr Pair cannotPlay{"Can not start the game: ", "Не удается запустить игру: "};
inline constexpr Pair cannotCopy{"Can not write a temporary copy of the level",
                                 "Не удается записать временную копию уровня"};
// Followed by the path and a closing quote.
inline constexpr Pair cannotKeepProof{"Can not save the proof to '", "Не удается сохранить решение в '"};

// The proof line under the tools.
inline constexpr Pair proofNone{"Proof: none", "Решение: нет"};
inline constexpr Pair proofFails{"Proof: does not win: ", "Решение: не проходит: "};
inline constexpr Pair proofWins{"Proof: wins in ", "Решение: проходит за "};
inline constexpr Pair proofChecking{"Proof: checking…", "Решение: проверка…"};
// The shorter wordings the narrow line falls back on; the full text is its tooltip.
inline constexpr Pair proofSubject{"Proof: ", "Решение: "};
inline constexpr Pair checkingShort{"checking…", "проверка…"};
inline constexpr Pair failsShort{"fails ✗", "не проходит ✗"};
// The start a proof was won from: ", start: 3 lives, 0 bombs".
inline constexpr Pair startFrom{", start: ", ", начало: "};
// Why a proof does not win, in a few words.
inline constexpr Pair badLine{"bad line ", "ошибка в строке "};
inline constexpr Pair tooLong{"too long", "сверхдлинное"};
inline constexpr Pair tooLarge{"too large", "сверхбольшое"};
inline constexpr Pair notAFile{"not a file", "не файл"};
inline constexpr Pair unreadable{"unreadable", "не читается"};
inline constexpr Pair diesAt{"dies at tick ", "гибель на такте "};
inline constexpr Pair endsAt{"ends at tick ", "кончается на такте "};
inline constexpr Pair noWin{"no win", "нет победы"};
// The tooltip's further lines.
inline constexpr Pair pendingNote{"The run won since the last save: kept beside the level at the next save",
                                  "Игра, выигранная после сохранения: запишется рядом с уровнем при следующем сохранении"};
// "A run won in N ticks (start: ...) is not kept: " and the reason.
inline constexpr Pair unkeptRun{"A run won in ", "Игра, выигранная за "};
inline constexpr Pair unkeptIsNot{" is not kept: ", " не сохраняется: "};
inline constexpr Pair unkeptMoreLives{"it started with more lives", "в ней было больше жизней в начале"};
inline constexpr Pair unkeptMoreBombs{"it started with more bombs", "в ней было больше бомб в начале"};
inline constexpr Pair unkeptNotSooner{"it is no faster", "она не быстрее"};
// F6 on a proof the game cannot play; followed by the reason.
inline constexpr Pair cannotWatch{"Can not watch the proof: ", "Не удается показать решение: "};
// "N ticks", "N lives", "N bombs" with the plural the number takes.
QString ticks(unsigned long long n, bool inEnglish);
QString lives(long long n, bool inEnglish);
QString bombs(long long n, bool inEnglish);

// The About box.
inline constexpr const char* aboutTitleLine = "Level Editor 2.0";
inline constexpr Pair aboutCaption{"About program", "О программе"};
inline constexpr const char* aboutFirstCaption = "About";
inline constexpr Pair aboutText{
    "The level editor allows you quickly to create your own levels for the game 'Tarnholt'. If you have "
    "created interesting levels, send them to me - I will publish these levels on my site.",
    "Редактор уровней позволяет быстро создавать собственные уровни для игры Tarnholt. Если вы создали "
    "интересные уровни, то пришлите их мне - они будут опубликованы на моем сайте."};
inline constexpr Pair newLevelsHere{"New levels you can get here", "Новые уровни можно скачать здесь"};
inline constexpr Pair developer{"Developer:", "Разработчик:"};
inline constexpr Pair close{"Close", "Закрыть"};

}  // namespace editortext
