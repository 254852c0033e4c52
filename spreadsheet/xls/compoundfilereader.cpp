/*
 * Parses a version 3 compound file held in memory and serves the streams that sit directly under
 * its root storage, looked up by name. The constructor does all the checking up front, in this
 * order: the header, then the FAT gathered through the header and DIFAT, then the directory chain,
 * the mini stream with its mini FAT, and finally each root child's sector chain. One SectorTables
 * records an owner id for every sector during these walks, so a sector used by two parts, or twice
 * by one chain, makes the constructor throw FormatError. Afterwards only the entries, their chains
 * and the mini stream's sector list are kept, and readStream copies bytes straight from the span,
 * which must outlive the reader.
 */
#include "spreadsheet/xls/compoundfilereader.h"

#include "base/unicode.h"
#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/compoundfileformat.h"
#include "spreadsheet/xls/compoundfilenames.h"
#include "spreadsheet/xls/formaterror.h"

#include <algorithm>
#include <cstring>

namespace penmoor::xls {

namespace {

using namespace cfb;

// checkHeader refuses anything shorter before any SectorFile is built from the span.
constexpr std::size_t kMinimumFileSize = 3 * kSectorSize;

std::string number(std::uint64_t value)
{
    return std::to_string(value);
}

// The sectors of a file; a final sector cut short by the end of the file reads as if padded
// with zeros.
class SectorFile {
public:
    // Counts the sectors after the header, rounding a partial last sector up; the constructor runs
    // only after checkHeader has passed.
    explicit SectorFile(std::span<const std::uint8_t> file)
        : m_file(file)
        , m_sectorCount((file.size() - kHeaderSize + kSectorSize - 1) / kSectorSize)
    {
    }

    std::size_t sectorCount() const { return m_sectorCount; }

    void copySector(std::uint32_t sector, std::uint8_t* out, std::size_t count = kSectorSize) const
    {
        // Widened to size_t before multiplying, so the offset is not computed in 32 bits.
        const std::size_t begin = kHeaderSize + std::size_t { sector } * kSectorSize;
        // available is 0 when the sector starts at or past the end of the file, and is otherwise
        // cut to what the file still holds; the memset then zero-fills the rest of the count
        // bytes.
        const std::size_t available = begin < m_file.size() ? std::min(count, m_file.size() - begin) : 0;
        if (available > 0) {
            std::memcpy(out, m_file.data() + begin, available);
        }
        std::memset(out + available, 0, count - available);
    }

    // Reads the index-th 32-bit word of a sector with loadU32, going byte by byte through copyAt
    // so that a word past the end of the file reads as 0.
    std::uint32_t sectorWord(std::uint32_t sector, std::size_t index) const
    {
        std::uint8_t word[4];
        copyAt(kHeaderSize + std::size_t { sector } * kSectorSize + 4 * index, word, 4);
        return loadU32(word);
    }

private:
    void copyAt(std::size_t begin, std::uint8_t* out, std::size_t count) const
    {
        for (std::size_t k = 0; k < count; ++k) {
            out[k] = begin + k < m_file.size() ? m_file[begin + k] : 0;
        }
    }

    std::span<const std::uint8_t> m_file;
    std::size_t m_sectorCount;
};

// The FAT and which chain owns each sector, so that a sector claimed twice (a loop, or two
// chains sharing it) is caught at once.
class SectorTables : public SectorFile {
public:
    explicit SectorTables(std::span<const std::uint8_t> file)
        : SectorFile(file)
        , m_owner(sectorCount(), 0)
    {
    }

    void checkSector(std::uint32_t sector, const std::string& what) const
    {
        if (sector >= sectorCount()) {
            throw FormatError("the " + what + " points to sector " + number(sector) + ", outside the file");
        }
    }

    // Meeting the same owner again means the chain has come back on itself, while any other
    // non-zero owner means two parts overlap. Because each sector can be claimed only once, every
    // walk over claimed sectors is bounded.
    void claim(std::uint32_t sector, int owner, const std::string& what)
    {
        checkSector(sector, what);
        if (m_owner[sector] == owner) {
            throw FormatError("the sector chain of the " + what + " loops");
        }
        if (m_owner[sector] != 0) {
            throw FormatError("the " + what + " uses sector " + number(sector) + ", which belongs to another part");
        }
        m_owner[sector] = owner;
    }

    void setFat(std::vector<std::uint32_t> fat) { m_fat = std::move(fat); }

