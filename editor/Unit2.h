#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class LinkLabel;

// The About box: names the editor, says what it is for and offers the
// levels page, the home page and the developer's e-mail address.
class Tform2 : public QDialog {
public:
    // english tells the language the links open their pages in.
    Tform2(QWidget* parent, const QFont& font, std::function<bool()> english);

    QFrame* Bevel3;
    QLabel* Label1;
    QFrame* Bevel1;
    QLabel* Label2;
    LinkLabel* Label10;
    QFrame* Bevel2;
    QLabel* Label3;
    QLabel* Label5;
    LinkLabel* Label4;
    LinkLabel* Label7;
    QPushButton* Button1;

    // The captions of the language `english`.
    void setlanguage(bool english);

    void Button1Click();
    void Label10Click();
    void Label7Click();
    void Label4Click();

    // The address each link opens.
    QUrl levelsPage() const;
    QUrl homePage() const;
    QUrl mailLink() const;

protected:
    // Every opening is centred on the screen, wherever the main window stands.
    void showEvent(QShowEvent* event) override;

private:
    std::function<bool()> english_;
};
