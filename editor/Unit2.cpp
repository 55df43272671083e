/*
 * Builds the About box at fixed pixel positions, fills its captions in one of two languages, and
 * opens the levels page, the home page or a mail link when a link label is clicked. setlanguage
 * can be called again at any time to swap every caption. The links ask the english callback at
 * click time, so they follow the language in force then.
 */
#include "Unit2.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "editortexts.h"
#include "linklabel.h"
#include "website.h"

namespace {

// Every box and rule in the dialog is a sunken frame at fixed pixel coordinates, matching the
// fixed dialog size.
QFrame* frame(QWidget* parent, QRect place, QFrame::Shape shape)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(place);
    return f;
}

QColor maroon() { return QColor(128, 0, 0); }

}  // namespace

Tform2::Tform2(QWidget* parent, const QFont& font, std::function<bool()> english)
    : QDialog(parent), english_(std::move(english))
{
    setFont(font);
    // Of the customised flags only the title hint is kept, so the window system is asked for a
    // title bar without its extra buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(344, 213);
    setWindowTitle(QString::fromLatin1(editortext::aboutFirstCaption));

    Bevel3 = frame(this, QRect(8, 8, 329, 25), QFrame::Box);
    Label1 = new QLabel(QString::fromLatin1(editortext::aboutTitleLine), this);
    Label1->setGeometry(18, 8, 313, 25);
    Label1->setAlignment(Qt::AlignCenter);
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPixelSize(21);
    Label1->setFont(titleFont);
    QPalette titlePalette = Label1->palette();
    titlePalette.setColor(QPalette::WindowText, maroon());
    Label1->setPalette(titlePalette);

    Bevel1 = frame(this, QRect(8, 40, 329, 137), QFrame::Box);
    Label2 = new QLabel(this);
    Label2->setGeometry(16, 45, 313, 52);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Label10 and Label3 are only moved, not sized: setlanguage fits them to their text with
    // adjustSize after each change.
    Label10 = new LinkLabel(this);
    Label10->move(16, 100);
    Label10->onClick = [this] { Label10Click(); };

    Bevel2 = frame(this, QRect(16, 120, 313, 2), QFrame::HLine);
    Label3 = new QLabel(this);
    Label3->move(16, 128);
    Label5 = new QLabel(this);
    Label5->setGeometry(248, 128, 81, 16);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Label4 = new LinkLabel(this);
    Label4->setGeometry(192, 144, 136, 16);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4->setText(QString::fromLatin1(website::email));
    Label4->onClick = [this] { Label4Click(); };

    Label7 = new LinkLabel(this);
    Label7->setGeometry(188, 160, 140, 16);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label7->setText(QString::fromLatin1(website::address));
    Label7->onClick = [this] { Label7Click(); };

    Button1 = new QPushButton(this);
    Button1->setGeometry(136, 184, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // setlanguage sets the title to the English caption, and the next line puts the fixed caption
    // back. The box therefore opens under the fixed caption until setlanguage is called again.
    setlanguage(true);
    setWindowTitle(QString::fromLatin1(editortext::aboutFirstCaption));
}

void Tform2::setlanguage(bool english)
{
    namespace tx = editortext;
    setWindowTitle(tx::aboutCaption.pick(english));
    Label2->setText(tx::aboutText.pick(english));
    Label10->setText(tx::newLevelsHere.pick(english));
    Label10->adjustSize();
    Label3->setText(tx::developer.pick(english));
    Label3->adjustSize();
    // The developer's name is chosen between two scripts by the language, rather than taken from
    // an editortext pair.
    Label5->setText(QString::fromUtf8(english ? website::developerLatin : website::developerCyrillic));
    Button1->setText(tx::close.pick(english));
}

void Tform2::Button1Click() { accept(); }

void Tform2::showEvent(QShowEvent* event)
{
    // The whole frame, title bar included, is centred on the available area of the dialog's screen
    // before the base class shows it.
    QRect place = frameGeometry();
    place.moveCenter(screen()->availableGeometry().center());
    move(place.topLeft());
    QDialog::showEvent(event);
}

QUrl Tform2::levelsPage() const
{
    // english_ is read when the link is clicked, so the page follows the language at that moment,
    // not the language when the box was built.
    const char* page = english_() ? "/programs/th_levels_eng.htm" : "/programs/th_levels.htm";
    return QUrl(QString::fromLatin1(website::address) + QString::fromLatin1(page));
}

QUrl Tform2::homePage() const
{
    const char* page = english_() ? "/index_eng.htm" : "/index.htm";
    return QUrl(QString::fromLatin1(website::address) + QString::fromLatin1(page));
}

QUrl Tform2::mailLink() const { return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(website::email)); }

// A link that cannot be opened is not reported: the box stays as it is.
void Tform2::Label10Click() { QDesktopServices::openUrl(levelsPage()); }
void Tform2::Label7Click() { QDesktopServices::openUrl(homePage()); }
void Tform2::Label4Click() { QDesktopServices::openUrl(mailLink()); }