    // Follows a chain from its first sector to ENDOFCHAIN; each step is one claimed sector, so
    // the walk ends after at most sectorCount() steps.
    std::vector<std::uint32_t> walk(std::uint32_t first, int owner, const std::string& what)
    {
        std::vector<std::uint32_t> sectors;
        std::uint32_t sector = first;
        while (sector != kEndOfChain) {
            claim(sector, owner, what);
            // The FAT holds fatCount sectors' worth of entries, which may be fewer than the file's
            // sectors, so a sector inside the file can still lie beyond the map.
            if (sector >= m_fat.size()) {
                throw FormatError("the " + what + " reaches sector " + number(sector) + ", which the FAT does not map");
            }
            sectors.push_back(sector);
            sector = m_fat[sector];
            // Special values other than ENDOFCHAIN cannot continue a chain.
            if (sector != kEndOfChain && sector > kMaxRegularSector) {
                throw FormatError("the sector chain of the " + what + " is broken");
            }
        }
        return sectors;
    }

private:
    // One slot per sector, kOwnerNone (0) while unclaimed.
    std::vector<int> m_owner;
    // Empty until setFat is called; walk reads it, so readFat must run first, and readFat itself
    // uses only claim.
    std::vector<std::uint32_t> m_fat;
};

// Owner ids for SectorTables::claim and MiniStream::claim; kOwnerFirstStream is the first of the
// ids the constructor hands out, one per root child.
enum Owner : int {
    kOwnerNone = 0,
    kOwnerFat,
    kOwnerDifat,
    kOwnerDirectory,
    kOwnerMiniFat,
    kOwnerMiniStream,
    kOwnerFirstStream,
};

// Accepts only version 3 with the expected sector shifts and mini stream cutoff, because the
// reader works with the fixed kSectorSize, kMiniSectorSize and kMiniStreamCutoff.
void checkHeader(std::span<const std::uint8_t> file)
{
    if (file.size() < kMinimumFileSize) {
        throw FormatError("the file is too short to be a compound file (" + number(file.size()) + " bytes)");
    }
    if (!std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        throw FormatError("the file does not start with the compound file signature");
    }
    if (loadU16(&file[kHeaderByteOrder]) != kByteOrderMark) {
        throw FormatError("the compound file header has a wrong byte order mark");
    }
    const std::uint16_t major = loadU16(&file[kHeaderMajorVersion]);
    if (major == 4) {
        throw FormatError("compound files of version 4 (4096-byte sectors) are not supported");
    }
    if (major != kMajorVersion3) {
        throw FormatError("the compound file has an unknown version " + number(major));
    }
    if (loadU16(&file[kHeaderSectorShift]) != kSectorShift
        || loadU16(&file[kHeaderMiniSectorShift]) != kMiniSectorShift) {
        throw FormatError("the compound file header has wrong sector sizes");
    }
    if (loadU32(&file[kHeaderMiniStreamCutoff]) != kMiniStreamCutoff) {
        throw FormatError("the compound file header has a wrong mini stream cutoff");
    }
}

// Collects the FAT from the header's DIFAT slots and the DIFAT chain.
std::vector<std::uint32_t> readFat(std::span<const std::uint8_t> file, SectorTables& tables)
{
    // Each FAT sector is itself one of the file's sectors, so fatCount cannot exceed their number;
    // 0 is refused because no chain could then be followed.
    const std::uint32_t fatCount = loadU32(&file[kHeaderFatSectorCount]);
    if (fatCount == 0 || fatCount > tables.sectorCount()) {
        throw FormatError("the header declares " + number(fatCount) + " FAT sectors in a file of "
            + number(tables.sectorCount()) + " sectors");
    }
    std::vector<std::uint32_t> fatSectors;
    fatSectors.reserve(fatCount);
    // Free slots are skipped, and slots past fatCount are ignored so trailing entries are never
    // claimed; since every FAT sector gets kOwnerFat, one listed twice fails as a loop.
    auto add = [&](std::uint32_t sector) {
        if (sector == kFreeSector || fatSectors.size() == fatCount) {
            return;
        }
        tables.claim(sector, kOwnerFat, "FAT");
        fatSectors.push_back(sector);
    };
    for (std::size_t slot = 0; slot < kHeaderDifatSlots; ++slot) {
        add(loadU32(&file[kHeaderDifat + 4 * slot]));
    }

    const std::uint32_t difatCount = loadU32(&file[kHeaderDifatSectorCount]);
    std::uint32_t difat = loadU32(&file[kHeaderFirstDifatSector]);
    // The DIFAT chain is followed for at most difatCount steps. It stops early once fatCount
    // sectors are known, or at an end or free marker; claim keeps a looping DIFAT from revisiting
    // a sector.
    for (std::uint32_t step = 0; step < difatCount && fatSectors.size() < fatCount; ++step) {
        if (difat == kEndOfChain || difat == kFreeSector) {
            break;
        }
        tables.claim(difat, kOwnerDifat, "DIFAT");
        for (std::size_t k = 0; k < kFatSectorsPerDifatSector; ++k) {
            add(tables.sectorWord(difat, k));
        }
        // The word after the FAT entries points to the next DIFAT sector.
        difat = tables.sectorWord(difat, kFatSectorsPerDifatSector);
    }
    if (fatSectors.size() < fatCount) {
        throw FormatError(
            "the header declares " + number(fatCount) + " FAT sectors but lists only " + number(fatSectors.size()));
    }

    // FAT sectors contribute their entries in listed order, so entry i*kEntriesPerFatSector+k
    // describes the sector with that number.
    std::vector<std::uint32_t> fat(std::size_t { fatCount } * kEntriesPerFatSector);
    for (std::size_t i = 0; i < fatSectors.size(); ++i) {
        for (std::size_t k = 0; k < kEntriesPerFatSector; ++k) {
            fat[i * kEntriesPerFatSector + k] = tables.sectorWord(fatSectors[i], k);
        }
    }
    return fat;
}

// Concatenates whole sectors in chain order; a sector cut short by the end of the file contributes
// zeros, so the result is always sectors.size() times kSectorSize.
std::vector<std::uint8_t> readChainBytes(const SectorFile& tables, const std::vector<std::uint32_t>& sectors)
{
    std::vector<std::uint8_t> bytes(sectors.size() * kSectorSize);
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        tables.copySector(sectors[i], bytes.data() + i * kSectorSize);
    }
    return bytes;
}

// Directory entry fields as stored; left, right and child are entry ids, with kNoStream meaning
// none.
struct RawEntry {
    std::u16string name;
    std::uint8_t type = kTypeUnused;
    std::uint32_t left = kNoStream;
    std::uint32_t right = kNoStream;
    std::uint32_t child = kNoStream;
    std::uint32_t start = 0;
    std::uint64_t size = 0;
};

RawEntry parseEntry(const std::uint8_t* at)
{
    RawEntry entry;
    entry.type = at[kEntryType];
    entry.left = loadU32(at + kEntryLeft);
    entry.right = loadU32(at + kEntryRight);
    entry.child = loadU32(at + kEntryChild);
    entry.start = loadU32(at + kEntryStartSector);
    // Version 3 sizes are below 2 GB; old writers left garbage in the high half, so it is ignored.
    entry.size = loadU32(at + kEntrySize);
    // Unused entries keep an empty name and skip the name length check.
    if (entry.type == kTypeUnused) {
        return entry;
    }
    const std::uint16_t nameBytes = loadU16(at + kEntryNameLength);
    // The length is in bytes and counts the terminating null unit, so it must be even and between
    // 2 and 64.
    if (nameBytes < 2 || nameBytes > 64 || nameBytes % 2 != 0) {
        throw FormatError("a directory entry has a name length of " + number(nameBytes) + " bytes");
    }
    // nameBytes/2 - 1 units are read, which drops the terminator: a length of 22 yields 10 units.
    for (std::size_t k = 0; k + 1 < nameBytes / 2u; ++k) {
        entry.name += static_cast<char16_t>(loadU16(at + 2 * k));
    }
    return entry;
}

// The root storage's children: walks the sibling tree without recursion, refusing ids outside
// the directory and entries met twice (a cycle).
std::vector<std::uint32_t> rootChildren(const std::vector<RawEntry>& entries)
{
    std::vector<bool> visited(entries.size(), false);
    // Marked up front so that a link back to the root counts as a cycle.
    visited[0] = true;
    std::vector<std::uint32_t> stack { entries[0].child };
    std::vector<std::uint32_t> children;
    while (!stack.empty()) {
        const std::uint32_t id = stack.back();
        stack.pop_back();
        // kNoStream marks a missing left, right or child link.
        if (id == kNoStream) {
            continue;
        }
        if (id >= entries.size()) {
            throw FormatError("the directory tree points to entry " + number(id) + ", outside the directory");
        }
        if (visited[id]) {
            throw FormatError("the directory tree has a cycle");
        }
        visited[id] = true;
        const RawEntry& entry = entries[id];
        // Only streams and storages may sit in the tree; storages are listed, but their own child
        // trees are never followed.
        if (entry.type != kTypeStream && entry.type != kTypeStorage) {
            throw FormatError("the directory tree holds an entry of type " + number(entry.type));
        }
        children.push_back(id);
        // Right is pushed before left so the left subtree pops first; the visiting order does not
        // affect the result, since the ids are sorted below.
        stack.push_back(entry.right);
        stack.push_back(entry.left);
    }
    // The result follows entryNameLess, not the stored tree layout, so an unbalanced or misordered
    // tree still yields its children in name order.
    std::sort(children.begin(), children.end(),
        [&](std::uint32_t a, std::uint32_t b) { return entryNameLess(entries[a].name, entries[b].name); });
    return children;
}

// The directory's entries, in the order of their ids; the first must be the root entry.
std::vector<RawEntry> readDirectory(std::span<const std::uint8_t> file, SectorTables& tables)
{
    // The header's first directory sector starts a FAT chain; ENDOFCHAIN there gives an empty
    // chain, which is refused next.
    const auto directorySectors
        = tables.walk(loadU32(&file[kHeaderFirstDirectorySector]), kOwnerDirectory, "directory");
    if (directorySectors.empty()) {
        throw FormatError("the compound file has no directory");
    }
    const std::vector<std::uint8_t> directory = readChainBytes(tables, directorySectors);
    std::vector<RawEntry> raw;
    raw.reserve(directory.size() / kDirectoryEntrySize);
    // Every slot becomes a RawEntry, used or not, so an entry id indexes raw directly.
    for (std::size_t offset = 0; offset < directory.size(); offset += kDirectoryEntrySize) {
        raw.push_back(parseEntry(directory.data() + offset));
    }
    // raw is non-empty here because the chain has at least one sector.
    if (raw[0].type != kTypeRoot) {
        throw FormatError("the first directory entry is not the root entry");
    }
    return raw;
}

// The mini stream, which small streams live in: its sectors in the root entry's chain, its FAT,
// and which stream owns each of its mini sectors so far.
struct MiniStream {
    std::vector<std::uint32_t> sectors;
    std::vector<std::uint32_t> fat;
    std::vector<int> owner;

