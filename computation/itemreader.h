#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Reads a file of the Resources folder item by item. Items are separated by a comma or a line
// end (CR LF, CR or LF); blanks around an item are not part of it; an item in double quotes
// keeps its commas and blanks. The file stays open from construction until close().
class ItemReader
{
public:
    // Throws ResourceError(FileNotFound) when the file is missing or cannot be opened.
    explicit ItemReader(const std::filesystem::path& path);

    // The next item as text. Throws ResourceError(PastEndOfFile) when no item is left.
    std::string readItem();
    // The next item as a number item (optional '-', digits, optional '.' and digits).
    // Throws ResourceError(TypeMismatch) for any other item.
    double readNumber();
    // True when no item is left after the last one read.
    bool atEnd() const;
    void close();

    const std::filesystem::path& path() const { return m_path; }

private:
    // The next item, as a view into the text read, which stays valid while the reader lives.
    std::string_view nextItem();

    std::filesystem::path m_path;
    std::ifstream m_file;
    std::string m_text;
    std::size_t m_pos = 0;
};

// Whether an item is a number item: an optional minus sign, digits, and optionally "." and
// further digits (a "+" or an exponent is not).
bool isNumberItem(std::string_view item);
