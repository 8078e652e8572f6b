#pragma once

#include <cstdio>
#include <string_view>

/// Where the bytes of a file go.
class RoseOutputStream {
public:
    RoseOutputStream() = default;
    RoseOutputStream(const RoseOutputStream&) = delete;
    RoseOutputStream& operator=(const RoseOutputStream&) = delete;
    virtual ~RoseOutputStream() = default;

    /// False when the bytes, or some of them, were not taken.
    virtual bool write(std::string_view bytes) = 0;
};

/// `fopen` for a UTF-8 path on every system. Null on failure, and for a path with a NUL in it,
/// which would name another file.
std::FILE* rose_fopen(std::string_view utf8Path, const char* mode);

/// A stream on a file that it opens and owns.
class RoseOutputFile final : public RoseOutputStream {
public:
    RoseOutputFile(std::string_view utf8Path, const char* mode);
    ~RoseOutputFile() override;

    bool is_open() const { return file != nullptr; }

    bool write(std::string_view bytes) override;

    /// False when the opening, any write, the flush or the close failed. Writes are buffered, so only
    /// this answer tells that the file is whole. A further call gives the same answer.
    bool close();

private:
    std::FILE* file;
    bool sound;
};
