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
