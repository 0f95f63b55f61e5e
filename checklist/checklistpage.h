#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The checklist viewer's pages: thirteen page files, each shown in two columns of up to 31
// lines, read afresh at every display.

// Where a column prints: it can be emptied and takes one line below the lines it holds.
class LinePrinter
{
public:
    virtual ~LinePrinter() = default;
    virtual void clear() = 0;
    virtual void printLine(std::string_view line) = 0;
};

inline constexpr int checklistPageCount = 13;
inline constexpr int checklistColumnLines = 31;

// "check", numberText of the index, ".txt": "check 0.txt" to "check 12.txt".
std::string checklistFileName(std::int16_t pageIndex);

// Empties both columns, then prints the page file's items, 31 to the left column and up to 31
// more to the right. A missing or empty page file throws ResourceError.
void displayChecklistPage(std::int16_t pageIndex, LinePrinter& left, LinePrinter& right,
                          const std::filesystem::path& folder);

// The page list index that Next Page and Previous Page step to; nothing past either end of
// the list.
std::optional<std::int16_t> nextPageIndex(std::int16_t pageIndex);
std::optional<std::int16_t> previousPageIndex(std::int16_t pageIndex);
