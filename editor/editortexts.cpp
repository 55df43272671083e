#include "editortexts.h"

namespace editortext {

QString ticks(unsigned long long n, bool inEnglish)
{
    const QString number = QString::number(n);
    if (inEnglish) return number + (n == 1 ? QStringLiteral(" tick") : QStringLiteral(" ticks"));
    // Russian: 1, 21, 31 ... такт; 2-4, 22-24 ... такта; the rest тактов.
    const unsigned long long last = n % 10, lastTwo = n % 100;
    const char* word = "тактов";
    if (last == 1 && lastTwo != 11)
        word = "такт";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = "такта";
    return number + QLatin1Char(' ') + QString::fromUtf8(word);
}

}  // namespace editortext
