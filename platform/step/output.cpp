/*
 * Writes bytes to a file through C stdio and folds a failed open, write or close into one flag,
 * which never turns true again once false.
 */
#include "step/output.h"

#include <string>
#include <utility>

#ifdef _WIN32
#include <windows.h>

namespace {

/// Empty for invalid UTF-8.
std::wstring Widen(const std::string& utf8) {
    const int size = static_cast<int>(utf8.size());
    // No character takes more units in UTF-16 than in UTF-8.
    std::wstring wide(utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), size);
    // The call answers 0 for invalid input, so this shrinks the result to empty.
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

}  // namespace
#endif

std::FILE* rose_fopen(std::string_view utf8Path, const char* mode) {
    if (utf8Path.find('\0') != std::string_view::npos) {
        return nullptr;
    }
    // A view need not end in a NUL, which the open calls rely on.
    const std::string path(utf8Path);
#ifdef _WIN32
    return _wfopen(Widen(path).c_str(), Widen(mode).c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

RoseOutputFile::RoseOutputFile(std::string_view utf8Path, const char* mode)
    : file(rose_fopen(utf8Path, mode)), sound(file != nullptr) {}

RoseOutputFile::~RoseOutputFile() {
    close();
}

bool RoseOutputFile::write(std::string_view bytes) {
    if (!is_open()) {
        return false;
    }
    // After one short write, nothing more reaches `fwrite`.
    sound = sound && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    return sound;
}

bool RoseOutputFile::close() {
    // Clearing `file` first keeps the destructor from closing it again after an explicit call.
    if (is_open() && std::fclose(std::exchange(file, nullptr)) != 0) {
        sound = false;
    }
    return sound;
}
