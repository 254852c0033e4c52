/*
 * Builds a version 3 compound file holding a flat list of streams under the root storage.
 * planLayout first fixes the place of every part in sectors: FAT sectors from sector 0, then the
 * DIFAT, the directory, the mini FAT, the mini stream holding every stream below the cutoff, and
 * finally each larger stream in input order. The builders and writers then emit bytes in exactly
 * that order, each section filling whole sectors, so the sector numbers written into the header,
 * FAT, DIFAT and directory match where the bytes land. Names and the total size are checked before
 * anything is written.
 */
#include "spreadsheet/xls/compoundfilewriter.h"

#include "spreadsheet/xls/bytebuffer.h"
#include "spreadsheet/xls/compoundfileformat.h"
#include "spreadsheet/xls/compoundfilenames.h"
#include "spreadsheet/xls/formaterror.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace penmoor::xls {

namespace {

using namespace cfb;

// A v3 file must stay below 2 GB.
constexpr std::uint64_t kMaxFileSize = 0x7FFFFFFF;

// Rounds up: sectorsFor(0, s) is 0, and one byte past a multiple of s takes one more sector.
std::size_t sectorsFor(std::size_t bytes, std::size_t sectorSize)
{
    return (bytes + sectorSize - 1) / sectorSize;
}

// Where each part of the file goes, in sectors counted from the first one after the header.
struct Layout {
    std::size_t fatSectors = 0;
    std::size_t difatSectors = 0;
    std::size_t directorySectors = 0;
    std::size_t miniFatSectors = 0;
    std::size_t miniStreamSectors = 0;
    std::size_t miniSectorCount = 0;
    std::vector<std::size_t> miniStart; // per input stream, first mini sector (small streams)
    std::vector<std::size_t> start; // per input stream, first sector (large streams)
    // Sectors after the header in the whole file, FAT and DIFAT included.
    std::size_t totalSectors = 0;

    // FAT sectors occupy sectors 0 to fatSectors-1, and each accessor places the next part right
    // after the one before it.
    std::size_t firstDifat() const { return fatSectors; }
    std::size_t firstDirectory() const { return fatSectors + difatSectors; }
    std::size_t firstMiniFat() const { return firstDirectory() + directorySectors; }
    std::size_t firstMiniStream() const { return firstMiniFat() + miniFatSectors; }
};

// Same cutoff test the reader uses; empty streams count as small and take no mini sectors.
bool isSmall(const CompoundStream& stream)
{
    return stream.data.size() < kMiniStreamCutoff;
}

Layout planLayout(std::span<const CompoundStream> streams)
{
    Layout layout;
    layout.miniStart.assign(streams.size(), 0);
    layout.start.assign(streams.size(), 0);
    for (std::size_t i = 0; i < streams.size(); ++i) {
        if (isSmall(streams[i])) {
            // Small streams get consecutive runs of mini sectors, in input order.
            layout.miniStart[i] = layout.miniSectorCount;
            layout.miniSectorCount += sectorsFor(streams[i].data.size(), kMiniSectorSize);
        }
    }
    // The mini stream occupies whole sectors even when its last one is only partly used.
    layout.miniStreamSectors = sectorsFor(layout.miniSectorCount * kMiniSectorSize, kSectorSize);
    layout.miniFatSectors = sectorsFor(layout.miniSectorCount, kEntriesPerFatSector);
    // The root entry takes id 0, ahead of one entry per stream.
    const std::size_t entries = 1 + streams.size();
    layout.directorySectors = sectorsFor(entries, kEntriesPerDirectorySector);

    std::size_t content = layout.directorySectors + layout.miniFatSectors + layout.miniStreamSectors;
    for (const CompoundStream& stream : streams) {
        if (!isSmall(stream)) {
            content += sectorsFor(stream.data.size(), kSectorSize);
        }
    }
    // The FAT maps itself and the DIFAT too, so grow both until everything fits.
    std::size_t fat = 1;
    // Example with E entries per FAT sector and no DIFAT: content = E gives needed = E+1, which
    // exceeds E, so fat becomes 2; then needed = E+2 fits within 2E and the loop stops.
    for (;;) {
        // DIFAT sectors are needed only for FAT sectors beyond the header's slots.
        const std::size_t difat
            = fat > kHeaderDifatSlots ? sectorsFor(fat - kHeaderDifatSlots, kFatSectorsPerDifatSector) : 0;
        const std::size_t needed = content + fat + difat;
        if (needed <= fat * kEntriesPerFatSector) {
            layout.fatSectors = fat;
            layout.difatSectors = difat;
            layout.totalSectors = needed;
            break;
        }
        fat = sectorsFor(needed, kEntriesPerFatSector);
    }
    // Large streams follow the mini stream in input order, each in consecutive sectors.
    std::size_t next = layout.firstMiniStream() + layout.miniStreamSectors;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        if (!isSmall(streams[i])) {
            layout.start[i] = next;
            next += sectorsFor(streams[i].data.size(), kSectorSize);
        }
    }
    return layout;
}

