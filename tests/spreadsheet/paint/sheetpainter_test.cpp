#include "automation/contract/error.h"
#include "spreadsheet/paint/qtpicture.h"
#include "spreadsheet/paint/qttextmetrics.h"
#include "spreadsheet/paint/sheetpainter.h"
#include "tests/spreadsheet/layout/syntheticregion.h"
#include "tests/spreadsheet/paint/tiledimage.h"
#include "tests/support/plainpicture.h"

#include <gtest/gtest.h>

namespace penmoor::picture {
namespace {

// Paints small synthetic sheets and probes pixels; paint_main.cpp provides the application.
class PaintTest : public ::testing::Test {
protected:
    // Columns of 10 characters (75 pixels) and rows of 15 points (20 pixels), every palette
    // index a colour of its own.
    void makeSheet(int rows, int columns) { region = test::syntheticRegion(rows, columns); }
    void setFormat(int row, int column, const CellFormat& format) { test::setCellFormat(region, row, column, format); }
    void setValue(int row, int column, const xl::Value& value) { test::setCellValue(region, row, column, value); }

    // The picture put together from tiles, as the preview draws it.
    QImage paint(double scale = 1.0) const { return test::paintedInTiles(*pictureOfRegion(region), scale); }

    // Pixels clearly darker than the page: glyphs.
    static int inkIn(const QImage& image, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
            }
        }
        return count;
    }

    SheetRegion region;
};

TEST_F(PaintTest, ArialIsDrawnWithTheBuiltInLiberationSans)
{
    const QtTextMetrics metrics;
    const CellFont arial;
    EXPECT_EQ(metrics.font(arial).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(metrics.font(arial).pixelSize(), 13);
    // The widest digit of Arial 10 is what column widths count in.
    for (const char* digit : { "0", "4", "8" }) {
        EXPECT_EQ(metrics.width(arial, digit), 7) << digit;
    }
    CellFont bold;
    bold.bold = true;
    bold.sizePoints = 19.0;
    EXPECT_EQ(metrics.font(bold).pixelSize(), 25);
    EXPECT_GT(metrics.width(bold, "Cash flow"), metrics.width(arial, "Cash flow"));
}

TEST_F(PaintTest, ImageSizeFillAndBorderPixels)
{
    makeSheet(3, 3);
    CellFormat shaded;
    shaded.fillColorIndex = 55;
    shaded.right = { BorderWeight::Thin, 16 };
    shaded.bottom = { BorderWeight::Thin, 10 };
    setFormat(1, 1, shaded);
    const QImage image = paint();
    EXPECT_EQ(image.width(), 3 * 75 + 1);
    EXPECT_EQ(image.height(), 3 * 20 + 1);
    EXPECT_EQ(image.dotsPerMeterX(), 3780);

    const QRgb fill = paletteRgb(region.palette[54]);
    EXPECT_EQ(image.pixel(112, 30) & 0xFFFFFF, fill);
    // The right border sits on the line between columns 1 and 2, the bottom one on the line
    // between rows 1 and 2, each one pixel wide.
    const QRgb right = paletteRgb(region.palette[15]);
    EXPECT_EQ(image.pixel(150, 30) & 0xFFFFFF, right);
    EXPECT_EQ(image.pixel(149, 30) & 0xFFFFFF, fill);
    EXPECT_EQ(image.pixel(151, 30) & 0xFFFFFF, kPageColor);
    const QRgb bottom = paletteRgb(region.palette[9]);
    EXPECT_EQ(image.pixel(112, 40) & 0xFFFFFF, bottom);
    EXPECT_EQ(image.pixel(112, 39) & 0xFFFFFF, fill);
    EXPECT_EQ(image.pixel(112, 41) & 0xFFFFFF, kPageColor);
    // Grid lines where nothing is filled, none around the filled cell.
    EXPECT_EQ(image.pixel(75, 10) & 0xFFFFFF, kGridlineColor);
    EXPECT_EQ(image.pixel(75, 30) & 0xFFFFFF, fill);
    EXPECT_EQ(image.pixel(30, 30) & 0xFFFFFF, kPageColor);
}

TEST_F(PaintTest, APictureForAScaledScreenHasMorePixelsForTheSameSheet)
{
    makeSheet(3, 3);
    CellFormat shaded;
    shaded.fillColorIndex = 55;
    setFormat(1, 1, shaded);
    const QImage image = paint(1.5);
    EXPECT_EQ(image.size(), QSize(339, 92)); // 226 x 61 at 96 dots per inch
    EXPECT_EQ(image.pixel(168, 45) & 0xFFFFFF, paletteRgb(region.palette[54])) << "cell B2, 1.5 times further";
}

TEST_F(PaintTest, TextInkStaysInItsCellOrSpillsIntoEmptyNeighbours)
{
    makeSheet(3, 3);
    setValue(0, 0, std::string("Short"));
    const std::string longText = "A label far wider than its column";
    setValue(1, 0, longText);
    setValue(2, 0, longText);
    setValue(2, 1, std::string(" ")); // content without ink: the spill stops here
    const QImage image = paint();

    EXPECT_GT(inkIn(image, QRect(1, 1, 74, 19)), 20);
    EXPECT_EQ(inkIn(image, QRect(76, 1, 74, 19)), 0);
    EXPECT_GT(inkIn(image, QRect(76, 21, 74, 19)), 20); // spilled
    EXPECT_EQ(inkIn(image, QRect(76, 41, 149, 19)), 0); // clipped at the neighbour
    EXPECT_GT(inkIn(image, QRect(1, 41, 74, 19)), 20);
}

TEST_F(PaintTest, ANumberTooWideShowsOnlyHashSignsFillingItsBox)
{
    // Column A of 5 characters is 40 pixels; its text box of 35 cannot hold 1,234,567.
    const auto narrowFirstColumn = [&](const CellFormat& format, const xl::Value& value) {
        makeSheet(1, 2);
        region.columnWidths[0] = 5.0;
        setFormat(0, 0, format);
        setValue(0, 0, value);
        return paint();
    };
    CellFormat thousands;
    thousands.numberFormat = "#,##0";
    const QImage image = narrowFirstColumn(thousands, 1234567.0);

    const QtTextMetrics metrics;
    const CellFont arial;
    const int box = 40 - 5;
    const int sign = metrics.width(arial, "#");
    ASSERT_GT(metrics.width(arial, "1,234,567"), box);
    // Exactly what a right-aligned text of as many "#" as the box holds shows.
    CellFormat right;
    right.horizontal = HorizontalAlignment::Right;
    EXPECT_EQ(image, narrowFirstColumn(right, std::string(static_cast<std::size_t>(box / sign), '#')));
    // The signs reach to within one sign of the box's left edge; the empty neighbour stays bare.
    EXPECT_GT(inkIn(image, QRect(1, 1, 2 + sign, 19)), 0);
    EXPECT_EQ(inkIn(image, QRect(41, 1, 74, 19)), 0);
}

TEST_F(PaintTest, FontColourAndFormatColour)
{
    makeSheet(2, 1);
    CellFormat coloured;
    coloured.fontColorIndex = 12;
    coloured.font.bold = true;
    coloured.font.sizePoints = 12.0;
    setFormat(0, 0, coloured);
    setValue(0, 0, std::string("HHHH"));
    CellFormat red;
    red.numberFormat = "[Red]0";
    setFormat(1, 0, red);
    setValue(1, 0, 8888.0);
    const QImage image = paint();
    auto darkestIn = [&](const QRect& area) {
        QRgb best = 0xFFFFFFFF;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(image.pixel(x, y)) < qGray(best)) {
                    best = image.pixel(x, y);
                }
            }
        }
        return best & 0xFFFFFF;
    };
    EXPECT_EQ(darkestIn(QRect(1, 1, 74, 19)), paletteRgb(region.palette[11]));
    EXPECT_EQ(darkestIn(QRect(1, 21, 74, 19)), 0xFF0000u);
}

