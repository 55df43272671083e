#include <QApplication>
#include <QScreen>

#include "Unit1.h"
#include "programfolder.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 form(programFolder());
    form.adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    return app.exec();
}
