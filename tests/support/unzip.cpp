/*
 * Unpacks a ZIP archive that holds exactly one deflated entry of a given name, and throws for
 * anything else. UnzipOnlyEntry goes backwards through the archive, from the end record to the
 * directory entry and from there to the local header and the data. RecordAt checks each record's
 * signature and length before Read takes numbers from it, and Inflate must match the stated sizes
 * before the checksum is compared.
 */
#include "tests/support/unzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace support {
namespace {

// A number in a record: its offset from the record's signature and its width in bytes, at most
// four for Read.
struct Field {
    std::size_t offset;
    std::size_t size;
};

// The end record.
constexpr std::size_t kEndSize = 22;
constexpr Field kEntryCount{10, 2};
constexpr Field kDirectoryOffset{16, 4};

// An entry of the directory.
constexpr std::size_t kEntrySize = 46;
constexpr Field kMethod{10, 2};
constexpr Field kCrc{16, 4};
constexpr Field kPackedSize{20, 4};
constexpr Field kPlainSize{24, 4};
constexpr Field kNameSize{28, 2};
constexpr Field kLocalOffset{42, 4};

// The local header before an entry's data.
constexpr std::size_t kLocalSize = 30;
constexpr Field kLocalNameSize{26, 2};
constexpr Field kLocalExtraSize{28, 2};

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(std::string("bad ZIP archive: ") + fault);
}

std::string_view From(std::string_view bytes, std::size_t offset) {
    Require(offset <= bytes.size(), "it is cut short");
    return bytes.substr(offset);
}

// The view runs on to the end of the archive, not just for the size, since names and data follow
// the fixed part.
std::string_view RecordAt(std::string_view archive, std::size_t offset, std::string_view signature, std::size_t size) {
    const std::string_view record = From(archive, offset);
    Require(record.starts_with(signature) && record.size() >= size, "a record is missing");
    return record;
}

// The lowest byte comes first, so the loop starts at the last: bytes 0x34 0x12 give 0x1234. The
// cast keeps bytes from 0x80 up from turning negative and setting the higher bits.
std::uint32_t Read(std::string_view record, Field field) {
    std::uint32_t value = 0;
    for (std::size_t i = field.size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(record[field.offset + i]);
    return value;
}

std::string Inflate(std::string_view packed, std::uint32_t plainSize) {
    std::string plain(plainSize, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(plain.data());
    stream.avail_out = plainSize;
    // Negative window bits select raw deflate data, which has no zlib header, as in ZIP.
    const bool ended = inflateInit2(&stream, -MAX_WBITS) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Comes before the check, which may throw, so that zlib's memory is released either way.
    inflateEnd(&stream);
    Require(ended && stream.avail_in == 0 && stream.avail_out == 0, "the data doesn't inflate to the stated sizes");
    return plain;
}

}  // namespace

std::string UnzipOnlyEntry(std::string_view archive, std::string_view name) {
    // Expects the end record to be the last 22 bytes, so an archive comment is refused. For a
    // shorter archive the subtraction wraps to a huge offset, which From rejects.
    const std::string_view end = RecordAt(archive, archive.size() - kEndSize, "PK\5\6", kEndSize);
    Require(Read(end, kEntryCount) == 1, "it doesn't have exactly one entry");

    const std::string_view entry = RecordAt(archive, Read(end, kDirectoryOffset), "PK\1\2", kEntrySize);
    Require(Read(entry, kMethod) == Z_DEFLATED, "the entry is not deflated");
    Require(entry.substr(kEntrySize, Read(entry, kNameSize)) == name, "the entry has another name");

    const std::string_view local = RecordAt(archive, Read(entry, kLocalOffset), "PK\3\4", kLocalSize);
    Require(local.substr(kLocalSize, Read(local, kLocalNameSize)) == name, "the local header has another name");

    // The extra field's size comes from the local header, because it may differ from the
    // directory's.
    const std::string_view data = From(local, kLocalSize + name.size() + Read(local, kLocalExtraSize));
    std::string plain = Inflate(data.substr(0, Read(entry, kPackedSize)), Read(entry, kPlainSize));
    Require(crc32_z(0, reinterpret_cast<const Bytef*>(plain.data()), plain.size()) == Read(entry, kCrc),
            "the checksum is wrong");
    return plain;
}

}  // namespace support
