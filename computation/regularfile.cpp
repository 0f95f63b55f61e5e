#include "computation/regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::~RegularFile()
{
    close();
}

// O_NONBLOCK keeps the open itself from waiting for the other end of a named pipe; it changes
// nothing for a regular file.
bool RegularFile::open(const std::filesystem::path& path)
{
    close();
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return m_fd >= 0;
}

// Positioned reads tell a regular file from the rest without a system call of their own on
// the usual road: a pipe, a socket or a terminal refuses them at once (ESPIPE), and the
// devices that take them give nothing (null) or fill the buffer (zero, random, disks). So the
// type is asked of the open file only when a read comes back empty or full, which a whole
// file read into a buffer larger than it never does. The type comes from the open file
// itself, so nothing can be swapped in between the test and the read.
std::ptrdiff_t RegularFile::read(char* buffer, std::size_t capacity)
{
    ssize_t count;
    do
        count = ::pread(m_fd, buffer, capacity, m_offset);
    while (count < 0 && errno == EINTR);
    if (count < 0)
        return -1;
    if (!m_known && (count == 0 || std::size_t(count) == capacity)) {
        if (!isRegular())
            return -1;
        m_known = true;
    }
    m_offset += count;
    return count;
}

bool RegularFile::isRegular()
{
    struct stat status;
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    m_sizeHint = std::size_t(status.st_size);
    return true;
}

void RegularFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_offset = 0;
    m_known = false;
    m_sizeHint = 0;
}
