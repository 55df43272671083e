#pragma once

#include <QString>
#include <memory>

class QTranslator;

// Qt's own texts (the buttons and labels of its file dialogs and message
// boxes) in the window's language: Russian from Qt's translation where it is
// installed (Debian's qt6-translations-l10n), English otherwise. Needs a
// QCoreApplication; the texts follow the last window that set them.
class QtTexts {
public:
    // `folder` holds Qt's translation files; tests may point it anywhere.
    explicit QtTexts(QString folder = systemFolder());
    ~QtTexts();
    QtTexts(const QtTexts&) = delete;
    QtTexts& operator=(const QtTexts&) = delete;

    // Where the Qt the program runs on keeps its translations.
    static QString systemFolder();

    // Puts Qt's Russian translation in force for Russian, takes it away for
    // English. Without the translation Qt's texts stay English.
    void setLanguage(bool english);

    // Whether Qt's Russian texts are in force.
    bool russian() const { return installed_; }

private:
    QString folder_;
    std::unique_ptr<QTranslator> translator_;   // read at the first switch to Russian
    bool installed_ = false;
};
