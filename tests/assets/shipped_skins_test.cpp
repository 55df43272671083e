// The skins that ship with the game, read as the game reads them: from
// skins/ next to the programs, through our own BMP codec.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmpcodec.h"

namespace {

constexpr int T = 30;

// Every bitmap committed in assets/skins (SHIPPED_SKINS_SOURCE); each must
// have been copied into SHIPPED_SKINS_OUTPUT by the build.
std::vector<std::string> shippedNames() {
    std::vector<std::string> names;
    for (const QString& name : QDir(SHIPPED_SKINS_SOURCE).entryList({"*.bmp"}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

const Bitmap& shipped(const std::string& name) {
    static std::map<std::string, Bitmap> read;
    if (!read.count(name)) {
        const BmpResult result = readBmpFile(std::string(SHIPPED_SKINS_OUTPUT) + "/" + name);
        if (!result.bitmap)
            throw std::runtime_error(name + ": " + result.error);
        read[name] = *result.bitmap;
    }
    return read.at(name);
}

// WCAG relative luminance of a colour, 0 (black) .. 1 (white).
double luminance(Rgb c) {
    auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// WCAG contrast ratio, 1 (the same) .. 21 (black on white).
double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Tile {
    const Bitmap& atlas;
    int col, row;
    Rgb at(int x, int y) const { return atlas.pixel(col * T + x, row * T + y); }
};

// Mean absolute difference of two tiles, per channel, 0..255.
double difference(const Tile& a, const Tile& b) {
    double sum = 0;
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const Rgb p = a.at(x, y), q = b.at(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * T * T);
}

Rgb band(const Bitmap& atlas, int k) { return atlas.pixel(134, 3 * k + 1); }

// The lowest contrast of a colour against the pixels of tile rows y0..y1
// (where the game writes text over that background).
double worstContrast(Rgb text, const Tile& background, int y0, int y1) {
    double worst = 21;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < T; ++x)
            worst = std::min(worst, contrast(text, background.at(x, y)));
    return worst;
}

}  // namespace

TEST(ShippedSkins, EachIsA180By240BitmapCopiedNextToThePrograms) {
    const std::vector<std::string> names = shippedNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "winter.bmp"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "high-contrast.bmp"), names.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        QFile committed(QString(SHIPPED_SKINS_SOURCE) + "/" + name.c_str()),
            copy(QString(SHIPPED_SKINS_OUTPUT) + "/" + name.c_str());
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << "not copied into the build's skins/";
        EXPECT_EQ(committed.readAll(), copy.readAll());
        const Bitmap& atlas = shipped(name);
        EXPECT_EQ(atlas.width(), 180);
        EXPECT_EQ(atlas.height(), 240);
        EXPECT_EQ(atlas.format().bitsPerPixel, 24);
    }
}

TEST(ShippedSkins, AnimationsMoveFacingsDifferAndLeftMirrorsRight) {
    for (const std::string& name : shippedNames()) {
        SCOPED_TRACE(name);
        const Bitmap& atlas = shipped(name);
        for (int row : {1, 2, 6, 7})  // bomb, diamond, smoke, message frames
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b)
                    EXPECT_GT(difference({atlas, a, row}, {atlas, b, row}), 0.2) << "row " << row << " frames " << a << ", " << b;
        for (int row : {0, 3, 4}) {
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b)
                    EXPECT_GT(difference({atlas, a, row}, {atlas, b, row}), 8.0) << "row " << row << " facings " << a << ", " << b;
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x)
                    ASSERT_EQ(Tile({atlas, 3, row}).at(x, y), Tile({atlas, 1, row}).at(T - 1 - x, y)) << "row " << row;
        }
    }
}

TEST(ShippedSkins, SmokeFadesIntoTheEmptyTile) {
    for (const std::string& name : shippedNames()) {
        SCOPED_TRACE(name);
        const Bitmap& atlas = shipped(name);
        double previous = 1e9;
        for (int frame = 0; frame < 5; ++frame) {
            const double d = difference({atlas, frame, 6}, {atlas, 5, 6});
            EXPECT_GT(d, 0.5) << "frame " << frame;
            EXPECT_LT(d, previous) << "frame " << frame;
            previous = d;
        }
    }
}

