#pragma once

#include "computation/regularfile.h"
#include "computation/resources.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// Reads a file of the Resources folder item by item. Items are separated by a comma or a line
// end (CR LF, CR or LF); blanks around an item are not part of it; an item in double quotes
// keeps its commas and blanks. The file stays open from construction until close().
class ItemReader
{
public:
    // Throws ResourceError(FileNotFound) when the file is missing, cannot be opened or read, or
    // is not a regular file (a named pipe, a device, a folder). Never waits for another process.
    explicit ItemReader(const std::filesystem::path& path);
    ~ItemReader();
    ItemReader(const ItemReader&) = delete;
    ItemReader& operator=(const ItemReader&) = delete;

    // The next item as text. Throws ResourceError(PastEndOfFile) when no item is left.
    std::string readItem();
    // The next item as readItem reads it, as a view into the text read: valid while the reader
    // lives, and no copy however long the item is.
    std::string_view readItemView() { return nextItem(); }
    // Reads the next item as readItem does, and drops it.
    void skipItem();
    // The next item, a number item (optional '-', digits, optional '.' and digits), converted
    // straight from its digits to a cell: T = float takes the nearest single-precision value,
    // T = std::int16_t the nearest whole number with a half to the even neighbour. Throws
    // ResourceError(TypeMismatch) for any other item and ResourceError(Overflow) for a number
    // that rounds beyond the cell's range (to infinity, or outside -32768..32767). The item is
    // consumed either way.
    template <typename T> T readNumber();
    // The next cells.size() items, read as readNumber<T> reads each, into cells. A failure
    // leaves the cells before the failing item filled.
    template <typename T> void readNumbers(std::span<T> cells);
    // True when no item is left after the last one read.
    bool atEnd() const;
    void close();

    std::filesystem::path path() const { return m_path; }

private:
    // The text read. One buffer passes from each reader to the next, so reading a file does not
    // allocate again.
    struct Buffer
    {
        std::unique_ptr<char[]> data;
        std::size_t capacity = 0;
    };
    static Buffer& spareBuffer();

    void readFile();
    // The next item, as a view into the text read, which stays valid while the reader lives.
    std::string_view nextItem();
    void skipSeparator();
    [[noreturn]] void fail(ResourceErrorKind kind) const;
    template <typename T> T readCarefully();

    // Kept as its text alone: a path's parts are needed only for the error that names it.
    std::filesystem::path::string_type m_path;
    RegularFile m_file;
    Buffer m_buffer;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
};

// Whether an item is a number item: an optional minus sign, digits, and optionally "." and
// further digits (a "+" or an exponent is not).
bool isNumberItem(std::string_view item);
