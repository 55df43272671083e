// What a picture costs in memory is bounded by its header before anything is
// held: a file of a kilobyte that declares a huge picture is refused at once,
// and the largest picture taken costs what its pixels need. Each reading runs
// in a child process of its own, whose peak resident memory (getrusage, as
// the system counted it) is compared with the child's own before the read.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "bmpcodec.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, std::size_t at, std::uint16_t v) { b[at] = std::uint8_t(v), b[at + 1] = std::uint8_t(v >> 8); }
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, std::uint16_t(v));
    put16(b, at + 2, std::uint16_t(v >> 16));
}

// A 40-byte header declaring width x height at bpp with the given
// compression, a palette for 8 bits, then `data`.
Bytes declared(int width, int height, int bpp, std::uint32_t compression, const Bytes& data) {
    const std::size_t palette = bpp == 8 ? 1024 : 0;
    Bytes b(54 + palette, 0);
    b[0] = 'B', b[1] = 'M';
    put32(b, 10, std::uint32_t(54 + palette));
    put32(b, 14, 40);
    put32(b, 18, std::uint32_t(width));
    put32(b, 22, std::uint32_t(height));
    put16(b, 26, 1);
    put16(b, 28, std::uint16_t(bpp));
    put32(b, 30, compression);
    b.insert(b.end(), data.begin(), data.end());
    put32(b, 2, std::uint32_t(b.size()));
    return b;
}

// RLE8 rows of one colour: a run of 255 pixels, again and again, to each
// row's end, then the end of the picture. Small for its size.
Bytes rleBomb(int width, int height, int rowsWritten) {
    Bytes data;
    for (int row = 0; row < rowsWritten; ++row) {
        for (int x = 0; x < width; x += 255) data.push_back(std::uint8_t(std::min(255, width - x))), data.push_back(9);
        data.push_back(0), data.push_back(0);
    }
    (void)height;
    data.push_back(0), data.push_back(1);
    return declared(width, height, 8, 1, data);
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// How much the child's peak grew over `work`, in KiB (-1 if it failed).
long peakGrowthKiB(const std::function<bool()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const long before = peakKiB();
        const bool expected = work();
        const long growth = expected ? peakKiB() - before : -1;
        (void)!::write(pipeEnds[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    long growth = -1;
    if (::read(pipeEnds[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return growth;
}

// The RLE bomb of 8192 x 8192 pixels in about a kilobyte, and headers that
// declare huge pictures, are refused before a pixel is held; the largest
// picture the reader takes, at its side limit, costs its pixels (12 MiB) and
// its indexes (4 MiB) and no more.
TEST(BmpMemory, AHugeDeclaredPictureCostsNothingAndTheLargestItsPixels) {
    const Bytes bomb = rleBomb(8192, 8192, 0);
    ASSERT_LT(bomb.size(), 1200u);
    struct Case {
        const char* name;
        Bytes file;
        bool read;
        long atMostKiB;
    };
    const Case cases[] = {
        {"RLE8 bomb 8192 x 8192", bomb, false, 1024},
        {"32 bits 16384 x 4096, header only", declared(16384, 4096, 32, 0, {}), false, 1024},
        {"24 bits 2049 x 1", declared(maxSide + 1, 1, 24, 0, Bytes(6148, 0)), false, 1024},
        {"RLE8 at the limit", rleBomb(maxSide, maxSide, maxSide), true, 24 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long growth = peakGrowthKiB([&] {
            const BmpResult r = readBmp(c.file.data(), c.file.size());
            return r.bitmap.has_value() == c.read && (c.read || r.error == "picture too large");
        });
        ASSERT_GE(growth, 0) << "the reading did not give the expected result";
        EXPECT_LE(growth, c.atMostKiB);
        std::printf("[ figures  ] %s: peak grew by %ld KiB\n", c.name, growth);
    }
}

}  // namespace
