/*
 * Holds every text of the game in English and Russian. The captions table pairs each window
 * element with its two captions. Each message builder returns a TextPair and inserts its argument
 * unchanged into both languages. Settings-file messages pass the failure reason through
 * russianReason, which translates only exact known phrases.
 */
#include "language.h"

#include <utility>

// The 31 entries fill the array exactly; adding a caption needs captionCount raised too, because
// extra initializers do not compile.
const std::array<Caption, captionCount> captions{{
    {"menu1", "New game", "Новая игра"},
    {"menu2", "Back to game", "Продолжить игру"},
    {"menu110", "Terminate current game", "Завершить текущую игру"},
    {"menu3", "Load game", "Загрузить игру"},
    {"menu4", "Save game", "Сохранить игру"},
    {"menu5", "Controls", "Управление"},
    {"menu6", "Levels info", "Информация по уровням"},
    {"menu7", "Skins", "Скины"},
    {"menu8", "Language", "Язык"},
    {"menu9", "Exit", "Выход"},
    {"newmenu1", "Start with internal levels", "Начать с внутренними уровнями"},
    {"newmenu2", "Start with external levels", "Начать с внешними уровнями"},
    {"keysmenu1", "Move up", "Двигаться вверх"},
    {"keysmenu2", "Move down", "Двигаться вниз"},
    {"keysmenu3", "Move left", "Двигаться влево"},
    {"keysmenu4", "Move right", "Двигаться вправо"},
    {"keysmenu5", "Drop bomb", "Бросить бомбу"},
    {"keysmenu6", "Eat cell", "Съесть ячейку"},
    {"keysmenu7", "Pause", "Пауза"},
    {"keysmenu8", "Self-destruction", "Самоуничтожение"},
    {"keysmenu9", "Load game", "Загрузить игру"},
    {"keysmenu10", "Save game", "Сохранить игру"},
    {"keysmenu11", "Main menu", "Главное меню"},
    {"keysmenu12", "Quick exit", "Быстрый выход"},
    {"aboutmenu1", "Internal levels", "Внутренние уровни"},
    {"aboutmenu2", "External levels", "Внешние уровни"},
    {"aboutmenu3", "Visit Web-site for new levels", "Скачать новые уровни с Интернета"},
    {"skinsmenu2", "Visit Web-site for new skins", "Скачать новые скины с Интернета"},
    {"GroupBox1", "preview", "предварительный просмотр"},
    {"languagemenu1", "English", "Английский язык"},
    {"languagemenu2", "Russian", "Русский язык"},
}};

TextPair levelLabel(std::uint32_t levelNumber)
{
    // The number is formatted once and used in both languages.
    const std::string n = std::to_string(levelNumber);
    return {"Level " + n, "Уровень " + n};
}

// The letters are spaced out in both languages.
TextPair msgPause() { return {"P A U S E", "П А У З А"}; }
TextPair msgLoading() { return {"L O A D I N G ...", "З А Г Р У З К А ..."}; }
TextPair msgSaving() { return {"S A V I N G ...", "С О Х Р А Н Е Н И Е ..."}; }

TextPair msgCannotLoad(const std::string& fileName)
{
    // The file name is inserted as given, with no quoting or translation.
    return {"Can not load the game " + fileName, "Не удается загрузить игру " + fileName};
}

TextPair msgCannotSave(const std::string& fileName)
{
    return {"Can not save the game " + fileName, "Не удается сохранить игру " + fileName};
}

TextPair msgGameDeleted(const std::string& name)
{
    // The name appears mid-sentence in both languages.
    return {"The game " + name + " has been deleted", "Игра " + name + " удалена"};
}

TextPair msgCannotDelete(const std::string& name)
{
    return {"Can not delete the game " + name, "Не удается удалить игру " + name};
}

namespace {
// The reasons a settings file fails, as the system and the readers say them.
std::string russianReason(const std::string& reason)
{
    // Matched as whole strings with case, so "Permission denied" is translated but "permission
    // denied" or a longer text is not.
    static const std::pair<const char*, const char*> known[] = {
        {"No space left on device", "На устройстве не осталось свободного места"},
        {"Disk quota exceeded", "Превышена дисковая квота"},
        {"File too large", "Файл слишком велик"},
        {"Permission denied", "Отказано в доступе"},
        {"Operation not permitted", "Операция не позволена"},
        {"Read-only file system", "Файловая система доступна только для чтения"},
        {"Input/output error", "Ошибка ввода/вывода"},
        {"Not a directory", "Это не каталог"},
        {"Is a directory", "Это каталог"},
        {"too large", "слишком велик"},
        {"not text", "не текст"},
        {"not a regular file", "не обычный файл"},
        {"a symbolic link to a file that does not exist", "символическая ссылка на несуществующий файл"},
        {"too many symbolic links", "слишком много символических ссылок"},
    };
    for (const auto& [english, russian] : known)
        if (reason == english)
            return russian;
    // An unknown reason is returned unchanged, so the Russian message then carries the English
    // words.
    return reason;
}
}  // namespace

TextPair msgSettingsNotSaved(const std::string& file, const std::string& reason)
{
    // Only the Russian side translates the reason; the English side shows it verbatim after a
    // colon.
    return {"The settings file " + file + " could not be saved: " + reason,
            "Файл настроек " + file + " не удалось сохранить: " + russianReason(reason)};
}

TextPair msgSettingsNotUsed(const std::string& file, const std::string& reason)
{
    // Here the reason sits in parentheses, followed by a note that the defaults apply and the file
    // is left unchanged.
    return {"The settings file " + file + " is not used (" + reason +
                "): the game runs on its default settings and leaves the file as it is.",
            "Файл настроек " + file + " не используется (" + russianReason(reason) +
                "): игра работает с настройками по умолчанию и не изменяет этот файл."};
}

// The angle brackets keep this entry apart from skin file names in the list.
TextPair defaultSkinEntry() { return {"<default skin>", "<скин по умолчанию>"}; }
TextPair msgDefaultSkinLoaded() { return {"The default skin has been loaded", "Скин по умолчанию загружен"}; }

TextPair msgSkinLoaded(const std::string& name)
{
    // The skin name is inserted unchanged in both languages.
    return {"The skin " + name + " has been loaded", "Скин " + name + " загружен"};
}

TextPair msgSkinCorrupt(const std::string& name)
{
    // The name is inserted as given; the returned text is what the corrupt-skin preview draws.
    return {"The skin " + name + " is corrupt", "Скин " + name + " поврежден"};
}
