#include "memorycard.h"

#include <string>
#include <string_view>
#include <utility>

// Each first text is assigned as a whole new string: assigning a literal in place makes
// GCC 12 at -O3 warn of an overlapping memcpy inside std::string (-Wrestrict), which cannot
// happen here.
MemoryCard::MemoryCard()
{
    const std::pair<Field, std::string_view> initialTexts[] = {
        {Field::txtPA, " "},         {Field::txtWINDDIR, "0"},  {Field::txtWINDVAL, "0"},
        {Field::txtOPERWT, "75600"}, {Field::txtFUELWT, "000"}, {Field::txtCARGOWT, "000"},
        {Field::txtGRWT, "75600"},
    };
    for (const auto& [field, text] : initialTexts)
        m_texts[std::size_t(field)] = std::string(text);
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
