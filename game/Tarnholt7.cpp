#include <QApplication>
#include <QScreen>

#include "Unit1.h"
#include "settingsstore.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnholt 7.0"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    TForm1 form(QCoreApplication::applicationDirPath() + QStringLiteral("/"), screen.width(), screen.height(),
                SettingsStore::defaultFile());
    form.showFullScreen();
    return app.exec();
}
