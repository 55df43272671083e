#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>

#include "Unit1.h"

// A 60 x 40 level from rows in the fixture notation ('@' player, '.' ground,
// '*' diamond, ...). Missing rows and columns are ground; the outer ring is
// always wall.
Bitmap levelFromRows(std::initializer_list<const char*> rows);

// The real window on an injected screen, with its program folder in a fresh
// temporary directory and built-in levels of the test's choice.
class FormFixture {
public:
    explicit FormFixture(int width = 1024, int height = 768);

    TForm1& form() { return *form_; }
    const QString& folder() const { return D; }

    // Built-in level n is this picture from now on.
    void setBuiltinLevel(std::uint32_t n, Bitmap level) { levels_[n] = std::move(level); }

    // A key press through the window, as the platform delivers it.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);

    // Title skipped, then Enter, Right, Enter: a new game of the built-in levels.
    void startInternalGame();

    // The player's cell kind at (x, y).
    std::uint8_t kind(int x, int y) { return form_->world.kindlayer[std::size_t(cellIndex(x, y))]; }

private:
    QTemporaryDir dir_;
    QString D;
    std::map<std::uint32_t, Bitmap> levels_;
    std::unique_ptr<TForm1> form_;
};
