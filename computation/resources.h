#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// The files of the Resources folder beside the program, and the one error of the program:
// a file of that folder that cannot be read.

// The folder that holds the running program file (never the working directory).
std::filesystem::path programFolder();

// <program folder>/Resources/<file name>; the name is used exactly as written.
std::filesystem::path resourcePath(std::string_view fileName,
                                   const std::filesystem::path& folder = programFolder());

enum class ResourceErrorKind
{
    FileNotFound,  // missing, or cannot be opened
    PastEndOfFile, // the file ended before every item asked for was read
    TypeMismatch,  // an item that is not a number item where a number is read
    Overflow,      // a number that does not fit its cell or its result
};

class ResourceError : public std::runtime_error
{
public:
    ResourceError(ResourceErrorKind kind, std::filesystem::path path);

    ResourceErrorKind kind() const { return m_kind; }
    const std::filesystem::path& path() const { return m_path; }

private:
    ResourceErrorKind m_kind;
    std::filesystem::path m_path;
};

// The text of the error box: the error and the file it happened in.
std::string resourceErrorText(const ResourceError& error);
