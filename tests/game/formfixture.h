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

// A settings store file in `folder` that already holds the settings key, so
// that a window started on it is on a later start (the title can be skipped).
QString laterStartSettings(const QString& folder);

// The real window on an injected screen, with its program folder in a fresh
// temporary directory and built-in levels of the test's choice. Its settings
// store is `settingsFile`, or by default a fresh one holding the settings key
// (a later start with the default settings).
class FormFixture {
public:
    explicit FormFixture(int width = 1024, int height = 768, QString settingsFile = {});

    TForm1& form() { return *form_; }
    const QString& folder() const { return D; }
    const QString& settingsFile() const { return settingsFile_; }

    // The next run of the program: a new window on the same folder and
    // settings (the old one goes without closing, so it writes nothing).
    void restart();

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
    QTemporaryDir settingsDir_;
    QString D;
    QString settingsFile_;
    int width_;
    int height_;
    std::map<std::uint32_t, Bitmap> levels_;
    std::unique_ptr<TForm1> form_;
};
