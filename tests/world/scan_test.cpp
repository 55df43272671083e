#include <gtest/gtest.h>

#include <random>

#include "cellscan.h"
#include "world.h"

namespace {

// The fast search must find exactly what a cell-by-cell search finds, for
// every start and every byte value (including those that trip zero-byte tricks).
TEST(Scan, NextCellHoldingMatchesTheCellByCellSearch) {
    std::mt19937 rng(5);
    const std::uint8_t palette[] = {0, 1, 2, 5, 6, 7, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    for (int round = 0; round < 40; ++round) {
        Layer layer{};
        for (auto& b : layer) b = round % 2 ? std::uint8_t(rng()) : palette[rng() % std::size(palette)];
        if (round == 2) layer.fill(6);
        for (std::uint8_t v : palette) {
            for (int from = 0; from <= fieldCells; from += 1 + int(rng() % 7)) {
                int want = from;
                while (want < fieldCells && layer[std::size_t(want)] != v) ++want;
                ASSERT_EQ(nextCellHolding(layer, from, v), want) << round << " " << int(v) << " " << from;
            }
        }
    }
    Layer layer{};
    layer[fieldCells - 1] = 9;
    EXPECT_EQ(nextCellHolding(layer, 0, 9), fieldCells - 1);
    EXPECT_EQ(nextCellHolding(layer, fieldCells, 9), fieldCells);
    EXPECT_EQ(nextCellHolding(layer, 0, 3), fieldCells);
}

}  // namespace
