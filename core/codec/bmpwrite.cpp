// BMP writer: always uncompressed, in the picture's own form.

#include <string_view>
#include <unordered_map>

#include "bmpcodec.h"
#include "atomicwrite.h"
#include "bmpformat.h"

namespace {
using namespace bmp;

constexpr std::uint32_t csSrgb = 0x73524742;  // 'sRGB'

// Output buffer; every field is appended lowest byte first.
struct Out {
    std::vector<std::uint8_t> bytes;
    void u8(std::uint8_t v) { bytes.push_back(v); }
    void u16(std::uint16_t v) { u8(std::uint8_t(v)), u8(std::uint8_t(v >> 8)); }
    void u32(std::uint32_t v) { u16(std::uint16_t(v)), u16(std::uint16_t(v >> 16)); }
};

// Palette index of each colour, nearest colour for those it lacks.
class IndexOf {
public:
    // Holds a reference, so the palette must outlive this object. In writeBmp both live in the
    // same scope.
    explicit IndexOf(const std::vector<Rgb>& palette) : palette_(palette) {}
    std::uint8_t operator()(Rgb c) {
        // Starts as black, with lastIndex_ already nearest to black, so this shortcut is right
        // even before the first lookup.
        if (c == last_) return lastIndex_;  // pictures come in runs of one colour
        // Keyed by the packed colour, so each distinct colour runs nearestIndex once.
        auto [it, fresh] = cache_.try_emplace(c.packed(), 0);
        if (fresh) it->second = std::uint8_t(nearestIndex(palette_, c));
        last_ = c;
        lastIndex_ = it->second;
        return lastIndex_;
    }

private:
    const std::vector<Rgb>& palette_;
    std::unordered_map<std::uint32_t, std::uint8_t> cache_;
    Rgb last_{};
    std::uint8_t lastIndex_ = std::uint8_t(nearestIndex(palette_, Rgb{}));
};

// Builds a 16 or 32-bit pixel from a colour. Each non-zero mask must be one that channelOf
// accepts.
struct Packer {
    Channel red, green, blue, alpha;
    bool hasAlpha;
    explicit Packer(const Masks& m, int bpp)
        : red(*channelOf(m.red, bpp)), green(*channelOf(m.green, bpp)), blue(*channelOf(m.blue, bpp)),
          alpha(m.alpha ? *channelOf(m.alpha, bpp) : Channel{}), hasAlpha(m.alpha != 0) {}
    std::uint32_t operator()(Rgb c) const {
        std::uint32_t v = red.place(reduceChannel(c.r, red.bits)) | green.place(reduceChannel(c.g, green.bits)) |
                          blue.place(reduceChannel(c.b, blue.bits));
        // Gives alpha the level that stands for fully opaque.
        if (hasAlpha) v |= alpha.place(reduceChannel(255, alpha.bits));  // opaque
        return v;
    }
};

// Appends file row y, then zero padding up to stride. indexOf is used at 8 bits or less, and
// packer at 16 and 32.
void writeRow(Out& out, const Bitmap& picture, int y, int bpp, IndexOf* indexOf, const Packer* packer,
              std::size_t stride) {
    const std::size_t start = out.bytes.size();
    const int w = picture.width();
    if (bpp <= 8) {
        const int perByte = 8 / bpp;
        std::uint8_t acc = 0;
        for (int x = 0; x < w; ++x) {
            acc |= std::uint8_t((*indexOf)(picture.pixel(x, y)) << (8 - bpp * (x % perByte + 1)));
            // A byte is written when it is full or at the row's end. A partial last byte keeps
            // zeros in its low bits.
            if (x % perByte == perByte - 1 || x == w - 1) out.u8(acc), acc = 0;
        }
    } else {
        for (int x = 0; x < w; ++x) {
            const Rgb c = picture.pixel(x, y);
            if (bpp == 24) {
                out.u8(c.b), out.u8(c.g), out.u8(c.r);
            } else if (bpp == 16) {
                out.u16(std::uint16_t((*packer)(c)));
            } else {
                out.u32((*packer)(c));
            }
        }
    }
    out.bytes.resize(start + stride, 0);
}
}  // namespace

