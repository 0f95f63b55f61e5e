#pragma once

#include <cstddef>
#include <filesystem>

// A file opened for reading only when it is a regular file; a symbolic link to one counts.
// Opening and reading never wait for another process: a named pipe, a device or a socket in
// the file's place is refused at once, as a missing file is. Closed when the object goes.
class RegularFile
{
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // False when the path is missing, cannot be opened or is not a regular file.
    bool open(const std::filesystem::path& path);
    // The size the file had when it was opened.
    std::size_t size() const { return m_size; }
    // One read of up to capacity bytes at the current position: the bytes read, 0 at the end,
    // -1 on an error. Short of capacity only at the end of the file.
    std::ptrdiff_t read(char* buffer, std::size_t capacity);
    void close();

private:
    int m_fd = -1;
    std::size_t m_size = 0;
};
