/*
 * Converts between an xl::Picture (width, height, one 32-bit pixel per cell and a pixel ratio) and
 * a 24-bit uncompressed bitmap file. writePictureFile checks the picture, builds both headers with
 * headersFor, which turns the pixel ratio into a resolution scaled from 96 dots per inch, then
 * writes one padded row at a time from the bottom up. loadPictureFile checks the headers, the size
 * bounds and the file length before it reads the rows back and turns the resolution into a ratio
 * again. Both use the same little-endian field helpers and row padding rule, and report every
 * failure by throwing an exception with a reason.
 */
#include "automation/picturefile.h"

#include "automation/contract/error.h"
#include "base/utf8path.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace penmoor {

namespace {

// The two headers of a bitmap file and where their fields sit; fields not named stay zero.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kPlanesAt = 26;
constexpr std::size_t kBitsPerPixelAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kImageSizeAt = 34;
constexpr std::size_t kResolutionXAt = 38;
constexpr std::size_t kResolutionYAt = 42;
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 dots per inch
// The pixel ratios a picture file keeps: from a plain picture to one for a screen at 400 %.
constexpr double kLowestRatio = 1.0;
constexpr double kHighestRatio = 4.0;

using Headers = std::array<std::uint8_t, kHeadersSize>;

// The top byte is widened to 32 bits before its shift by 24, so a byte of 0x80 or more cannot
// shift into the sign bit of an int.
std::uint32_t read32(const Headers& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t { bytes[at + 3] } << 24);
}

std::uint16_t read16(const Headers& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Writes the low byte first, the little-endian order of every bitmap header field.
void put32(Headers& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t k = 0; k < 4; ++k) {
        bytes[at + k] = static_cast<std::uint8_t>((value >> (8 * k)) & 0xFF);
    }
}

void put16(Headers& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A stored row: three bytes a pixel, padded to a multiple of four.
std::uint64_t storedRowBytes(std::uint64_t width)
{
    // Width 5 gives 15 bytes, rounded up to 16; width 4 gives 12, which stays 12.
    return (width * 3 + 3) / 4 * 4;
}

std::string systemReason()
{
    // When errno is 0 the message names EIO, so it always gives some reason; both callers clear
    // errno before their stream work.
    return std::strerror(errno != 0 ? errno : EIO);
}

std::runtime_error cannotLoad(const std::filesystem::path& path, const std::string& reason)
{
    return std::runtime_error("The sheet picture \"" + utf8Text(path) + "\" cannot be loaded: " + reason + ".");
}

Headers headersFor(std::uint32_t width, std::uint32_t height, std::uint32_t imageBytes, double pixelRatio)
{
    Headers headers {};
    headers[0] = 'B';
    headers[1] = 'M';
    put32(headers, kFileSizeAt, kHeadersSize + imageBytes);
    put32(headers, kPixelOffsetAt, kHeadersSize);
    put32(headers, kInfoSizeAt, kInfoHeaderSize);
    put32(headers, kWidthAt, width);
    put32(headers, kHeightAt, height); // positive: bottom-up rows
    put16(headers, kPlanesAt, 1);
    put16(headers, kBitsPerPixelAt, 24);
    put32(headers, kImageSizeAt, imageBytes); // no compression
    // A ratio of 1.0 gives 3780, 2.0 gives 7560 and 1.25 gives 4725.
    const auto resolution = static_cast<std::uint32_t>(std::lround(kPixelsPerMetre * pixelRatio));
    put32(headers, kResolutionXAt, resolution);
    put32(headers, kResolutionYAt, resolution);
    return headers;
}

} // namespace

void writePictureFile(const std::filesystem::path& path, const xl::Picture& picture)
{
    // A pixel count that differs from width times height is refused, so the row loop never reads
    // past the end of the pixel buffer.
    if (picture.isNull()
        || picture.pixels.size()
            != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        throw xl::Error("The sheet picture is empty, so no bitmap file can be written.");
    }
    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::size_t>(picture.height);
    const std::uint64_t rowBytes = storedRowBytes(width);
    const std::uint64_t imageBytes = rowBytes * height;
    // The sum is checked in 64 bits before it is narrowed into the 32-bit header fields; the 54
    // header bytes count toward the limit.
    if (kHeadersSize + imageBytes > 0xFFFFFFFFu) {
        throw xl::Error("The sheet picture is too large for a bitmap file.");
    }
    // The ratio is clamped to 1 through 4, so the stored resolution stays between 3780 and 15120.
    const Headers headers = headersFor(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
        static_cast<std::uint32_t>(imageBytes), std::clamp(picture.pixelRatio, kLowestRatio, kHighestRatio));

    // Cleared so that systemReason reports only what the open, the writes or the close set.
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(headers.data()), static_cast<std::streamsize>(headers.size()));
        // One stored row at a time, from the bottom up, so that a picture at its size bound
        // is not held twice.
        std::vector<char> row(static_cast<std::size_t>(rowBytes), 0);
        // y counts from height - 1 down to 0, because a bitmap stores its bottom row first; the
        // loop stops at the first failed write.
        for (std::size_t y = height; y-- > 0 && out;) {
            const std::uint32_t* line = picture.pixels.data() + y * width;
            for (std::size_t x = 0; x < width; ++x) {
                // Bytes 0, 1 and 2 of each pixel are stored in that order and the top byte is
                // dropped; the padding at the end of the row stays zero, since only the first 3 *
                // width bytes are rewritten.
                row[3 * x] = static_cast<char>(line[x] & 0xFF);
                row[3 * x + 1] = static_cast<char>((line[x] >> 8) & 0xFF);
                row[3 * x + 2] = static_cast<char>((line[x] >> 16) & 0xFF);
            }
            out.write(row.data(), static_cast<std::streamsize>(row.size()));
        }
        // Closing flushes the buffer, so a failure in that last flush is also caught by the check
        // below.
        out.close();
    }
    // One check covers a failed open, any failed write and the close.
    if (!out) {
        throw std::runtime_error(
            "The sheet picture cannot be saved as \"" + utf8Text(path) + "\": " + systemReason() + ".");
    }
}