std::vector<std::uint8_t> writeBmp(const Bitmap& picture) {
    const PixelFormat& f = picture.format();
    const int bpp = effectiveDepth(f);
    // The core header holds only these depths and 16-bit sizes.
    const bool core = f.headerSize == 12 && (bpp <= 8 || bpp == 24) && picture.width() <= 0xFFFF &&
                      picture.height() <= 0xFFFF;
    // Header sizes the reader does not know become 40. A 12-byte format that cannot be core, for
    // example 32 bits or 70000 wide, also becomes 40.
    int headerSize = f.headerSize;
    if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
        headerSize = 40;
    if (core) headerSize = 12;

    const std::vector<Rgb> palette = effectivePalette(f);
    // Masks count as explicit only when the format has bit fields and they still pass masksUsable.
    // Otherwise the pixels are uncompressed with default masks.
    const Masks masks = bpp == 16 || bpp == 32 ? effectiveMasks(f) : Masks{};
    const bool explicitMasks = (bpp == 16 || bpp == 32) && f.bitfields && masksUsable(
        Masks{f.redMask, f.greenMask, f.blueMask, f.alphaMask}, bpp);
    std::uint32_t compression = biRgb;
    std::size_t masksAfterHeader = 0;
    if (explicitMasks) {
        // The alpha variant is kept only with a 40-byte header, where four masks follow it. Larger
        // headers hold the alpha mask inside.
        compression = headerSize == 40 && f.compression == biAlphaBitfields ? biAlphaBitfields : biBitfields;
        if (headerSize == 40) masksAfterHeader = compression == biAlphaBitfields ? 16 : 12;
    }

    const std::size_t entrySize = core ? 3 : 4;
    // For example, 4 bits, a 40-byte header and 16 colours give 14 + 40 + 0 + 16 * 4 = 118.
    const std::size_t offBits = 14 + std::size_t(headerSize) + masksAfterHeader + palette.size() * entrySize;
    const std::size_t w = std::size_t(picture.width()), h = std::size_t(picture.height());
    const std::size_t stride = (w * std::size_t(bpp) + 31) / 32 * 4;
    const std::size_t imageSize = stride * h;

    Out out;
    out.bytes.reserve(offBits + imageSize);
    out.u8('B'), out.u8('M');
    out.u32(std::uint32_t(offBits + imageSize));
    out.u32(0);
    out.u32(std::uint32_t(offBits));
    out.u32(std::uint32_t(headerSize));
    // The core header cannot hold a negative height, so core output is always bottom-up.
    const bool topDown = f.topDown && !core;
    if (core) {
        out.u16(std::uint16_t(w)), out.u16(std::uint16_t(h)), out.u16(1), out.u16(std::uint16_t(bpp));
    } else {
        out.u32(std::uint32_t(w));
        out.u32(std::uint32_t(topDown ? -std::int32_t(h) : std::int32_t(h)));
        out.u16(1), out.u16(std::uint16_t(bpp));
        out.u32(compression);
        out.u32(std::uint32_t(imageSize));
        out.u32(std::uint32_t(f.xPixelsPerMetre)), out.u32(std::uint32_t(f.yPixelsPerMetre));
        // Number of entries written, which a reader takes as colorsUsed.
        out.u32(std::uint32_t(palette.size()));
        out.u32(f.importantColours);
        // Mask fields the pixels do not use keep what the file had there.
        const Masks unused = headerSize == f.headerSize
                                 ? Masks{f.unusedMasks[0], f.unusedMasks[1], f.unusedMasks[2], f.unusedMasks[3]}
                                 : Masks{};
        const Masks written = explicitMasks ? masks : unused;
        if (headerSize >= 52 || masksAfterHeader > 0) out.u32(written.red), out.u32(written.green), out.u32(written.blue);
        if (headerSize >= 56 || masksAfterHeader == 16) out.u32(written.alpha);
        if (headerSize >= 108) {
            const std::size_t length = std::size_t(headerSize) - 56;
            // The saved colour-space part is copied only when its length matches exactly.
            // Otherwise the writer emits the sRGB tag followed by zeros.
            if (f.colourSpace.size() == length) {
                out.bytes.insert(out.bytes.end(), f.colourSpace.begin(), f.colourSpace.end());
            } else {
                out.u32(csSrgb);
                out.bytes.resize(out.bytes.size() + length - 4, 0);
            }
        }
    }
    for (const Rgb& c : palette) {
        out.u8(c.b), out.u8(c.g), out.u8(c.r);
        if (!core) out.u8(0);
    }

    IndexOf indexOf(palette);
    const bool packed = bpp == 16 || bpp == 32;
    // Packer must be built even when unused, so other depths get masks that channelOf accepts.
    const Packer packer = packed ? Packer(masks, bpp) : Packer(defaultMasks(32), 32);
    for (std::size_t row = 0; row < h; ++row) {
        // Bottom-up files write the last picture row first.
        const int y = int(topDown ? row : h - 1 - row);
        writeRow(out, picture, y, bpp, &indexOf, &packer, stride);
    }
    return std::move(out.bytes);
}

bool writeBmpFile(const Bitmap& picture, const std::string& path) {
    const std::vector<std::uint8_t> bytes = writeBmp(picture);
    // Written through writeFileAtomically. The caller learns only success or failure.
    return writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())).ok();
}

// Returns the colour c reads back as after writeBmp and readBmp with format f.
Rgb storedColour(const PixelFormat& f, Rgb c) {
    const int bpp = effectiveDepth(f);
    if (bpp <= 8) {
        const std::vector<Rgb> palette = effectivePalette(f);
        // The nearest palette colour, as IndexOf picks it when writing.
        return palette[std::size_t(nearestIndex(palette, c))];
    }
    if (bpp == 24) return c;
    const Masks m = effectiveMasks(f);
    const Channel red = *channelOf(m.red, bpp), green = *channelOf(m.green, bpp), blue = *channelOf(m.blue, bpp);
    // Reduces then expands each channel, the same path writer and reader take, so 16 and 32-bit
    // formats may lose low bits.
    return Rgb{expandChannel(reduceChannel(c.r, red.bits), red.bits),
               expandChannel(reduceChannel(c.g, green.bits), green.bits),
               expandChannel(reduceChannel(c.b, blue.bits), blue.bits)};
}