// Tiles of any size and at any scale, put together, give the whole picture pixel for pixel:
// fills, grid, spilled, wrapped and merged text and lines of every weight across tile edges.
TEST_F(PaintTest, TilesPutTogetherEqualTheWholePicture)
{
    makeSheet(12, 5);
    CellFormat boxed;
    boxed.fillColorIndex = 43;
    boxed.bottom = { BorderWeight::Thick, 16 };
    boxed.right = { BorderWeight::Medium, 10 };
    boxed.left = { BorderWeight::Hairline, kAutomaticColor };
    CellFormat wrapped;
    wrapped.wrap = true;
    wrapped.font.sizePoints = 14.0;
    for (int row = 0; row < 12; row += 3) {
        setFormat(row, 1, boxed);
        setFormat(row + 1, 2, wrapped);
        setValue(row, 1, 1234.5 * row);
        setValue(row + 1, 0, std::string("A label that spills over its neighbours"));
        setValue(row + 1, 2, std::string("wrapped words in a cell"));
    }
    region.merges.push_back({ 9, 3, 10, 4 });
    setValue(9, 3, std::string("merged"));
    const std::shared_ptr<const LayoutPicture> picture = pictureOfRegion(region);
    for (double scale : { 1.0, 1.5, 2.0 }) {
        const QImage whole = paintedImage(*picture, QRect(QPoint(0, 0), test::scaledSize(*picture, scale)), scale);
        EXPECT_EQ(test::paintedInTiles(*picture, scale, QSize(53, 37)), whole) << "scale " << scale;
    }
}

// The PNG is painted and compressed in bands of rows; read back, it is the picture.
TEST_F(PaintTest, ThePngReadsBackAsPainted)
{
    makeSheet(30, 2); // 601 pixels: three bands
    CellFormat shaded;
    shaded.fillColorIndex = 43;
    for (int row = 0; row < 30; row += 4) {
        setFormat(row, 1, shaded);
        setValue(row, 0, std::string("Text ") + std::to_string(row));
    }
    const std::shared_ptr<const LayoutPicture> picture = pictureOfRegion(region);
    const std::vector<std::uint8_t> png = encodePng(*picture);
    QImage fromPng;
    ASSERT_TRUE(fromPng.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(fromPng.dotsPerMeterX(), 3780);
    EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32), paint());
    EXPECT_THROW(encodePng(testing::PlainPicture(0, 0)), xl::Error);
}

// A picture beyond what a PNG may hold gives its top left part, whole rows at a time.
TEST(PngSize, IsThePictureWithinTheBounds)
{
    using testing::PlainPicture;
    EXPECT_EQ(pngSize(PlainPicture(640, 480)), QSize(640, 480));
    EXPECT_EQ(pngSize(PlainPicture(458241, 100)), QSize(kMaxPngSide, 100));
    EXPECT_EQ(pngSize(PlainPicture(20000, 20000)), QSize(20000, static_cast<int>(kMaxPngPixels / 20000)));
    EXPECT_EQ(
        pngSize(PlainPicture(458241, 35717121)), QSize(kMaxPngSide, static_cast<int>(kMaxPngPixels / kMaxPngSide)));
}

} // namespace
} // namespace penmoor::picture
