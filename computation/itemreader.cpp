#include "computation/itemreader.h"

#include "computation/numberforms.h"
#include "computation/resources.h"

#include <iterator>
#include <system_error>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSeparator(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// The whole text is read at once; the stream itself stays open until close(), as long as
// the file is in use.
ItemReader::ItemReader(const std::filesystem::path& path) : m_path(path)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        throw ResourceError(ResourceErrorKind::FileNotFound, path);
    m_file.open(path, std::ios::binary);
    if (!m_file)
        throw ResourceError(ResourceErrorKind::FileNotFound, path);
    m_text.assign(std::istreambuf_iterator<char>(m_file), std::istreambuf_iterator<char>());
    if (m_file.bad())
        throw ResourceError(ResourceErrorKind::FileNotFound, path);
}

// An item in double quotes ends at the next double quote; whatever follows it up to the next
// comma or line end is dropped. A quote that is never closed takes the rest of the file.
// Any other item runs to the next comma or line end. Two separators in a row, or a blank
// line, give an empty item.
std::string ItemReader::readItem()
{
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
    if (m_pos >= m_text.size())
        throw ResourceError(ResourceErrorKind::PastEndOfFile, m_path);

    std::string item;
    if (m_text[m_pos] == '"') {
        const std::size_t closing = m_text.find('"', m_pos + 1);
        if (closing == std::string::npos) {
            item = m_text.substr(m_pos + 1);
            m_pos = m_text.size();
            return item;
        }
        item = m_text.substr(m_pos + 1, closing - m_pos - 1);
        m_pos = closing + 1;
        while (m_pos < m_text.size() && !isSeparator(m_text[m_pos]))
            ++m_pos;
    } else {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !isSeparator(m_text[m_pos]))
            ++m_pos;
        std::size_t end = m_pos;
        while (end > start && isBlank(m_text[end - 1]))
            --end;
        item = m_text.substr(start, end - start);
    }

    // The separator goes with the item; CR LF is one line end.
    if (m_pos < m_text.size()) {
        const char separator = m_text[m_pos++];
        if (separator == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
            ++m_pos;
    }
    return item;
}

double ItemReader::readNumber()
{
    const std::string item = readItem();
    if (!isNumberItem(item))
        throw ResourceError(ResourceErrorKind::TypeMismatch, m_path);
    return numericValue(item);
}

// Blanks left at the very end hold no item, so a read there would fail: that is the end too.
bool ItemReader::atEnd() const
{
    std::size_t pos = m_pos;
    while (pos < m_text.size() && isBlank(m_text[pos]))
        ++pos;
    return pos >= m_text.size();
}

void ItemReader::close()
{
    m_file.close();
}

bool isNumberItem(const std::string& item)
{
    std::size_t i = item.empty() || item[0] != '-' ? 0 : 1;
    const std::size_t wholeStart = i;
    while (i < item.size() && isDigit(item[i]))
        ++i;
    if (i == wholeStart)
        return false;
    if (i == item.size())
        return true;
    if (item[i] != '.')
        return false;
    const std::size_t fractionStart = ++i;
    while (i < item.size() && isDigit(item[i]))
        ++i;
    return i > fractionStart && i == item.size();
}
