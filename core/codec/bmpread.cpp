// BMP reader: every check happens before the bytes it guards are touched,
// so a damaged file gives an error, never a read outside the buffer.

#include <array>
#include <algorithm>
#include <cstdio>

#include "bmpcodec.h"
#include "bmpformat.h"
#include "boundedread.h"
#include "filelimits.h"

namespace {
using namespace bmp;

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t csSrgb = 0x73524742;          // 'sRGB'
constexpr std::uint32_t csProfileLinked = 0x4C494E4B; // 'LINK'
constexpr std::uint32_t csProfileEmbedded = 0x4D424544; // 'MBED'

// Bounds-checked view of the whole file. Call has() before any u16, u32 or i32 call or direct data
// read, because those read without checking.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;

    // Checks offset <= size first so that size - offset cannot wrap. For example, size 100, offset
    // 98 and length 4 fail because 4 > 2.
    bool has(std::size_t offset, std::size_t length) const { return offset <= size && length <= size - offset; }
    // Little-endian, like every multi-byte BMP field.
    std::uint16_t u16(std::size_t at) const { return std::uint16_t(data[at] | (data[at + 1] << 8)); }
    std::uint32_t u32(std::size_t at) const {
        return std::uint32_t(data[at]) | (std::uint32_t(data[at + 1]) << 8) | (std::uint32_t(data[at + 2]) << 16) |
               (std::uint32_t(data[at + 3]) << 24);
    }
    // Keeps the bits, so FF FF FF FF reads as -1. Width, height and resolution are read this way
    // because they may be negative.
    std::int32_t i32(std::size_t at) const { return std::int32_t(u32(at)); }
};

// A result with no picture and a reason. Every failed check in readBmp returns through it.
BmpResult fail(std::string reason) { return {std::nullopt, std::move(reason)}; }

struct Layout {
    int width = 0;
    int height = 0;            // always positive; format.topDown keeps the row order
    // File offset of the first stored row. readBmp checks that it lies after the headers and
    // before the end of the file.
    std::size_t pixelOffset = 0;
};

// Only headers of these sizes are decoded. Any other size is refused before its fields are read.
bool knownHeaderSize(std::uint32_t size) {
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Reads the palette entries (blue, green, red[, reserved]).
std::vector<Rgb> readPalette(const Bytes& in, std::size_t at, std::size_t count, std::size_t entrySize) {
    // The caller has already checked that count * entrySize bytes exist at `at`. Entries are
    // stored blue first, hence the reversed order below.
    std::vector<Rgb> palette(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t p = at + i * entrySize;
        palette[i] = Rgb{in.data[p + 2], in.data[p + 1], in.data[p]};
    }
    return palette;
}

// Maps decoded palette indexes (file row order) to the picture.
std::optional<std::string> paintIndexes(Bitmap& picture, const std::vector<std::uint8_t>& indexes) {
    // Indexes arrive in file row order. The file's palette can be shorter than 2^bpp, so each
    // index is checked here against its real length.
    const auto& palette = picture.format().palette;
    const int w = picture.width(), h = picture.height();
    for (int row = 0; row < h; ++row) {
        // Bottom-up files store the last row first: with h 40, file row 0 becomes picture row 39.
        const int y = picture.format().topDown ? row : h - 1 - row;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t index = indexes[std::size_t(row) * std::size_t(w) + std::size_t(x)];
            // Stops at the first bad index. readBmp discards the partly painted picture.
            if (index >= palette.size()) return "palette index out of range";
            picture.setPixel(x, y, palette[index]);
        }
    }
    return std::nullopt;
}