// Appends a chain of consecutive sectors (or mini sectors) to a FAT.
void chain(std::vector<std::uint32_t>& fat, std::size_t first, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        // Each entry points to the next sector and the last gets ENDOFCHAIN; a count of 0 writes
        // nothing, so empty parts add no chain.
        fat[first + k] = k + 1 < count ? static_cast<std::uint32_t>(first + k + 1) : kEndOfChain;
    }
}

std::vector<std::uint32_t> buildFat(const Layout& layout, std::span<const CompoundStream> streams)
{
    // The table is exactly fatSectors sectors long, and every entry past the used sectors stays
    // kFreeSector.
    std::vector<std::uint32_t> fat(layout.fatSectors * kEntriesPerFatSector, kFreeSector);
    // FAT and DIFAT sectors carry their marker values instead of chain links.
    std::fill_n(fat.begin(), layout.fatSectors, kFatSector);
    std::fill_n(fat.begin() + static_cast<std::ptrdiff_t>(layout.firstDifat()), layout.difatSectors, kDifatSector);
    chain(fat, layout.firstDirectory(), layout.directorySectors);
    chain(fat, layout.firstMiniFat(), layout.miniFatSectors);
    chain(fat, layout.firstMiniStream(), layout.miniStreamSectors);
    for (std::size_t i = 0; i < streams.size(); ++i) {
        if (!isSmall(streams[i])) {
            chain(fat, layout.start[i], sectorsFor(streams[i].data.size(), kSectorSize));
        }
    }
    return fat;
}

std::vector<std::uint32_t> buildMiniFat(const Layout& layout, std::span<const CompoundStream> streams)
{
    // As with the FAT, every mini sector past those in use stays free, up to the end of the last
    // mini FAT sector.
    std::vector<std::uint32_t> miniFat(layout.miniFatSectors * kEntriesPerFatSector, kFreeSector);
    for (std::size_t i = 0; i < streams.size(); ++i) {
        if (isSmall(streams[i])) {
            chain(miniFat, layout.miniStart[i], sectorsFor(streams[i].data.size(), kMiniSectorSize));
        }
    }
    return miniFat;
}

// Because the FAT sectors are numbered from 0, the header's DIFAT slots simply hold 0, 1, 2 and so
// on, up to fatSectors or the slot count.
void writeHeader(ByteBuffer& out, const Layout& layout)
{
    out.append(kSignature);
    out.zeros(16); // CLSID
    out.u16(kMinorVersion);
    out.u16(kMajorVersion3);
    out.u16(kByteOrderMark);
    out.u16(kSectorShift);
    out.u16(kMiniSectorShift);
    out.zeros(6);
    out.u32(0); // directory sector count, always 0 in version 3
    out.u32(static_cast<std::uint32_t>(layout.fatSectors));
    out.u32(static_cast<std::uint32_t>(layout.firstDirectory()));
    out.u32(0); // transaction signature
    out.u32(kMiniStreamCutoff);
    // ENDOFCHAIN marks an absent mini FAT or DIFAT, as with no small streams or with few FAT
    // sectors.
    out.u32(layout.miniFatSectors > 0 ? static_cast<std::uint32_t>(layout.firstMiniFat()) : kEndOfChain);
    out.u32(static_cast<std::uint32_t>(layout.miniFatSectors));
    out.u32(layout.difatSectors > 0 ? static_cast<std::uint32_t>(layout.firstDifat()) : kEndOfChain);
    out.u32(static_cast<std::uint32_t>(layout.difatSectors));
    for (std::size_t slot = 0; slot < kHeaderDifatSlots; ++slot) {
        out.u32(slot < layout.fatSectors ? static_cast<std::uint32_t>(slot) : kFreeSector);
    }
}

// Tables are sized in whole sectors, so writing them whole grows the output by whole sectors.
void writeTable(ByteBuffer& out, const std::vector<std::uint32_t>& table)
{
    for (std::uint32_t entry : table) {
        out.u32(entry);
    }
}

// DIFAT sectors list the FAT sectors beyond the header's 109, 127 to a sector, each ending
// with the number of the next DIFAT sector.
void writeDifat(ByteBuffer& out, const Layout& layout)
{
    // fatSector keeps counting across DIFAT sectors, so the d-th one lists FAT sectors from
    // kHeaderDifatSlots + d*kFatSectorsPerDifatSector on; slots past fatSectors are free.
    std::size_t fatSector = kHeaderDifatSlots;
    for (std::size_t d = 0; d < layout.difatSectors; ++d) {
        for (std::size_t k = 0; k < kFatSectorsPerDifatSector; ++k, ++fatSector) {
            out.u32(fatSector < layout.fatSectors ? static_cast<std::uint32_t>(fatSector) : kFreeSector);
        }
        // DIFAT sectors are consecutive from firstDifat, so each one links to the next by number.
        out.u32(d + 1 < layout.difatSectors ? static_cast<std::uint32_t>(layout.firstDifat() + d + 1) : kEndOfChain);
    }
}

