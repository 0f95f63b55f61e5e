#pragma once

#include <QByteArray>

#include <filesystem>
#include <optional>

// The whole contents of a regular file, or nothing when the path is missing, cannot be read or
// is not a regular file (a folder, a named pipe, a device, a socket). Opening never waits for
// another process: a named pipe or a device is refused at once, never read. A symbolic link
// to a regular file is read as that file.
std::optional<QByteArray> regularFileContents(const std::filesystem::path& path);
