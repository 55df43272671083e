/*
 * Encodes a saved game as a stream of small values, each byte holding the value plus 11, and
 * decodes it back. Counts of any size are written as runs of 20 followed by the remainder; the
 * reader skips bytes below 11 and caps the sum of a run. The order is: level source, level number,
 * lives, bombs, then each cell's kind with a motion value only for kinds that have one, then the
 * layers blast1, blast0 and smoke.
 */
#include "savedgame.h"

namespace {
constexpr std::uint8_t valueOffset = 11;
constexpr std::uint8_t twenty = 20;

class ValueWriter {
public:
    void value(std::uint8_t v) { bytes.push_back(std::uint8_t(v + valueOffset)); }
    void run(std::uint32_t n) {
        // 45 becomes 20, 20, 5 (bytes 31, 31, 16); 40 becomes 20, 20, 0, so a run always ends on a
        // value below 20.
        for (std::uint32_t k = n / twenty; k > 0; --k) value(twenty);
        value(std::uint8_t(n % twenty));
    }
    std::vector<std::uint8_t> bytes;
};

class ValueReader {
public:
    ValueReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next value; false when the bytes have run out.
    bool value(std::uint8_t& v) {
        while (pos_ < size_) {
            const std::uint8_t b = data_[pos_++];
            // Bytes below valueOffset are skipped rather than treated as errors, and are not
            // counted as values.
            if (b >= valueOffset) {
                v = std::uint8_t(b - valueOffset);
                ++count_;
                return true;
            }
        }
        return false;
    }
    bool run(std::uint32_t& n) {
        n = 0;
        std::uint8_t v = 0;
        do {
            if (!value(v)) return false;
            // The sum stops growing at maxRunOfTwenties; a value of 20 continues the run and any
            // other value ends it.
            n = n > maxRunOfTwenties - v ? maxRunOfTwenties : n + v;
        } while (v == twenty);
        return true;
    }
    bool layer(Layer& layer) {
        // Reads one value per cell, in the layer's own order.
        for (std::uint8_t& cell : layer)
            if (!value(cell)) return false;
        return true;
    }
    std::size_t count() const { return count_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
};

// A negative count is stored as 0.
std::uint32_t notNegative(std::int32_t n) { return n < 0 ? 0u : std::uint32_t(n); }
}  // namespace

std::vector<std::uint8_t> encodeSavedGame(const SavedGame& game) {
    ValueWriter w;
    w.bytes.reserve(5 * fieldCells + 16);
    // Source 0 stands for internallevels 1 and 1 for any other setting; decoding maps 0 back to 1
    // and every other value to 0.
    w.value(game.internallevels == 1 ? 0 : 1);
    w.run(game.levelnumber);
    w.run(notNegative(game.lives));
    w.run(notNegative(game.bombs));
    // The layers are stored in their own order: x outer, y inner.
    for (std::size_t i = 0; i < game.kinds.size(); ++i) {
        w.value(game.kinds[i]);
        if (kindHasMotion(game.kinds[i])) w.value(game.motion[i]);
    }
    for (const Layer* layer : {&game.blast1, &game.blast0, &game.smoke})
        for (std::uint8_t v : *layer) w.value(v);
    return std::move(w.bytes);
}

SavedGameResult decodeSavedGame(const std::uint8_t* data, std::size_t size) {
    ValueReader r(data, size);
    SavedGame game;
    SavedGameResult result;
    auto endsEarly = [&](const char* where) {
        // The count in the message is of values read, so skipped bytes do not appear in it.
        result.error = "the file ends after " + std::to_string(r.count()) + " values, in " + where;
        return result;
    };

    std::uint8_t source = 0;
    std::uint32_t lives = 0, bombs = 0;
    if (!r.value(source)) return endsEarly("the level source");
    game.internallevels = source == 0 ? 1 : 0;
    if (!r.run(game.levelnumber)) return endsEarly("the level number");
    if (!r.run(lives)) return endsEarly("the lives");
    if (!r.run(bombs)) return endsEarly("the bombs");
    game.lives = std::int32_t(lives);
    game.bombs = std::int32_t(bombs);
    for (std::size_t i = 0; i < game.kinds.size(); ++i) {
        if (!r.value(game.kinds[i])) return endsEarly("the cells");
        if (kindHasMotion(game.kinds[i]) && !r.value(game.motion[i])) return endsEarly("the cells");
    }
    // The layers are read in order, and the first one that runs out stops the decoding.
    if (!r.layer(game.blast1) || !r.layer(game.blast0) || !r.layer(game.smoke))
        return endsEarly("the layers");
    // Bytes left after the smoke layer are not read and do not cause an error.
    result.game = game;
    return result;
}
