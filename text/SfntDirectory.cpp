/*
 * Walks the directory of one face and returns the first fault as text, or nothing. fault() asks
 * faceStart() where the face's offset table begins, then checks that this table fits, its version,
 * the table count, the room for the records and at last the range each record claims. The small
 * readers have no bounds checks and rely on the size tests made before them, so the order of steps
 * must be kept.
 */
#include "text/SfntDirectory.h"

#include <cstdint>

namespace {

constexpr std::size_t OffsetTableBytes = 12;
constexpr std::size_t TableRecordBytes = 16;
constexpr std::size_t CollectionHeaderBytes = 12;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // The cast stops a char of 0x80 or more from being sign-extended and setting the upper bits.
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

std::uint16_t bigEndian16(std::string_view bytes, std::size_t at)
{
    return std::uint16_t((std::uint8_t(bytes[at]) << 8) | std::uint8_t(bytes[at + 1]));
}

// A tag as the file spells it, its unprintable bytes as "?".
std::string tagText(std::string_view bytes, std::size_t at)
{
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = bytes[at + i];
        tag += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return "'" + tag + "'";
}

bool knownVersion(std::uint32_t version)
{
    return version == 0x00010000 || version == 0x4F54544F /* OTTO */ || version == 0x74727565 /* true */;
}

// Where face faceIndex's offset table starts, or the fault of the
// collection header.
std::optional<std::string> faceStart(std::string_view bytes, long faceIndex, std::size_t& start)
{
    start = 0;
    // Without the ttcf tag the file counts as a single face starting at 0. So does one under 4
    // bytes, whose offset table fault() then finds cut short.
    if (bytes.size() < 4 || bigEndian32(bytes, 0) != 0x74746366 /* ttcf */)
        return faceIndex == 0 ? std::nullopt : std::optional<std::string>("1 書体のファイルに " + std::to_string(faceIndex) + " 番の書体はありません");
    if (bytes.size() < CollectionHeaderBytes)
        return "コレクションの見出し (ttcf) が途中で切れています";
    const std::uint32_t faces = bigEndian32(bytes, 8);
    if (faces == 0 || faces > SfntDirectory::MaxFaces)
        return "コレクションの書体の数 (ttcf) が " + std::to_string(faces) + " です";
    if (faceIndex < 0 || std::uint32_t(faceIndex) >= faces)
        return "コレクションに " + std::to_string(faceIndex) + " 番の書体はありません (ttcf)";
    // Face 2 has its position stored at 12 + 4 * 2 = 20, so the file must hold at least 24 bytes.
    const std::size_t entry = CollectionHeaderBytes + 4 * std::size_t(faceIndex);
    if (bytes.size() < entry + 4)
        return "コレクションの書体の位置 (ttcf) がファイルの外にあります";
    start = bigEndian32(bytes, entry);
    return std::nullopt;
}

} // namespace

namespace SfntDirectory {

std::optional<std::string> fault(std::string_view bytes, long faceIndex)
{
    std::size_t start = 0;
    if (auto headerFault = faceStart(bytes, faceIndex, start))
        return headerFault;
    // A collection's start comes from the file, so it is compared with the size before the
    // subtraction, which could otherwise wrap.
    if (start > bytes.size() || bytes.size() - start < OffsetTableBytes)
        return std::string("表の一覧 (offset table) が途中で切れています");
    if (!knownVersion(bigEndian32(bytes, start)))
        return std::string("TrueType や OpenType の始まり (sfnt version) ではありません");
    const unsigned tables = bigEndian16(bytes, start + 4);
    if (tables == 0 || tables > MaxTables)
        return "表の数 (numTables) が " + std::to_string(tables) + " です";
    const std::size_t records = start + OffsetTableBytes;
    if (bytes.size() - records < tables * TableRecordBytes)
        return std::string("表の一覧 (table records) が途中で切れています");
    for (unsigned i = 0; i < tables; ++i) {
        const std::size_t record = records + i * TableRecordBytes;
        // Held in 64 bits because the sum of two 32-bit values can pass 4294967295. Offsets count
        // from the start of the file, for a face of a collection too.
        const std::uint64_t offset = bigEndian32(bytes, record + 8);
        const std::uint64_t length = bigEndian32(bytes, record + 12);
        if (offset + length > bytes.size())
            return "表 " + tagText(bytes, record) + " がファイルの外まで続いています (位置 " +
                   std::to_string(offset) + "、長さ " + std::to_string(length) + "、ファイル " +
                   std::to_string(bytes.size()) + " バイト)";
    }
    return std::nullopt;
}

} // namespace SfntDirectory
