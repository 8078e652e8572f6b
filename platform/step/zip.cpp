#include "step/zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cstddef>

namespace rose {
namespace {

constexpr std::string_view kEntryName = "ISO-10303.p21";

constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr std::uint32_t kDescriptorSignature = 0x08074b50;
constexpr std::uint32_t kDirectorySignature = 0x02014b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint16_t kZip64ExtraTag = 1;

constexpr std::uint16_t kDeflateVersion = 20;
constexpr std::uint16_t kZip64Version = 45;
constexpr std::uint16_t kDescriptorFollows = 1U << 3U;
/// The first day of the format's calendar, 1 January 1980. The entry has a time stamp of its own inside.
constexpr std::uint16_t kEntryDate = (1U << 5U) | 1U;
/// In a field of 32 bits: the value is in a ZIP64 record.
constexpr std::uint32_t kSeeZip64 = 0xffffffff;

/// A record of the archive, built from little-endian fields.
class Record {
public:
    Record& U16(std::uint64_t value) { return Field(value, sizeof(std::uint16_t)); }
    Record& U32(std::uint64_t value) { return Field(value, sizeof(std::uint32_t)); }
    Record& U64(std::uint64_t value) { return Field(value, sizeof(std::uint64_t)); }
    Record& Append(std::string_view text) {
        bytes += text;
        return *this;
    }
    const std::string& Bytes() const { return bytes; }

private:
    Record& Field(std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i, value >>= 8U) {
            bytes += static_cast<char>(value & 0xffU);
        }
        return *this;
    }

    std::string bytes;
};

bool NeedsZip64(const ZipEntryTotals& entry) {
    return entry.size >= kSeeZip64 || entry.compressedSize >= kSeeZip64;
}

/// The fields that the local header and the directory have in common.
std::string EntryFields(const ZipEntryTotals& entry, std::size_t extraSize) {
    const bool zip64 = NeedsZip64(entry);
    Record record;
    record.U16(zip64 ? kZip64Version : kDeflateVersion).U16(kDescriptorFollows).U16(Z_DEFLATED);
    record.U16(/*time*/ 0).U16(kEntryDate).U32(entry.crc);
    record.U32(zip64 ? kSeeZip64 : entry.compressedSize).U32(zip64 ? kSeeZip64 : entry.size);
    return record.U16(kEntryName.size()).U16(extraSize).Bytes();
}

std::string LocalHeader() {
    return Record().U32(kLocalHeaderSignature).Append(EntryFields({}, 0)).Append(kEntryName).Bytes();
}

std::string Descriptor(const ZipEntryTotals& entry) {
    Record record;
    record.U32(kDescriptorSignature).U32(entry.crc);
    if (NeedsZip64(entry)) {
        return record.U64(entry.compressedSize).U64(entry.size).Bytes();
    }
    return record.U32(entry.compressedSize).U32(entry.size).Bytes();
}

std::string Directory(const ZipEntryTotals& entry) {
    Record extra;
    if (NeedsZip64(entry)) {
        extra.U16(kZip64ExtraTag).U16(2 * sizeof(std::uint64_t)).U64(entry.size).U64(entry.compressedSize);
    }
    Record record;
    record.U32(kDirectorySignature).U16(/*made by*/ kZip64Version).Append(EntryFields(entry, extra.Bytes().size()));
    record.U16(/*comment size*/ 0).U16(/*disk*/ 0).U16(/*internal attributes*/ 0).U32(/*external attributes*/ 0);
    return record.U32(/*offset of the local header*/ 0).Append(kEntryName).Append(extra.Bytes()).Bytes();
}

std::string Zip64End(std::uint64_t directoryOffset, std::uint64_t directorySize) {
    Record fields;
    fields.U16(/*made by*/ kZip64Version).U16(kZip64Version).U32(/*disk*/ 0).U32(/*disk of the directory*/ 0);
    fields.U64(/*entries on this disk*/ 1).U64(/*entries*/ 1).U64(directorySize).U64(directoryOffset);
    Record record;
    record.U32(kZip64EndSignature).U64(fields.Bytes().size()).Append(fields.Bytes());
    return record.U32(kZip64LocatorSignature)
        .U32(/*disk*/ 0)
        .U64(directoryOffset + directorySize)
        .U32(/*disks*/ 1)
        .Bytes();
}

std::string End(std::uint64_t directoryOffset, std::uint64_t directorySize) {
    const bool zip64 = directoryOffset >= kSeeZip64;
    Record record;
    if (zip64) {
        record.Append(Zip64End(directoryOffset, directorySize));
    }
    record.U32(kEndSignature).U16(/*disk*/ 0).U16(/*disk of the directory*/ 0);
    record.U16(/*entries on this disk*/ 1).U16(/*entries*/ 1).U32(directorySize);
    return record.U32(zip64 ? kSeeZip64 : directoryOffset).U16(/*comment size*/ 0).Bytes();
}

}  // namespace

std::string ZipTrailer(const ZipEntryTotals& entry) {
    const std::string descriptor = Descriptor(entry);
    const std::string directory = Directory(entry);
    const std::uint64_t directoryOffset = LocalHeader().size() + entry.compressedSize + descriptor.size();
    return descriptor + directory + End(directoryOffset, directory.size());
}

class ZipStream::Deflater {
public:
    explicit Deflater(RoseOutputStream& target) : target(target) {}
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&stream); }

    bool Start() {
        // Negative window bits ask for bare deflate data, without zlib's own framing.
        return deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK &&
               target.write(LocalHeader());
    }

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            // In pieces, because zlib counts in 32 bits.
            const std::string_view piece = bytes.substr(0, kBufferSize);
            bytes.remove_prefix(piece.size());
            stream.next_in = reinterpret_cast<const Bytef*>(piece.data());
            stream.avail_in = static_cast<uInt>(piece.size());
            entry.crc = static_cast<std::uint32_t>(crc32(entry.crc, stream.next_in, stream.avail_in));
            entry.size += piece.size();
            if (!Deflate(Z_NO_FLUSH)) {
                return false;
            }
        }
        return true;
    }

    bool Finish() { return Deflate(Z_FINISH) && target.write(ZipTrailer(entry)); }

private:
    static constexpr int kMemoryLevel = 8;
    static constexpr uInt kBufferSize = 64 * 1024;

    /// Runs until zlib leaves room in the buffer, which is its sign that it has no more to give.
    bool Deflate(int flush) {
        int status = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = kBufferSize;
            status = deflate(&stream, flush);
            const std::size_t produced = kBufferSize - stream.avail_out;
            entry.compressedSize += produced;
            if (status == Z_STREAM_ERROR || (produced > 0 && !target.write({buffer.data(), produced}))) {
                return false;
            }
        } while (stream.avail_out == 0);
        return flush != Z_FINISH || status == Z_STREAM_END;
    }

    RoseOutputStream& target;
    z_stream stream{};
    ZipEntryTotals entry;
    std::array<char, kBufferSize> buffer{};
};

ZipStream::ZipStream(RoseOutputStream& target) : deflater(std::make_unique<Deflater>(target)) {
    if (!deflater->Start()) {
        deflater.reset();
    }
}

ZipStream::~ZipStream() = default;

bool ZipStream::write(std::string_view bytes) {
    if (deflater && !deflater->Write(bytes)) {
        deflater.reset();
    }
    return deflater != nullptr;
}

bool ZipStream::finish() {
    const bool finished = deflater && deflater->Finish();
    deflater.reset();
    return finished;
}

}  // namespace rose
