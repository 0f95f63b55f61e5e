/*
 * Builds paths under the Resources folder and words each read error as its kind, a colon and the
 * path. The exception's what() and resourceErrorText share one formatter, so their texts agree.
 */
#include "computation/resources.h"

#include <system_error>

namespace {

std::string_view kindText(ResourceErrorKind kind)
{
    switch (kind) {
    case ResourceErrorKind::FileNotFound:
        return "File not found";
    case ResourceErrorKind::PastEndOfFile:
        return "Input past end of file";
    case ResourceErrorKind::TypeMismatch:
        return "Type mismatch";
    case ResourceErrorKind::Overflow:
        return "Overflow";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "Error";
}

std::string errorText(ResourceErrorKind kind, const std::filesystem::path& path)
{
    return std::string(kindText(kind)) + ": " + path.string();
}

} // namespace

// The link to the running program file; the working directory serves only where that link
// cannot be read.
std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && program.has_parent_path())
        return program.parent_path();
    // The error_code overload does not throw on a failed lookup: the result is then an empty path.
    return std::filesystem::current_path(error);
}

std::filesystem::path resourcePath(std::string_view fileName, const std::filesystem::path& folder)
{
    return folder / "Resources" / std::filesystem::path(std::string(fileName));
}

// The base class is initialised first, so errorText reads path before std::move hands it to
// m_path.
ResourceError::ResourceError(ResourceErrorKind kind, std::filesystem::path path)
    : std::runtime_error(errorText(kind, path)), m_kind(kind), m_path(std::move(path))
{
}

std::string resourceErrorText(const ResourceError& error)
{
    return errorText(error.kind(), error.path());
}
