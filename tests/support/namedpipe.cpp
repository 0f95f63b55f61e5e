/*
 * Makes named pipes, and runs work on a second thread under a time limit, freeing it when it is
 * stuck opening one.
 */
#include "namedpipe.h"

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

void makeNamedPipe(const std::filesystem::path& path)
{
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo " + path.string());
}

bool endsWithoutWaiting(const std::filesystem::path& pipe, const std::function<void()>& work,
                        std::chrono::seconds limit)
{
    // A deferred task would never become ready, so the async policy is required.
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(limit) == std::future_status::ready) {
        // Rethrows here what work threw.
        done.get();
        return true;
    }
    // A reader waiting in open counts as the pipe's reader, so this open does not wait.
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        // With no reader yet this fails at once, and the loop tries again.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    done.get();
    return false;
}
