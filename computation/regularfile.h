#pragma once

#include <cstddef>
#include <filesystem>
#include <sys/types.h>

// A file read only when it is a regular file; a symbolic link to one counts. Opening and
// reading never wait for another process: a named pipe, a device or a socket in the file's
// place is refused at once, as a missing file is. Closed when the object goes.
class RegularFile
{
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // False when the path is missing or cannot be opened. Whether it is a regular file is
    // known by the first read.
    bool open(const std::filesystem::path& path);
    // The next bytes of the file, up to capacity: the count read, 0 at the end, -1 on an
    // error or when the file is not a regular file. Short of capacity only at the end.
    std::ptrdiff_t read(char* buffer, std::size_t capacity);
    // The size of the file, known once a read has filled its buffer: a hint for the next one.
    std::size_t sizeHint() const { return m_sizeHint; }
    void close();

private:
    bool isRegular();

    int m_fd = -1;
    off_t m_offset = 0;
    bool m_known = false;
    std::size_t m_sizeHint = 0;
};
