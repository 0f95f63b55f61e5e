#include "checklist/checklistpage.h"

#include "computation/itemreader.h"
#include "computation/numberforms.h"
#include "computation/resources.h"

namespace {

// Prints up to one column of items, each straight from the text read, so that a line of any
// length is never copied on its way to the column. Each read is followed by its print and then the
// end test, so the item that ends the file is shown and no read is tried after it. Returns whether
// the file has ended.
bool printColumn(ItemReader& reader, LinePrinter& column)
{
    for (int line = 0; line < checklistColumnLines; ++line) {
        column.printLine(reader.readItemView());
        if (reader.atEnd())
            return true;
    }
    return false;
}

} // namespace

std::string checklistFileName(std::int16_t pageIndex)
{
    return "check" + numberText(pageIndex) + ".txt";
}

void displayChecklistPage(std::int16_t pageIndex, LinePrinter& left, LinePrinter& right,
                          const std::filesystem::path& folder)
{
    left.clear();
    right.clear();
    ItemReader reader(resourcePath(checklistFileName(pageIndex), folder));
    if (!printColumn(reader, left))
        printColumn(reader, right);
    reader.close();
}

std::optional<std::int16_t> nextPageIndex(std::int16_t pageIndex)
{
    if (pageIndex <= checklistPageCount - 2)
        return static_cast<std::int16_t>(pageIndex + 1);
    return std::nullopt;
}

std::optional<std::int16_t> previousPageIndex(std::int16_t pageIndex)
{
    if (pageIndex > 0)
        return static_cast<std::int16_t>(pageIndex - 1);
    return std::nullopt;
}