std::optional<std::string> decodeUncompressed(const Bytes& in, const Layout& at, Bitmap& picture) {
    const PixelFormat& f = picture.format();
    const int bpp = f.bitsPerPixel;
    // Each row is padded to a multiple of 4 bytes. Width 10 at 4 bits gives (40 + 31) / 32 * 4 = 8
    // bytes. The sum is done in 64 bits.
    const std::uint64_t stride = (std::uint64_t(at.width) * std::uint64_t(bpp) + 31) / 32 * 4;
    const std::uint64_t needed = stride * std::uint64_t(at.height);
    // The has(offset, 0) test makes pixelOffset <= size, so the subtraction after it cannot wrap.
    if (!in.has(at.pixelOffset, 0) || needed > in.size - at.pixelOffset) return "truncated pixel data";

    if (bpp <= 8) {
        // Indexes are collected first and painted by paintIndexes, the same path the RLE decoder
        // ends in.
        std::vector<std::uint8_t> indexes(std::size_t(at.width) * std::size_t(at.height));
        const int perByte = 8 / bpp;
        const std::uint8_t mask = std::uint8_t((1u << bpp) - 1);
        for (int row = 0; row < at.height; ++row) {
            const std::uint8_t* src = in.data + at.pixelOffset + std::size_t(row) * stride;
            for (int x = 0; x < at.width; ++x) {
                // Pixels fill each byte from its top bits down. At 4 bits, x 0 gets shift 4 and x
                // 1 gets shift 0. At 1 bit, x 0 gets shift 7.
                const int shift = 8 - bpp * (x % perByte + 1);
                indexes[std::size_t(row) * std::size_t(at.width) + std::size_t(x)] =
                    std::uint8_t((src[x / perByte] >> shift) & mask);
            }
        }
        return paintIndexes(picture, indexes);
    }

    // 24-bit pixels use no channels. For 16 and 32 bits, readBmp stored either the default masks
    // or masks that passed masksUsable, and the dereferences rely on that.
    const Masks m = bpp == 24 ? Masks{} : Masks{f.redMask, f.greenMask, f.blueMask, f.alphaMask};
    const Channel red = bpp == 24 ? Channel{} : *channelOf(m.red, bpp);
    const Channel green = bpp == 24 ? Channel{} : *channelOf(m.green, bpp);
    const Channel blue = bpp == 24 ? Channel{} : *channelOf(m.blue, bpp);
    for (int row = 0; row < at.height; ++row) {
        const int y = f.topDown ? row : at.height - 1 - row;
        const std::uint8_t* src = in.data + at.pixelOffset + std::size_t(row) * stride;
        for (int x = 0; x < at.width; ++x) {
            Rgb c;
            if (bpp == 24) {
                const std::uint8_t* p = src + std::size_t(x) * 3;
                c = Rgb{p[2], p[1], p[0]};
            } else {
                std::uint32_t v;
                if (bpp == 16) {
                    const std::uint8_t* p = src + std::size_t(x) * 2;
                    v = std::uint32_t(p[0] | (p[1] << 8));
                } else {
                    const std::uint8_t* p = src + std::size_t(x) * 4;
                    v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                        (std::uint32_t(p[3]) << 24);
                }
                // Alpha bits, if any, are not read. The picture keeps only red, green and blue.
                c = Rgb{expandChannel(red.extract(v), red.bits), expandChannel(green.extract(v), green.bits),
                        expandChannel(blue.extract(v), blue.bits)};
            }
            picture.setPixel(x, y, c);
        }
    }
    return std::nullopt;
}

// RLE8 and RLE4: runs of (count, value), and escapes after a zero count:
// 0 end of row, 1 end of picture, 2 move by (dx, dy), n >= 3 n literal
// pixels padded to an even number of bytes. Skipped pixels keep index 0.
// Common encoders let a row's last run cover the row's padding up to its
// 4-byte stride; pixels beyond the width but within the stride are dropped.
std::optional<std::string> decodeRle(const Bytes& in, const Layout& at, Bitmap& picture) {
    const bool four = picture.format().compression == biRle4;
    const std::size_t w = std::size_t(at.width), h = std::size_t(at.height);
    // A run may reach the padded end of a row but go no further. Width 10 allows 12 pixels at 8
    // bits and 16 at 4 bits.
    const std::size_t perStride = four ? (w + 7) / 8 * 8 : (w + 3) / 4 * 4;  // pixels in a padded row
    // Starts all zero, so pixels skipped by a move or an early end of picture keep index 0.
    std::vector<std::uint8_t> indexes(w * h, 0);
    // Writes at x >= w are padding pixels and are dropped.
    auto put = [&](std::size_t x, std::size_t row, std::uint8_t v) {
        if (x < w) indexes[row * w + x] = v;
    };

    std::size_t p = at.pixelOffset, x = 0, row = 0;
    for (;;) {
        if (!in.has(p, 2)) {
            // A stream that stops right after the end-of-row of its last row is taken as complete.
            if (row >= h) break;  // the last end-of-row mark stands for the end
            return "truncated RLE data";
        }
        const std::uint8_t count = in.data[p], value = in.data[p + 1];
        p += 2;
        if (count > 0) {
            if (row >= h) return "RLE data past the picture";
            if (x + count > perStride) return "RLE run past the end of a row";
            for (std::size_t i = 0; i < count; ++i)
                put(x++, row, four ? std::uint8_t(i % 2 == 0 ? value >> 4 : value & 15) : value);
            continue;
        }
        if (value == 0) {
            // row may reach h, one past the last row, so a closing end-of-row passes. Any pixel
            // after it fails the row >= h checks.
            if (++row > h) return "RLE data past the picture";
            x = 0;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (!in.has(p, 2)) return "truncated RLE data";
            // Move offsets are unsigned bytes, so a move goes only forward along the row and down
            // the file's rows.
            x += in.data[p];
            row += in.data[p + 1];
            p += 2;
            if (x > perStride || row >= h) return "RLE move past the picture";
        } else {
            if (row >= h) return "RLE data past the picture";
            if (x + value > perStride) return "RLE run past the end of a row";
            // At 4 bits two literal pixels share a byte, so 5 pixels take 3 bytes.
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            if (!in.has(p, bytes)) return "truncated RLE data";
            for (std::size_t i = 0; i < value; ++i) {
                const std::uint8_t b = in.data[p + (four ? i / 2 : i)];
                put(x++, row, four ? std::uint8_t(i % 2 == 0 ? b >> 4 : b & 15) : b);
            }
            // Literal data is padded to an even length, so 3 bytes advance p by 4.
            p += bytes + (bytes % 2);  // a missing final pad byte is caught by the next read
        }
    }
    return paintIndexes(picture, indexes);
}

