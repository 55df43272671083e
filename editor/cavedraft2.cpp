#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "Unit1.h"
#include "assets.h"
#include "programfolder.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QIcon icon;   // the pictures the desktop entry installs
    for (const QString& picture : assets::iconPictures(QStringLiteral("cavedraft2")))
        icon.addFile(picture);
    app.setWindowIcon(icon);
    TForm1 form(programFolder());
    form.adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    return app.exec();
}
