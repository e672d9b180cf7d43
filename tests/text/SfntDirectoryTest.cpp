/*
 * Builds small font files byte by byte in memory and checks what SfntDirectory::fault says about
 * them. One helper writes a single font's table directory, another puts a collection header in
 * front of it, and both rest on the big-endian writers put32 and put16. A well-formed file must
 * give nullopt; a broken one must give a message containing the wanted words.
 */
#include "text/SfntDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

void put32(std::string& bytes, std::uint32_t value)
{
    // The shift is signed so that the loop can end: after 0 it becomes -8. An unsigned one would
    // wrap around and never fall below zero.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xFF);
}

void put16(std::string& bytes, std::uint16_t value)
{
    bytes += char(value >> 8);
    bytes += char(value & 0xFF);
}

struct Table {
    const char* tag;
    std::uint32_t offset;
    std::uint32_t length;
};

// An offset table with the given records, padded to size bytes.
std::string face(std::uint32_t version, std::initializer_list<Table> tables, std::size_t size)
{
    std::string bytes;
    put32(bytes, version);
    put16(bytes, std::uint16_t(tables.size()));
    // These three fields complete the header: 4 + 2 + 3 x 2 = 12 bytes, so the first record starts
    // at offset 12.
    put16(bytes, 0);
    put16(bytes, 0);
    put16(bytes, 0);
    for (const Table& table : tables) {
        bytes += std::string(table.tag, 4);
        put32(bytes, 0);
        put32(bytes, table.offset);
        put32(bytes, table.length);
    }
    // Only grows the string, so a size below the directory's own length never cuts it.
    bytes.resize(std::max(bytes.size(), size), '\0');
    return bytes;
}

// A collection of the given number of faces, each pointing at offset 24.
std::string collection(std::uint32_t faces, std::string face)
{
    std::string bytes = "ttcf";
    put32(bytes, 0x00010000);
    put32(bytes, faces);
    // At most three offsets are written however large the count, so a header can claim 5000 faces
    // and stay small. With two faces each offset is 12 + 4 x 2 = 20, where the appended face
    // begins.
    for (std::uint32_t i = 0; i < faces && i < 3; ++i)
        put32(bytes, 12 + 4 * std::min<std::uint32_t>(faces, 3));
    return bytes + face;
}

TEST(SfntDirectory, TablesInsideTheFileAreFine)
{
    // 12 + 2 x 16 = 44 bytes of directory; the tables after it.
    const std::string bytes = face(0x00010000, {{"head", 44, 54}, {"glyf", 98, 2}}, 100);
    EXPECT_EQ(SfntDirectory::fault(bytes, 0), std::nullopt);
    EXPECT_EQ(SfntDirectory::fault(face(0x4F54544F, {{"CFF ", 28, 4}}, 32), 0), std::nullopt);
    EXPECT_EQ(SfntDirectory::fault(collection(2, face(0x00010000, {{"cmap", 0, 8}}, 28)), 1), std::nullopt);
}

TEST(SfntDirectory, EachFaultIsNamed)
{
    // In the wrap-around case, 0xFFFFFFF0 + 0x20 is 0x10 in 32 bits, which would look well inside
    // 100 bytes.
    const struct {
        std::string bytes;
        long faceIndex;
        const char* wanted;
    } cases[] = {
        // The 'glyf' table ends one byte past the file's 100.
        {face(0x00010000, {{"head", 44, 54}, {"glyf", 98, 3}}, 100), 0, "表 'glyf' がファイルの外"},
        // An offset near 2^32 must not wrap around.
        {face(0x00010000, {{"loca", 0xFFFFFFF0u, 0x20}}, 100), 0, "表 'loca'"},
        {face(0x00010000, {{"\x01hea", 200, 4}}, 100), 0, "表 '?hea'"},
        {face(0x00010000, {}, 12), 0, "表の数 (numTables) が 0"},
        {face(0x00010000, {{"head", 0, 1}, {"glyf", 0, 1}}, 0).substr(0, 30), 0, "表の一覧 (table records) が途中で切れています"},
        {"\x00\x01\x00\x00\x00", 0, "表の一覧 (offset table) が途中で切れています"},
        {face(0x774F4646 /* wOFF */, {{"head", 28, 4}}, 32), 0, "sfnt version"},
        {face(0x00010000, {{"head", 28, 4}}, 32), 1, "1 番の書体はありません"},
        {collection(2, face(0x00010000, {{"cmap", 0, 8}}, 28)), 2, "コレクションに 2 番の書体はありません"},
        {collection(0, ""), 0, "書体の数 (ttcf) が 0"},
        {collection(5000, ""), 0, "書体の数 (ttcf) が 5000"},
        {std::string("ttcf\x00\x01", 6), 0, "コレクションの見出し (ttcf) が途中で切れています"},
    };
    for (const auto& c : cases) {
        const auto fault = SfntDirectory::fault(c.bytes, c.faceIndex);
        // Must stop the test on failure, since the next line dereferences the result.
        ASSERT_TRUE(fault) << c.wanted;
        EXPECT_NE(fault->find(c.wanted), std::string::npos) << *fault;
    }
}

} // namespace
