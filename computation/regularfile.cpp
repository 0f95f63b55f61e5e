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
// nothing for a regular file, the only kind kept open.
bool RegularFile::open(const std::filesystem::path& path)
{
    close();
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    struct stat status;
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close();
        return false;
    }
    m_size = std::size_t(status.st_size);
    return true;
}

std::ptrdiff_t RegularFile::read(char* buffer, std::size_t capacity)
{
    for (;;) {
        const ssize_t count = ::read(m_fd, buffer, capacity);
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

void RegularFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
}