TEST(ShippedSkins, InterfaceTextIsReadableOnItsBackgrounds) {
    // The high-contrast skin promises more than the usual 4.5 : 1.
    for (const std::string& name : shippedNames()) {
        SCOPED_TRACE(name);
        const Bitmap& atlas = shipped(name);
        const double needed = name == "high-contrast.bmp" ? 7.0 : 4.5;
        // The message text over every frame of the message background.
        for (int frame = 0; frame < 6; ++frame)
            EXPECT_GE(worstContrast(band(atlas, 1), {atlas, frame, 7}, 7, 22), needed) << "message frame " << frame;
        // The level label and the five counters over the status bar.
        for (int k = 4; k <= 9; ++k)
            EXPECT_GE(worstContrast(band(atlas, k), {atlas, 5, 3}, 8, 21), needed) << "band " << k;
        EXPECT_GE(contrast(band(atlas, 2), band(atlas, 3)), 3.0) << "progress bar on its background";
    }
}

namespace {

// The tiles that stand for each kind the field shows, one picture each
// (facing down, first frame).
struct Kind {
    const char* name;
    int col, row;
};
const Kind kinds[] = {
    {"player", 0, 0}, {"bomb", 0, 1},  {"diamond", 0, 2}, {"yenemy", 0, 3}, {"life", 4, 3},
    {"oenemy", 0, 4}, {"ground", 0, 5}, {"rwall", 1, 5},  {"fwall", 2, 5},   {"stone", 3, 5},
    {"box", 5, 5},
};

// Mean absolute difference of the tiles' luminance, 0..1: what is left of
// the difference for a player who cannot tell colours apart.
double luminanceDifference(const Tile& a, const Tile& b) {
    double sum = 0;
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            sum += std::abs(luminance(a.at(x, y)) - luminance(b.at(x, y)));
    return sum / (T * T);
}

}  // namespace

TEST(HighContrastSkin, EveryKindStandsOutFromTheEmptyFloor) {
    const Bitmap& atlas = shipped("high-contrast.bmp");
    const Tile empty{atlas, 5, 6};
    // A quarter of each tile or more, at 4.5 : 1 against the floor beneath it.
    std::vector<std::pair<std::string, Tile>> tiles;
    for (const Kind& k : kinds)
        tiles.push_back({k.name, {atlas, k.col, k.row}});
    for (int f = 0; f < 6; ++f) {
        tiles.push_back({"bomb frame " + std::to_string(f), {atlas, f, 1}});
        tiles.push_back({"diamond frame " + std::to_string(f), {atlas, f, 2}});
    }
    for (int f = 1; f < 4; ++f)
        for (int row : {0, 3, 4})
            tiles.push_back({"figure row " + std::to_string(row) + " facing " + std::to_string(f), {atlas, f, row}});
    tiles.push_back({"crushing stone", {atlas, 4, 5}});
    for (const auto& [name, tile] : tiles) {
        int strong = 0;
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                strong += contrast(tile.at(x, y), empty.at(x, y)) >= 4.5 ? 1 : 0;
        EXPECT_GE(strong, T * T / 4) << name;
    }
}

TEST(HighContrastSkin, KindsDifferInBrightnessAndShapeNotOnlyInColour) {
    // The built-in skin tells its three figures apart by cap colour alone
    // (about 0.04 here); in this skin every two kinds differ far more.
    const Bitmap& atlas = shipped("high-contrast.bmp");
    for (const Kind& a : kinds)
        for (const Kind& b : kinds)
            if (&a < &b) {
                EXPECT_GE(luminanceDifference({atlas, a.col, a.row}, {atlas, b.col, b.row}), 0.15) << a.name << " and " << b.name;
            }
}