    MiniStream(std::span<const std::uint8_t> file, SectorTables& tables, const RawEntry& root)
    {
        // With a zero-size root, sectors, fat and owner stay empty, so any non-empty small stream
        // is later refused by claim or by the size check.
        if (root.size == 0) {
            return;
        }
        sectors = tables.walk(root.start, kOwnerMiniStream, "mini stream");
        if (root.size > sectors.size() * kSectorSize) {
            throw FormatError("the mini stream is larger than its sector chain");
        }
        // One slot per mini sector that the root size covers, rounding up; a mini sector at or
        // past this count is outside the mini stream even if the mini FAT maps it.
        owner.assign(static_cast<std::size_t>((root.size + kMiniSectorSize - 1) / kMiniSectorSize), kOwnerNone);
        const auto fatSectors = tables.walk(loadU32(&file[kHeaderFirstMiniFatSector]), kOwnerMiniFat, "mini FAT");
        const std::vector<std::uint8_t> bytes = readChainBytes(tables, fatSectors);
        // Each 4-byte word of the mini FAT chain is one mini FAT entry.
        fat.resize(bytes.size() / 4);
        for (std::size_t k = 0; k < fat.size(); ++k) {
            fat[k] = loadU32(bytes.data() + 4 * k);
        }
    }

    // The mini sectors of one stream, claimed for it; a chain that leaves the mini stream, loops
    // or meets another stream's sector is refused.
    std::vector<std::uint32_t> claim(std::uint32_t start, int stream, const std::string& what)
    {
        std::vector<std::uint32_t> chain;
        // The bounds check runs before fat[mini] is read for the next step, and each mini sector
        // can be owned only once, so the walk stops after at most owner.size() steps.
        for (std::uint32_t mini = start; mini != kEndOfChain; mini = fat[mini]) {
            if (mini >= owner.size() || mini >= fat.size()) {
                throw FormatError("the " + what + " points outside the mini stream");
            }
            if (owner[mini] == stream) {
                throw FormatError("the mini sector chain of the " + what + " loops");
            }
            if (owner[mini] != kOwnerNone) {
                throw FormatError("the " + what + " shares a mini sector with another stream");
            }
            owner[mini] = stream;
            chain.push_back(mini);
        }
        return chain;
    }
};

} // namespace

