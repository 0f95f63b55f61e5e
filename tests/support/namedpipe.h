#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

// A named pipe in place of a file, which no process ever writes to: opening it for reading
// the usual way waits for a writer for good.
void makeNamedPipe(const std::filesystem::path& path);

// Runs work on a second thread and tells whether it ended within the limit. When it did not,
// the pipe is opened for writing and closed again, so that an open waiting there returns and
// the thread can end; the caller then fails its test instead of hanging.
bool endsWithoutWaiting(const std::filesystem::path& pipe, const std::function<void()>& work,
                        std::chrono::seconds limit = std::chrono::seconds(10));
