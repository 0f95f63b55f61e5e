#include "memorycard.h"

#include "computation/carddefaults.h"

#include <string>
#include <string_view>

// Each first text is assigned as a whole new string: assigning a literal in place makes
// GCC 12 at -O3 warn of an overlapping memcpy inside std::string (-Wrestrict), which cannot
// happen here.
MemoryCard::MemoryCard()
{
    for (int i = 0; i < fieldCount; ++i)
        m_texts[std::size_t(i)] = std::string(initialText(static_cast<Field>(i)));
    m_texts[std::size_t(Field::txtGRWT)] = std::string(startGrossWeight);
}

std::string MemoryCard::text(Field field) const
{
    if (!isPictureBox(field))
        return m_texts[std::size_t(field)];
    std::string joined;
    for (const auto& line : m_lines[std::size_t(field)]) {
        if (!joined.empty())
            joined += '\n';
        joined += line;
    }
    return joined;
}

void MemoryCard::setText(Field field, std::string_view text)
{
    m_texts[std::size_t(field)] = std::string(text);
    writes.push_back(std::string(fieldName(field)) + "=" + std::string(text));
}

void MemoryCard::clearPicture(Field field)
{
    m_lines[std::size_t(field)].clear();
    writes.push_back(std::string(fieldName(field)) + " clear");
}

void MemoryCard::printLine(Field field, std::string_view line)
{
    m_lines[std::size_t(field)].emplace_back(line);
    writes.push_back(std::string(fieldName(field)) + "+" + std::string(line));
}

const std::vector<std::string>& MemoryCard::lines(Field field) const
{
    return m_lines[std::size_t(field)];
}