xl::Picture loadPictureFile(const std::filesystem::path& path)
{
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw cannotLoad(path, systemReason());
    }
    // Failures found in the content carry a fixed reason rather than the system's.
    const auto refuse = [&](const char* reason) { return cannotLoad(path, reason); };
    Headers headers {};
    if (!in.read(reinterpret_cast<char*>(headers.data()), static_cast<std::streamsize>(headers.size()))
        || headers[0] != 'B' || headers[1] != 'M') {
        throw refuse("it is not a bitmap file");
    }
    // Only the layout that writePictureFile writes is accepted: a 40-byte info header, one plane,
    // 24 bits and compression 0.
    if (read32(headers, kInfoSizeAt) != kInfoHeaderSize || read16(headers, kPlanesAt) != 1
        || read16(headers, kBitsPerPixelAt) != 24 || read32(headers, kCompressionAt) != 0) {
        throw refuse("it is not an uncompressed bitmap of 24 bits per pixel");
    }
    // Read as signed 32-bit, so a negative height, which would mean top-down rows, is refused
    // below; widened to 64 bits so width * height cannot overflow.
    const auto width = std::int64_t { static_cast<std::int32_t>(read32(headers, kWidthAt)) };
    // A positive height: rows stored from the bottom up.
    const auto height = std::int64_t { static_cast<std::int32_t>(read32(headers, kHeightAt)) };
    if (width <= 0 || height <= 0 || width > xl::kMaxPictureSide || height > xl::kMaxPictureSide
        || width * height > xl::kMaxPicturePixels) {
        throw refuse("its size is not that of a sheet picture");
    }
    const auto rowBytes = static_cast<std::streamsize>(storedRowBytes(static_cast<std::uint64_t>(width)));
    const std::streamoff pixelOffset = read32(headers, kPixelOffsetAt);
    const std::streamoff fileBytes = in.seekg(0, std::ios::end).tellg();
    // Width 5 and height 2 with offset 54 need at least 54 + 16 * 2 = 86 bytes; a failed tellg
    // gives -1 and is refused.
    if (pixelOffset < kHeadersSize || fileBytes < 0 || pixelOffset + rowBytes * height > fileBytes
        || !in.seekg(pixelOffset)) {
        throw refuse("the file is shorter than its picture");
    }

    xl::Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(static_cast<std::size_t>(width * height));
    // A resolution of 96 dots per inch or none at all (0) is a plain picture.
    const std::uint32_t resolution = read32(headers, kResolutionXAt);
    // A resolution of 7560 gives back 2.0; values that fall outside the range are clamped to 1
    // through 4.
    picture.pixelRatio = resolution == 0
        ? 1.0
        : std::clamp(static_cast<double>(resolution) / kPixelsPerMetre, kLowestRatio, kHighestRatio);
    // One stored row at a time, so that the file is not held beside the picture.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes));
    // The first row in the file fills the last row of the picture.
    for (std::int64_t y = height; y-- > 0;) {
        // A read that stops early means the file shrank after its size was checked.
        if (!in.read(reinterpret_cast<char*>(row.data()), rowBytes)) {
            throw refuse("the file is shorter than its picture");
        }
        const std::uint8_t* source = row.data();
        std::uint32_t* target = picture.pixels.data() + y * width;
        for (std::int64_t x = 0; x < width; ++x, source += 3) {
            // Alpha is set to 0xFF, so a written picture loads back with the same pixels and the
            // top byte set to 0xFF.
            target[x]
                = 0xFF000000u | (std::uint32_t { source[2] } << 16) | (std::uint32_t { source[1] } << 8) | source[0];
        }
    }
    return picture;
}

} // namespace penmoor
