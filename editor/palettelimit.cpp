// A tool paints only what the picture can store (the document decides); when
// it cannot, the user is told why and which command helps.
#include "Unit1.h"

#include <QTimer>

#include "editortexts.h"

// One message says why, however many cells of the stroke were refused: it
// is shown once the handler that refused them has returned.
void TForm1::refusePaint(cell::Kind kind)
{
    if (noRoomNoticePending_) return;
    noRoomNoticePending_ = true;
    QTimer::singleShot(0, this, [this, kind] {
        noRoomNoticePending_ = false;
        namespace tx = editortext;
        const Tool& tool = toolOf(kind);
        const QString name = QString::fromUtf8(english ? tool.hintEnglish : tool.hintRussian);
        const QString command = tx::edit.pick(english) + QString::fromLatin1(tx::menuPathArrow) +
                                tx::makeRoom.pick(english);
        dialogs_->message(this, tx::noRoomInPalette.pick(english).arg(name, command));
    });
}