CompoundFileReader::CompoundFileReader(std::span<const std::uint8_t> file)
    : m_file(file)
{
    checkHeader(file);
    SectorTables tables(file);
    // The FAT must be set before any walk below.
    tables.setFat(readFat(file, tables));
    const std::vector<RawEntry> raw = readDirectory(file, tables);
    // raw[0] is the root entry, whose start and size describe the mini stream.
    MiniStream mini(file, tables, raw[0]);
    // Only the mini stream's sector list is kept; its FAT and owners are needed just while the
    // chains are checked here.
    m_miniStreamSectors = mini.sectors;

    // Every root child takes the next owner id, storages and empty streams included, so no two
    // streams share an id.
    int owner = kOwnerFirstStream;
    for (std::uint32_t id : rootChildren(raw)) {
        const RawEntry& entry = raw[id];
        // Storages are kept with isStream false and size 0, so readStream skips them.
        Entry visible { entry.name, entry.type == kTypeStream, entry.type == kTypeStream ? entry.size : 0 };
        StreamChain chain;
        const std::string what = "stream \"" + utf16ToUtf8(entry.name) + "\"";
        if (visible.isStream && entry.size > 0) {
            // A stream longer than the whole file cannot be backed by its chain, and refusing it
            // here also bounds the buffer readStream allocates.
            if (entry.size > file.size()) {
                throw FormatError("the " + what + " claims " + number(entry.size) + " bytes, more than the file holds");
            }
            // Below the cutoff the start is a mini sector number; at or above it, a regular sector
            // number.
            chain.inMiniStream = entry.size < kMiniStreamCutoff;
            chain.sectors
                = chain.inMiniStream ? mini.claim(entry.start, owner, what) : tables.walk(entry.start, owner, what);
            const std::size_t sectorSize = chain.inMiniStream ? kMiniSectorSize : kSectorSize;
            // A chain may be longer than the size needs but never shorter, which lets readStream
            // fill its whole buffer.
            if (entry.size > chain.sectors.size() * sectorSize) {
                throw FormatError(
                    "the " + what + " is larger than its " + (chain.inMiniStream ? "mini " : "") + "sector chain");
            }
        }
        ++owner;
        m_entries.push_back(std::move(visible));
        m_chains.push_back(std::move(chain));
    }
}

