/*
 * Provides a minimal MenuPort: a single black 185 x 173 panel with one label, shown or hidden only
 * for the main menu panel. Every other panel, colour, language, key-name and list call does
 * nothing. Enter either resumes a suspended game or starts a new one through the form, and all
 * other keys are ignored. makeMenus hands this object to the form as its menus.
 */
#include <QLabel>
#include <QWidget>

#include "Unit1.h"
#include "menufactory.h"

namespace {

// A bare main panel standing in for the menu screen: Enter starts a game of
// the built-in levels, or goes back to a suspended one.
class StubMenus : public MenuPort {
public:
    explicit StubMenus(TForm1& form) : form_(form)
    {
        main_ = new QWidget(&form);
        main_->resize(185, 173);
        main_->setAutoFillBackground(true);
        QPalette pal = main_->palette();
        pal.setColor(QPalette::Window, Qt::black);
        main_->setPalette(pal);
        auto* line = new QLabel(QStringLiteral("New game"), main_);
        line->move(8, 8);
    }
    // The panel is centred horizontally and placed three fifths of the spare height down. At 640 x
    // 480 it goes to x 227, y 184.
    void layout(int w, int h) override { main_->move((w - 185) / 2, ((h - 173) * 3) / 5); }
    void keyDown(int vk, bool, bool, bool) override
    {
        if (vk != 13)
            return;
        // Only the suspended-game phase returns to play, and every other phase starts afresh with
        // newGame(true).
        if (form_.world.phase == phase_menu_game)
            form_.backToGame();
        else
            form_.newGame(true);
    }
    void ShowMenu(MenuPanel panel, bool visible, int newItem, int) override
    {
        if (panel == MenuPanel::main)
            main_->setVisible(visible);
        // The item is stored for any panel, so menuItem reports the last requested item even when
        // the panel was not main.
        item_ = newItem;
    }
    void setLineColour(int, const QColor&) override {}
    void setPanelVisible(MenuPanel panel, bool visible) override
    {
        if (panel == MenuPanel::main)
            main_->setVisible(visible);
    }
    // Only the main panel can ever report visible.
    bool panelVisible(MenuPanel panel) const override { return panel == MenuPanel::main && main_->isVisible(); }
    void setlanguage(int) override {}
    void showKeyName(int, int) override {}
    void rereadLoadList() override {}
    void rereadSaveList() override {}
    void skinPreviewStep() override {}
    void raisePanels() override { main_->raise(); }
    int menuItem() const override { return item_; }

private:
    TForm1& form_;
    QWidget* main_;
    int item_ = 1;
};

}  // namespace

std::unique_ptr<MenuPort> makeMenus(TForm1& form)
{
    return std::make_unique<StubMenus>(form);
}
