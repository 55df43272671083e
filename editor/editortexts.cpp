#include "editortexts.h"

namespace editortext {

namespace {
// The number with the noun in the form it takes: English one and many;
// Russian 1, 21, 31 ... `one`; 2-4, 22-24 ... `few`; the rest `many`.
QString counted(unsigned long long n, bool inEnglish, const char* oneEn, const char* manyEn, const char* one,
                const char* few, const char* many)
{
    const QString number = QString::number(n) + QLatin1Char(' ');
    if (inEnglish) return number + QString::fromLatin1(n == 1 ? oneEn : manyEn);
    const unsigned long long last = n % 10, lastTwo = n % 100;
    const char* word = many;
    if (last == 1 && lastTwo != 11)
        word = one;
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = few;
    return number + QString::fromUtf8(word);
}
}  // namespace

QString ticks(unsigned long long n, bool inEnglish)
{
    return counted(n, inEnglish, "tick", "ticks", "такт", "такта", "тактов");
}

QString lives(long long n, bool inEnglish)
{
    return counted(static_cast<unsigned long long>(n), inEnglish, "life", "lives", "жизнь", "жизни", "жизней");
}

QString bombs(long long n, bool inEnglish)
{
    return counted(static_cast<unsigned long long>(n), inEnglish, "bomb", "bombs", "бомба", "бомбы", "бомб");
}

}  // namespace editortext
