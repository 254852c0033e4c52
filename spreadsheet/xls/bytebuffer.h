#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace penmoor::xls {

// A growing little-endian byte buffer. The file formats are written field by field through
// it, never by casting structs, so the bytes are the same on every host. The vector grows
// geometrically by itself and only the bytes appended are ever written, so spare capacity
// costs neither zeroing nor touching its memory.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t capacity) { reserve(capacity); }

    std::size_t size() const { return m_bytes.size(); }
    const std::uint8_t* data() const { return m_bytes.data(); }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }

    // Makes room for capacity bytes without touching them. A large room is offered to the
    // system for huge pages: filling a workbook stream of megabytes page by page of 4 KB costs
    // one page fault each, a large share of a big build.
    void reserve(std::size_t capacity);

    void u8(std::uint8_t value) { m_bytes.push_back(value); }
    void u16(std::uint16_t value) { store(grow(2), value); }
    void u32(std::uint32_t value) { store(grow(4), value); }
    void f64(double value) { store(grow(8), std::bit_cast<std::uint64_t>(value)); }
    void u16s(std::span<const std::uint16_t> values)
    {
        std::uint8_t* at = grow(2 * values.size());
        for (const std::uint16_t value : values) {
            store(at, value);
            at += 2;
        }
    }
    void append(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void zeros(std::size_t count) { m_bytes.resize(m_bytes.size() + count); }

    // Drops the bytes from `size` on, keeping the capacity.
    void truncate(std::size_t size) { m_bytes.resize(std::min(size, m_bytes.size())); }

    // Overwrites bytes already written (record lengths and offsets known only later).
    void patchU16(std::size_t offset, std::uint16_t value) { store(m_bytes.data() + offset, value); }
    void patchU32(std::size_t offset, std::uint32_t value) { store(m_bytes.data() + offset, value); }

    // Hands the bytes over.
    std::vector<std::uint8_t> take() { return std::exchange(m_bytes, {}); }

private:
    std::uint8_t* grow(std::size_t count)
    {
        m_bytes.resize(m_bytes.size() + count);
        return m_bytes.data() + m_bytes.size() - count;
    }

    template <typename T> static void store(std::uint8_t* at, T value)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            at[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

    std::vector<std::uint8_t> m_bytes;
};

} // namespace penmoor::xls