// Keeps the colour-space part of a 108/124-byte header for a rewrite; a
// profile outside the header is not carried along, so it becomes sRGB.
std::vector<std::uint8_t> colourSpaceOf(const Bytes& in, std::uint32_t headerSize) {
    // Only headers of 108 bytes or more carry this part. For them, an empty or mis-sized result
    // makes the writer emit sRGB instead.
    if (headerSize < 108) return {};
    // Header bytes 56 to the end. readBmp has already checked that the whole header is in the
    // buffer.
    const std::size_t from = fileHeaderSize + 56, to = fileHeaderSize + headerSize;
    std::vector<std::uint8_t> bytes(in.data + from, in.data + to);
    const std::uint32_t type = in.u32(from);
    if (type == csProfileLinked || type == csProfileEmbedded) {
        const std::uint32_t srgb = csSrgb;
        // Written little-endian, so u32 reads back csSrgb.
        for (int i = 0; i < 4; ++i) bytes[i] = std::uint8_t(srgb >> (8 * i));
        for (std::size_t i = 112 - 56; i < 120 - 56 && i < bytes.size(); ++i) bytes[i] = 0;  // profile offset and size
    }
    return bytes;
}
}  // namespace

BmpResult readBmp(const std::uint8_t* data, std::size_t size) {
    // A null pointer is handled as an empty file.
    const Bytes in{data, data ? size : 0};
    // The file header and the header-size field must both be present before offBits and headerSize
    // are read.
    if (!in.has(0, fileHeaderSize + 4)) return fail("file too short");
    if (data[0] != 'B' || data[1] != 'M') return fail("not a BMP file");
    const std::uint32_t offBits = in.u32(10);
    const std::uint32_t headerSize = in.u32(14);
    if (!knownHeaderSize(headerSize)) return fail("unsupported header size");
    // From here every field inside the header can be read without another check.
    if (!in.has(fileHeaderSize, headerSize)) return fail("truncated header");

    PixelFormat f;
    f.headerSize = int(headerSize);
    // 64-bit so that negating the most negative 32-bit height cannot overflow.
    std::int64_t width, height;
    std::uint32_t colorsUsed = 0;
    // The 12-byte header has 16-bit unsigned sizes and no compression or colour count, so those
    // keep their defaults.
    if (headerSize == 12) {
        width = in.u16(18);
        height = in.u16(20);
        f.bitsPerPixel = in.u16(24);
    } else {
        width = in.i32(18);
        height = in.i32(22);
        f.bitsPerPixel = in.u16(28);
        f.compression = in.u32(30);
        f.xPixelsPerMetre = in.i32(38);
        f.yPixelsPerMetre = in.i32(42);
        colorsUsed = in.u32(46);
        f.importantColours = in.u32(50);
    }
    if (width <= 0) return fail("zero or negative width");
    if (height == 0) return fail("zero height");
    f.topDown = height < 0;
    if (height < 0) height = -height;
    // Both sides are bounded before any buffer is sized from them.
    if (width > maxSide || height > maxSide) return fail("picture too large");

    const int bpp = f.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return fail("unsupported bit depth");
    switch (f.compression) {
    case biRgb: break;
    case biRle8: if (bpp != 8) return fail("RLE8 needs 8 bits per pixel"); break;
    case biRle4: if (bpp != 4) return fail("RLE4 needs 4 bits per pixel"); break;
    case biBitfields:
    case biAlphaBitfields:
        if (bpp != 16 && bpp != 32) return fail("bit fields need 16 or 32 bits per pixel");
        break;
    default: return fail("unsupported compression");
    }

    std::size_t afterHeader = fileHeaderSize + headerSize;
    // A 52-byte or larger header has mask fields even without bit fields. Their values are kept in
    // unusedMasks, and the writer puts them back.
    if (headerSize >= 52 && f.compression != biBitfields && f.compression != biAlphaBitfields) {
        const std::size_t at = fileHeaderSize + 40;
        f.unusedMasks = {in.u32(at), in.u32(at + 4), in.u32(at + 8), headerSize >= 56 ? in.u32(at + 12) : 0};
    }
    // Every 16 or 32-bit picture leaves with masks in its format. They are the defaults when the
    // file gives none.
    if (bpp == 16 || bpp == 32) {
        Masks m = defaultMasks(bpp);
        if (f.compression == biBitfields || f.compression == biAlphaBitfields) {
            // Alpha comes from a 56-byte or larger header, or after a 40-byte one.
            const bool withAlpha = headerSize >= 56 || (headerSize == 40 && f.compression == biAlphaBitfields);
            // The masks start 40 bytes into the header in both cases: inside a header of 52 or
            // more bytes, or right after a 40-byte header.
            std::size_t at = fileHeaderSize + 40;
            if (headerSize < 52) {  // the masks follow the header
                const std::size_t length = f.compression == biAlphaBitfields ? 16 : 12;
                if (!in.has(afterHeader, length)) return fail("truncated colour masks");
                afterHeader += length;
            }
            // Alpha stays 0, meaning no alpha channel, unless the header is 56 bytes or more or
            // uses the alpha variant.
            m = Masks{in.u32(at), in.u32(at + 4), in.u32(at + 8), withAlpha ? in.u32(at + 12) : 0};
            if (!masksUsable(m, bpp)) return fail("bad colour masks");
            f.bitfields = true;
        }
        f.redMask = m.red;
        f.greenMask = m.green;
        f.blueMask = m.blue;
        f.alphaMask = m.alpha;
    }

    Layout layout;
    layout.width = int(width);
    layout.height = int(height);
    if (bpp <= 8) {
        // The palette has colorsUsed entries when that is 1 to 2^bpp, and 2^bpp entries otherwise.
        // For example, 8 bits with colorsUsed 0 gives 256.
        const std::size_t capacity = std::size_t(1) << bpp;
        const std::size_t entrySize = headerSize == 12 ? 3 : 4;
        std::size_t count = colorsUsed == 0 || colorsUsed > capacity ? capacity : colorsUsed;
        // For example, offBits 74 after a 12-byte header leaves 74 - 26 = 48 bytes, so at most 16
        // three-byte entries.
        if (headerSize == 12 && offBits > afterHeader) {  // core files often carry a short palette
            count = std::min(count, (offBits - afterHeader) / entrySize);
            if (count == 0) return fail("empty palette");
        }
        if (!in.has(afterHeader, count * entrySize)) return fail("truncated palette");
        f.palette = readPalette(in, afterHeader, count, entrySize);
    }
    f.colourSpace = colourSpaceOf(in, headerSize);

    // Only the headers are counted here. The decoders check the pixel bytes themselves.
    if (offBits < fileHeaderSize + headerSize) return fail("pixel data offset inside the header");
    if (offBits >= size) return fail("pixel data offset past the end of the file");
    layout.pixelOffset = offBits;

    Bitmap picture(layout.width, layout.height, std::move(f));
    const bool rle = picture.format().compression == biRle4 || picture.format().compression == biRle8;
    // Each decoder returns a message on damaged data, and that message becomes the failure reason.
    if (auto error = rle ? decodeRle(in, layout, picture) : decodeUncompressed(in, layout, picture)) return fail(*error);
    return {std::move(picture), {}};
}

BmpResult readBmpFile(const std::string& path) {
    // Reads the whole file, bounded by filelimits::picture, then decodes it from memory.
    const FileRead read = readBoundedFile(path, filelimits::picture);
    if (!read.ok()) return fail("cannot read the file: " + read.reason());
    return readBmp(reinterpret_cast<const std::uint8_t*>(read.bytes.data()), read.bytes.size());
}
