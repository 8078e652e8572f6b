#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "step/output.h"

namespace rose {

/// Writes what it is given as a ZIP archive with the one deflated entry "ISO-10303.p21". It needs a
/// fixed amount of memory and never seeks: the checksum and the sizes follow the data.
class ZipStream final : public RoseOutputStream {
public:
    explicit ZipStream(RoseOutputStream& target);
    ~ZipStream() override;

    /// False once the compression or the target has failed, and after `finish`.
    bool write(std::string_view bytes) override;

    /// Completes the archive; call it once. False when anything failed, here or earlier.
    bool finish();

private:
    class Deflater;
    std::unique_ptr<Deflater> deflater;  // Null after a failure and after `finish`.
};

/// What is known of the entry only when all of it has been written.
struct ZipEntryTotals {
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t size = 0;
};

/// All that follows the entry's data: its descriptor, the directory and the end records. They take
/// the ZIP64 form only where 32 bits do not suffice, so that any reader opens an ordinary file.
std::string ZipTrailer(const ZipEntryTotals& entry);

}  // namespace rose