// Returns the first stream whose name matches, ignoring ASCII case; storages never match, an
// unknown name gives nullopt, and an empty stream gives an empty vector.
std::optional<std::vector<std::uint8_t>> CompoundFileReader::readStream(std::u16string_view name) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        if (!entry.isStream || !cfb::sameEntryName(entry.name, name)) {
            continue;
        }
        // Reading needs only the span, so a plain SectorFile is made without the tables.
        const SectorFile sectors(m_file);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(entry.size));
        const StreamChain& chain = m_chains[i];
        std::size_t done = 0;
        for (std::uint32_t sector : chain.sectors) {
            // Surplus sectors at the end of a chain are not read.
            if (done == bytes.size()) {
                break;
            }
            if (chain.inMiniStream) {
                // A mini sector lies inside one regular sector of the mini stream's chain.
                const std::size_t at = std::size_t { sector } * cfb::kMiniSectorSize;
                const std::size_t count = std::min(cfb::kMiniSectorSize, bytes.size() - done);
                std::uint8_t block[cfb::kSectorSize];
                // MiniStream::claim kept every mini sector below the root size, and that size fits
                // in the mini stream's chain, so at / kSectorSize indexes m_miniStreamSectors
                // within range.
                sectors.copySector(m_miniStreamSectors[at / cfb::kSectorSize], block);
                std::memcpy(bytes.data() + done, block + at % cfb::kSectorSize, count);
                done += count;
            } else {
                // The last sector may be copied only in part; copySector zero-fills only within
                // count, so nothing past bytes.size() is written.
                const std::size_t count = std::min(cfb::kSectorSize, bytes.size() - done);
                sectors.copySector(sector, bytes.data() + done, count);
                done += count;
            }
        }
        return bytes;
    }
    return std::nullopt;
}

} // namespace penmoor::xls
