#include "memorycard.h"

#include <string>

MemoryCard::MemoryCard()
{
    m_texts[std::size_t(Field::txtPA)] = " ";
    m_texts[std::size_t(Field::txtWINDDIR)] = "0";
    m_texts[std::size_t(Field::txtWINDVAL)] = "0";
    m_texts[std::size_t(Field::txtOPERWT)] = "75600";
    m_texts[std::size_t(Field::txtFUELWT)] = "000";
    m_texts[std::size_t(Field::txtCARGOWT)] = "000";
    m_texts[std::size_t(Field::txtGRWT)] = "75600";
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