// Tree links and colour for one directory id; index 0 is the root, which keeps the defaults.
struct DirectoryNode {
    std::uint32_t left = kNoStream;
    std::uint32_t right = kNoStream;
    std::uint8_t colour = kColourBlack;
};

// Builds a balanced sibling tree over entries 1..n (already in name order) and colours it as a
// valid red-black tree: a middle split leaves every leaf on the last or the second-last level,
// so making the last level red (when it is not full) keeps equal black heights.
std::uint32_t buildTree(std::vector<DirectoryNode>& nodes, std::size_t first, std::size_t last, int depth, int redDepth)
{
    if (first > last) {
        return kNoStream;
    }
    // Example for n = 5 (redDepth 2): 3 is the top, 1 and 4 are black at depth 1, and 2 and 5 are
    // red at depth 2, so every path down to a missing child passes two black nodes.
    const std::size_t middle = first + (last - first) / 2;
    DirectoryNode& node = nodes[middle];
    node.colour = depth == redDepth ? kColourRed : kColourBlack;
    if (middle > first) {
        node.left = buildTree(nodes, first, middle - 1, depth + 1, redDepth);
    }
    node.right = buildTree(nodes, middle + 1, last, depth + 1, redDepth);
    return static_cast<std::uint32_t>(middle);
}

// The name area is 64 bytes: the units, then zeros that also hold the terminator. The length field
// counts the terminator, so Root Entry's 10 units give 20 bytes of name, 44 of zeros and a length
// of 22; unused entries get an empty name and length 0.
void writeEntry(ByteBuffer& out, std::u16string_view name, std::uint8_t type, const DirectoryNode& node,
    std::uint32_t child, std::uint32_t start, std::uint64_t size)
{
    for (char16_t unit : name) {
        out.u16(unit);
    }
    out.zeros(64 - 2 * name.size());
    out.u16(name.empty() ? 0 : static_cast<std::uint16_t>(2 * (name.size() + 1)));
    out.u8(type);
    out.u8(node.colour);
    out.u32(node.left);
    out.u32(node.right);
    out.u32(child);
    out.zeros(16 + 4 + 8 + 8); // CLSID, state bits, creation and modification times
    out.u32(start);
    // The size is split into low and high 32-bit words; within the 2 GB limit the high word is 0.
    out.u32(static_cast<std::uint32_t>(size));
    out.u32(static_cast<std::uint32_t>(size >> 32));
}

void writeDirectory(ByteBuffer& out, const Layout& layout, std::span<const CompoundStream> streams)
{
    // Entry ids follow the tree order, so entry k + 1 is the k-th name in that order.
    std::vector<std::size_t> order(streams.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return entryNameLess(streams[a].name, streams[b].name); });

    const std::size_t n = streams.size();
    std::vector<DirectoryNode> nodes(n + 1);
    // fullLevels ends as the largest f with 2^f - 1 <= n, the number of levels a middle-split tree
    // of n nodes fills completely: n = 5 gives 2.
    int fullLevels = 0;
    while ((std::size_t { 1 } << (fullLevels + 1)) - 1 <= n) {
        ++fullLevels;
    }
    const bool perfect = (std::size_t { 1 } << fullLevels) - 1 == n;
    // A perfect tree is all black; otherwise the partly filled level at depth fullLevels is red.
    const int redDepth = perfect ? -1 : fullLevels;
    const std::uint32_t top = n > 0 ? buildTree(nodes, 1, n, 0, redDepth) : kNoStream;

    // The root's size counts whole mini sectors, so it covers every miniStart the reader will
    // check; without small data the start is ENDOFCHAIN.
    const std::uint32_t miniStreamStart
        = layout.miniStreamSectors > 0 ? static_cast<std::uint32_t>(layout.firstMiniStream()) : kEndOfChain;
    writeEntry(out, u"Root Entry", kTypeRoot, DirectoryNode {}, top, miniStreamStart,
        layout.miniSectorCount * kMiniSectorSize);
    for (std::size_t id = 1; id <= n; ++id) {
        const std::size_t i = order[id - 1];
        const CompoundStream& stream = streams[i];
        std::uint32_t start = kEndOfChain;
        // Empty streams own no sectors and get ENDOFCHAIN.
        if (!stream.data.empty()) {
            start = static_cast<std::uint32_t>(isSmall(stream) ? layout.miniStart[i] : layout.start[i]);
        }
        writeEntry(out, stream.name, kTypeStream, nodes[id], kNoStream, start, stream.data.size());
    }
    // The rest of the last directory sector is filled with unused entries, so the directory covers
    // whole sectors.
    for (std::size_t id = n + 1; id < layout.directorySectors * kEntriesPerDirectorySector; ++id) {
        writeEntry(out, u"", kTypeUnused, DirectoryNode { kNoStream, kNoStream, kColourRed }, kNoStream, 0, 0);
    }
}

