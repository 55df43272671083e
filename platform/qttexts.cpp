/*
 * Puts Qt's Russian translator in force or takes it away; the translator is loaded only at the
 * first switch to Russian and then reused, and installed_ records whether it is installed.
 */
#include "qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtTexts::QtTexts(QString folder) : folder_(std::move(folder)) {}

QtTexts::~QtTexts()
{
    // Removes the translator from the application before translator_ destroys it.
    setLanguage(true);
}

QString QtTexts::systemFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void QtTexts::setLanguage(bool english)
{
    if (english) {
        if (installed_)
            QCoreApplication::removeTranslator(translator_.get());
        installed_ = false;
        return;
    }
    if (installed_)
        return;
    if (!translator_) {
        translator_ = std::make_unique<QTranslator>();
        if (!translator_->load(QStringLiteral("qtbase_ru"), folder_)) {
            translator_.reset();
            return;   // not installed: tried again at the next switch
        }
    }
    installed_ = QCoreApplication::installTranslator(translator_.get());
}
