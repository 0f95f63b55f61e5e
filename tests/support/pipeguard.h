#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

// A named pipe made where a test expects a file, with a time bound that keeps the test from
// hanging on it. Code that waits in opening or reading the pipe is released when the bound
// has passed: the guard opens the writing end and closes it at once, so the open returns and
// the read finds the end of the file. released() then tells the test that it had to.
class PipeGuard
{
public:
    explicit PipeGuard(std::filesystem::path path,
                       std::chrono::milliseconds bound = std::chrono::seconds(10));
    ~PipeGuard();
    PipeGuard(const PipeGuard&) = delete;
    PipeGuard& operator=(const PipeGuard&) = delete;

    // Whether anything was still waiting on the pipe when the bound had passed.
    bool released() const;

private:
    void watch(std::chrono::milliseconds bound);

    std::filesystem::path m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    bool m_released = false;
    std::thread m_watchdog;
};