void padTo(ByteBuffer& out, std::size_t unit)
{
    // Pads to the next multiple of unit, measured from the start of the buffer; nothing is added
    // when it is already aligned.
    const std::size_t rest = out.size() % unit;
    if (rest != 0) {
        out.zeros(unit - rest);
    }
}

void checkNames(std::span<const CompoundStream> streams)
{
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const std::u16string& name = streams[i].name;
        // Names must be non-empty, at most kMaxNameUnits units long and free of null units, since
        // writeEntry supplies the terminator itself.
        if (name.empty() || name.size() > kMaxNameUnits || name.find(u'\0') != std::u16string::npos) {
            throw WriteError("a compound file stream name must have 1 to 31 characters");
        }
        // Duplicates are compared the way sameEntryName compares, so names differing only in ASCII
        // case collide; the check is quadratic in the number of streams.
        for (std::size_t j = 0; j < i; ++j) {
            if (sameEntryName(name, streams[j].name)) {
                throw WriteError("two compound file streams have the same name");
            }
        }
    }
}

// The layout of the file, checked against the size a file can have.
Layout checkedLayout(std::span<const CompoundStream> streams)
{
    checkNames(streams);
    Layout layout = planLayout(streams);
    // Computed in 64 bits, so the size check itself cannot wrap.
    if (kHeaderSize + std::uint64_t { layout.totalSectors } * kSectorSize > kMaxFileSize) {
        throw WriteError("the workbook would be larger than the 2 GB an .xls file can hold");
    }
    return layout;
}

// Everything before the large streams: header, FAT, DIFAT, directory, mini FAT and mini
// stream, up to the end of a sector.
void writeFront(ByteBuffer& out, const Layout& layout, std::span<const CompoundStream> streams)
{
    // Each section is written in layout order and each table fills whole sectors, so the mini
    // stream begins where firstMiniStream places it.
    writeHeader(out, layout);
    writeTable(out, buildFat(layout, streams));
    writeDifat(out, layout);
    writeDirectory(out, layout, streams);
    writeTable(out, buildMiniFat(layout, streams));
    for (const CompoundStream& stream : streams) {
        if (isSmall(stream)) {
            // Each small stream is padded to a whole mini sector, so the next one starts at its
            // planned miniStart.
            out.append(stream.data);
            padTo(out, kMiniSectorSize);
        }
    }
    // Rounds the mini stream up to its miniStreamSectors sectors, so the first large stream starts
    // at its planned sector.
    padTo(out, kSectorSize);
}

} // namespace

std::vector<std::uint8_t> writeCompoundFile(std::span<const CompoundStream> streams)
{
    // Every check runs before any byte is written, so a WriteError leaves no partial output.
    const Layout layout = checkedLayout(streams);
    ByteBuffer out(kHeaderSize + layout.totalSectors * kSectorSize);
    writeFront(out, layout, streams);
    // Appended in input order, matching the start sectors planLayout assigned.
    for (const CompoundStream& stream : streams) {
        if (!isSmall(stream)) {
            out.append(stream.data);
            padTo(out, kSectorSize);
        }
    }
    return out.take();
}

std::vector<std::uint8_t> writeCompoundFile(const std::u16string& name, std::vector<std::uint8_t> stream)
{
    // Used only for planning and for the front; small streams take the general path.
    const CompoundStream only { name, stream };
    if (isSmall(only)) {
        return writeCompoundFile({ &only, 1 });
    }
    const Layout layout = checkedLayout({ &only, 1 });
    ByteBuffer front;
    writeFront(front, layout, { &only, 1 });
    // The stream moves back behind the front, within its buffer; the padding after it is zeros.
    const std::size_t size = stream.size();
    // resize zero-fills the new tail, and the memmove target ends at front.size() + size, past the
    // old size, so the tail beyond it keeps those zeros.
    stream.resize(front.size() + sectorsFor(size, kSectorSize) * kSectorSize);
    // Source and target overlap, hence memmove; it must run before the front is copied in, which
    // would otherwise overwrite the stream's first bytes.
    std::memmove(stream.data() + front.size(), stream.data(), size);
    std::copy(front.data(), front.data() + front.size(), stream.begin());
    return stream;
}

} // namespace penmoor::xls
