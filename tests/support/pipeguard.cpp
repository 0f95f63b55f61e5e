#include "pipeguard.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

PipeGuard::PipeGuard(std::filesystem::path path, std::chrono::milliseconds bound)
    : m_path(std::move(path))
{
    if (::mkfifo(m_path.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo failed: " + m_path.string());
    m_watchdog = std::thread([this, bound] { watch(bound); });
}

PipeGuard::~PipeGuard()
{
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_all();
    m_watchdog.join();
}

bool PipeGuard::released() const
{
    const std::lock_guard lock(m_mutex);
    return m_released;
}

// A writing end opened without waiting succeeds only while a reader has the pipe open or is
// waiting in its open; the guard tries until then, or until the test is done with the pipe.
void PipeGuard::watch(std::chrono::milliseconds bound)
{
    std::unique_lock lock(m_mutex);
    if (m_finished.wait_for(lock, bound, [this] { return m_done; }))
        return;
    while (!m_done) {
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            m_released = true;
        }
        m_finished.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_done; });
    }
}
