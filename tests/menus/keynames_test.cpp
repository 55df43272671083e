#include <gtest/gtest.h>

#include "keynames.h"
#include "menufixture.h"

#include <QLabel>

TEST(KeyNames, ByKindOfSlot)
{
    struct Case {
        int code;
        const char* ordinary; // nullptr: no name, caption unchanged
        const char* modifier;
    };
    const Case cases[] = {
        {0, "<none>", "<none>"},   {8, "BACKSPACE", nullptr}, {13, "ENTER", nullptr},  {16, nullptr, "SHIFT"},
        {17, nullptr, "CTRL"},     {18, nullptr, "ALT"},      {19, "PAUSE", nullptr},  {27, "ESC", nullptr},
        {32, "SPACE", nullptr},    {33, "PAGE UP", nullptr},  {34, "PAGE DOWN", nullptr}, {35, "END", nullptr},
        {36, "HOME", nullptr},     {37, "LEFT", nullptr},     {38, "UP", nullptr},     {39, "RIGHT", nullptr},
        {40, "DOWN", nullptr},     {45, "INSERT", nullptr},   {46, "DELETE", nullptr}, {48, "0", nullptr},
        {57, "9", nullptr},        {65, "A", nullptr},        {90, "Z", nullptr},      {112, "F1", nullptr},
        {123, "F12", nullptr},     {124, nullptr, nullptr},   {186, ";", nullptr},     {187, "+", nullptr},
        {188, ",", nullptr},       {189, "-", nullptr},       {190, ".", nullptr},     {191, "/", nullptr},
        {192, "`", nullptr},       {220, "\\", nullptr},      {9, nullptr, nullptr},   {20, nullptr, nullptr},
        {96, nullptr, nullptr},    {44, nullptr, nullptr},    {91, nullptr, nullptr},  {255, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto code = static_cast<std::uint8_t>(c.code);
        const auto ordinary = slotKeyName(code, false);
        const auto modifier = slotKeyName(code, true);
        EXPECT_EQ(ordinary.has_value(), c.ordinary != nullptr);
        // The text is compared only when both sides have a value. A mismatch in has_value has
        // already been reported above.
        if (ordinary && c.ordinary) {
            EXPECT_EQ(*ordinary, c.ordinary);
        }
        EXPECT_EQ(modifier.has_value(), c.modifier != nullptr);
        if (modifier && c.modifier) {
            EXPECT_EQ(*modifier, c.modifier);
        }
    }
}

TEST_F(MenuFixture, DefaultBindingsShowTheirNames)
{
    // Box 80 + i shows binding i. Boxes 84 and 85 get 17 and 16, which are the only codes here
    // that need a modifier name.
    const std::uint8_t defaults[] = {38, 40, 37, 39, 17, 16, 19, 84, 76, 83, 27, 121};
    const char* names[] = {"UP", "DOWN", "LEFT", "RIGHT", "CTRL", "SHIFT", "PAUSE", "T", "L", "S", "ESC", "F10"};
    for (int i = 0; i < 12; ++i)
        menus->set_hotkey(static_cast<std::uint8_t>(80 + i), defaults[i], 1);
    for (int i = 0; i < 12; ++i) {
        auto* box = qobject_cast<QLabel*>(menus->line(static_cast<std::uint8_t>(80 + i)));
        EXPECT_EQ(box->text(), QString::fromLatin1(names[i]));
    }
    EXPECT_EQ(menus->menu_item(), 1); // display only: the highlight stays
}

TEST_F(MenuFixture, CodesWithoutANameForTheSlotKeepTheCaption)
{
    menus->set_hotkey(80, 44, 1);   // no name at all
    menus->set_hotkey(84, 65, 1);   // a named key in a modifier slot
    for (std::uint8_t id : {80, 84})
        EXPECT_EQ(qobject_cast<QLabel*>(menus->line(id))->text(), QStringLiteral("<none>"));
    menus->set_hotkey(85, 18, 1);
    menus->set_hotkey(85, 0, 1);
    EXPECT_EQ(qobject_cast<QLabel*>(menus->line(85))->text(), QStringLiteral("<none>"));
    // A modifier bound to an ordinary slot acts as that action's key, so it is named.
    menus->set_hotkey(81, 16, 1);
    EXPECT_EQ(qobject_cast<QLabel*>(menus->line(81))->text(), QStringLiteral("SHIFT"));
}

TEST_F(MenuFixture, CaptureBindsTheKeyClearsTheClashAndEndsAfterOneKey)
{
    // The boxes are filled from the host's bindings so that the clash with T below is visible.
    for (int i = 0; i < 12; ++i)
        menus->set_hotkey(static_cast<std::uint8_t>(80 + i), host.bindings_[std::size_t(i)], 1);
    highlight(40);
    press(Qt::Key_Return);
    ASSERT_EQ(menus->menu_item(), 80);
    press(Qt::Key_T);
    EXPECT_EQ(menus->menu_item(), 40);
    EXPECT_EQ(menus->lineColour(40), QColor(0, 255, 255));
    EXPECT_EQ(menus->lineColour(80), QColor(255, 255, 255));
    EXPECT_EQ(qobject_cast<QLabel*>(menus->line(80))->text(), QStringLiteral("T"));
    EXPECT_EQ(qobject_cast<QLabel*>(menus->line(87))->text(), QStringLiteral("<none>"));
    EXPECT_EQ(host.bindings_[keyslot::up], 84);
    EXPECT_EQ(host.bindings_[keyslot::terminate], 0);

    // A key the slot refuses changes nothing, and capture still ends.
    highlight(44);
    // Right also starts capture, here for box 84, the bomb slot, which is a modifier slot.
    press(Qt::Key_Right);
    ASSERT_EQ(menus->menu_item(), 84);
    press(Qt::Key_A);
    EXPECT_EQ(menus->menu_item(), 44);
    EXPECT_EQ(qobject_cast<QLabel*>(menus->line(84))->text(), QStringLiteral("CTRL"));
    EXPECT_EQ(host.bindings_[keyslot::bomb], 17);
}
