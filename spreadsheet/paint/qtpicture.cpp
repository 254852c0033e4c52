/*
 * Turns an xl::Picture into pixels. paintedImage paints one area at a given scale into a QImage.
 * encodePng paints the whole picture, capped by pngSize, 256 rows at a time into one reused band
 * and streams each band through libpng into a byte vector, so the full image never sits in memory
 * at once. PngWriter owns the libpng structures and collects the output, and encodeRows holds the
 * setjmp that libpng's errors return to.
 */
#include "spreadsheet/paint/qtpicture.h"

#include "automation/contract/error.h"

#include <algorithm>
#include <csetjmp>
#include <png.h>

namespace penmoor::picture {

namespace {

// 96 / 0.0254 is 3779.5, rounded up.
constexpr int kDotsPerMetre = 3780; // 96 dots per inch
constexpr int kBandRows = 256; // rows painted and compressed at a time

// The PNG writer's state; libpng reports its failures by a jump back into encodeRows.
class PngWriter {
public:
    PngWriter()
        : m_png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr))
        , m_info(m_png ? png_create_info_struct(m_png) : nullptr)
    {
        if (!m_info) {
            png_destroy_write_struct(&m_png, nullptr);
            throw xl::Error("There is not enough memory to write the sheet picture as PNG.");
        }
        // libpng keeps the address of m_bytes, so a PngWriter must stay where it was built; the
        // deleted copy also keeps the compiler from declaring a move.
        png_set_write_fn(m_png, &m_bytes, &PngWriter::append, nullptr);
    }
    ~PngWriter() { png_destroy_write_struct(&m_png, &m_info); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }
    std::vector<std::uint8_t> takeBytes() { return std::move(m_bytes); }

private:
    static void append(png_structp png, png_bytep data, png_size_t length)
    {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
        bytes->insert(bytes->end(), data, data + length);
    }

    png_structp m_png;
    png_infop m_info;
    std::vector<std::uint8_t> m_bytes;
};

// Writes the header, then each band of rows as `paintBand` paints it into `band`. False when
// libpng failed. Nothing with a destructor may live in this frame: libpng leaves it by longjmp.
template <typename PaintBand>
bool encodeRows(PngWriter& writer, QSize size, std::uint32_t* band, const PaintBand& paintBand)
{
    png_structp png = writer.png();
    png_infop info = writer.info();
    // Any libpng error after this point returns here with false, and the writer's destructor then
    // frees the structures.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(size.width()), static_cast<png_uint_32>(size.height()), 8,
        PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, kDotsPerMetre, kDotsPerMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    // The painted pixels are 0xFFRRGGBB words: in memory blue, green, red and a filler byte.
    png_set_bgr(png);
    // On write the filler byte is dropped, so each 4-byte pixel becomes 3 bytes of RGB.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int top = 0; top < size.height(); top += kBandRows) {
        // The last band may be short: a height of 600 paints 256, 256, then 88 rows.
        const int rows = std::min(kBandRows, size.height() - top);
        paintBand(top, rows);
        for (int row = 0; row < rows; ++row) {
            png_write_row(png, reinterpret_cast<png_const_bytep>(band + static_cast<std::size_t>(row) * size.width()));
        }
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

QImage paintedImage(const xl::Picture& picture, const QRect& area, double scale)
{
    QImage image(area.size(), QImage::Format_RGB32);
    // An empty area gives a null image as a matter of course; only for a non-empty area does a
    // null image mean that the allocation failed.
    if (image.isNull() && !area.isEmpty()) {
        throw xl::Error("There is not enough memory for a picture of the sheet.");
    }
    picture.paint({ area.left(), area.top(), area.width(), area.height() }, scale,
        reinterpret_cast<std::uint32_t*>(image.bits()),
        image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t)));
    // The resolution scales with the pixels, so an image painted at scale 2 prints at the same
    // physical size, 7560 dots per metre.
    image.setDotsPerMeterX(qRound(kDotsPerMetre * scale));
    image.setDotsPerMeterY(qRound(kDotsPerMetre * scale));
    return image;
}

QSize pngSize(const xl::Picture& picture)
{
    // Negative sizes clamp to 0, and a zero width gives an empty size.
    const int width = std::clamp(picture.width(), 0, kMaxPngSide);
    const int height = std::clamp(picture.height(), 0, kMaxPngSide);
    if (width == 0) {
        return { 0, 0 };
    }
    // The height is cut so that width times height stays within kMaxPngPixels.
    return { width, static_cast<int>(std::min<long long>(height, kMaxPngPixels / width)) };
}

std::vector<std::uint8_t> encodePng(const xl::Picture& picture)
{
    const QSize size = pngSize(picture);
    // A zero height after clamping also ends here.
    if (size.isEmpty()) {
        throw xl::Error("The sheet picture is empty, so no PNG file can be written.");
    }
    // One band of width times 256 words is reused for every band.
    std::vector<std::uint32_t> band(static_cast<std::size_t>(size.width()) * kBandRows);
    const auto paintBand = [&](int top, int rows) {
        // Paints rows top to top+rows-1 at scale 1 into the start of the band, with the PNG width
        // as the stride.
        picture.paint({ 0, top, size.width(), rows }, 1.0, band.data(), size.width());
    };
    // Built only after the size check, so an empty picture never creates libpng structures.
    PngWriter writer;
    if (!encodeRows(writer, size, band.data(), paintBand)) {
        throw xl::Error("The sheet picture could not be encoded as PNG.");
    }
    return writer.takeBytes();
}

} // namespace penmoor::picture
