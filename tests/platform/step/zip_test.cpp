/*
 * Checks the zip writer from both ends: an archive in memory is read back from its last record to
 * its only entry, and a trailer is built for sizes that no test could stream. MemoryStream takes
 * the bytes and can refuse one chosen write. Field decodes the numbers of the records and Inflate
 * unpacks the data, so the checks depend on zlib and fixed record offsets instead of on the
 * writer's own code.
 */
#include "step/zip.h"

#include <gtest/gtest.h>
#define ZLIB_CONST
#include <zlib.h>

#include <random>

namespace {

/// The local header with the entry's name.
constexpr std::size_t kHeaderSize = 30 + 13;

struct MemoryStream : RoseOutputStream {
    bool write(std::string_view more) override {
        // A refused write is counted too, and only that one fails. The writes after it succeed, so
        // finish() reports the failure only if the zip stream remembers it.
        if (writes++ == failingWrite) return false;
        bytes += more;
        return true;
    }
    std::string bytes;
    int writes = 0;
    int failingWrite = -1;
};

// Reads a little-endian number from its highest byte down: the bytes 34 12 in hex give 0x12, then
// 0x1234. A field past the end makes at() throw.
std::uint64_t Field(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint64_t value = 0;
    while (width-- > 0) value = value << 8U | static_cast<unsigned char>(bytes.at(offset + width));
    return value;
}

/// Does not compress, so that it overflows the stream's buffer several times.
std::string Noise() {
    std::mt19937 random;
    std::string noise(300'000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    return noise;
}

std::string Inflate(std::string_view deflated, std::size_t size) {
    // The spare byte leaves room for output beyond the declared size, which then shows as a longer
    // text.
    std::string text(size + 1, '\0');
    z_stream stream{};
    // Negative window bits select raw deflate, which is how a zip entry holds its data, without
    // zlib's header and checksum.
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = reinterpret_cast<const Bytef*>(deflated.data());
    stream.avail_in = static_cast<uInt>(deflated.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0U);
    text.resize(stream.total_out);
    inflateEnd(&stream);
    return text;
}

TEST(ZipStream, ReadsBackThroughItsDirectory) {
    for (const std::string& text : {std::string(), std::string(500'000, 'x'), Noise()}) {
        MemoryStream target;
        rose::ZipStream zip(target);
        EXPECT_TRUE(zip.write(text.substr(0, text.size() / 3)));
        EXPECT_TRUE(zip.write(text.substr(text.size() / 3)));
        ASSERT_TRUE(zip.finish());

        const std::string_view archive = target.bytes;
        const std::string_view end = archive.substr(archive.size() - 22);
        ASSERT_TRUE(end.starts_with("PK\5\6"));
        const std::string_view entry = archive.substr(Field(end, 16, 4), Field(end, 12, 4));
        ASSERT_TRUE(entry.starts_with("PK\1\2"));
        EXPECT_EQ(entry.substr(46), "ISO-10303.p21");
        EXPECT_EQ(Field(entry, 16, 4), crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
        EXPECT_TRUE(Inflate(archive.substr(kHeaderSize, Field(entry, 20, 4)), Field(entry, 24, 4)) == text);
        // The descriptor's CRC and two sizes follow its four-byte signature and must equal the
        // directory's twelve bytes.
        EXPECT_EQ(archive.substr(kHeaderSize + Field(entry, 20, 4) + 4, 12), entry.substr(16, 12)) << "descriptor";
    }
}

TEST(ZipStream, ReportsEachFailedWriteOfItsTarget) {
    const auto finishes = [text = Noise()](MemoryStream& target) {
        rose::ZipStream zip(target);
        zip.write(text);
        return zip.finish();
    };
    MemoryStream sound;
    ASSERT_TRUE(finishes(sound));
    // The sound run tells how many writes there are, so each of them fails once.
    for (int write = 0; write < sound.writes; ++write) {
        MemoryStream faulty;
        faulty.failingWrite = write;
        EXPECT_FALSE(finishes(faulty)) << write;
    }
}

TEST(ZipTrailer, HoldsSizesAndOffsetsPastFourGiB) {
    constexpr std::uint64_t kSize = 9'000'000'000;
    constexpr std::uint64_t kSeeZip64 = 0xffffffff;
    // With 1'000'000'000 the directory's offset still fits 32 bits; with 5'000'000'000 it has to
    // come from the Zip64 records.
    for (const std::uint64_t compressed : {1'000'000'000ULL, 5'000'000'000ULL}) {
        const std::string trailer = rose::ZipTrailer({.crc = 7, .compressedSize = compressed, .size = kSize});
        EXPECT_EQ(Field(trailer, 8, 8), compressed);
        EXPECT_EQ(Field(trailer, 16, 8), kSize);

        // Offsets count from the archive's start, but the trailer begins after the data, so start
        // is subtracted to index it.
        const std::uint64_t start = kHeaderSize + compressed;
        std::uint64_t directory = Field(trailer, trailer.size() - 6, 4);
        if (directory == kSeeZip64) {
            const std::size_t locator = trailer.size() - 22 - 20;
            ASSERT_EQ(trailer.substr(locator, 4), "PK\6\7");
            const std::string end = trailer.substr(Field(trailer, locator + 8, 8) - start);
            ASSERT_TRUE(end.starts_with("PK\6\6"));
            directory = Field(end, 48, 8);
        }
        const std::string entry = trailer.substr(directory - start);
        ASSERT_TRUE(entry.starts_with("PK\1\2"));
        EXPECT_EQ(Field(entry, 20, 4), kSeeZip64);
        EXPECT_EQ(Field(entry, 24, 4), kSeeZip64);
        const std::string extra = entry.substr(46 + 13, Field(entry, 30, 2));
        EXPECT_EQ(Field(extra, 4, 8), kSize);
        EXPECT_EQ(Field(extra, 12, 8), compressed);
    }
}

}  // namespace
