#include "computation/itemreader.h"

#include "computation/numberforms.h"
#include "computation/resources.h"

#include <cstdint>
#include <ios>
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

// A number item of at most 15 digits: its digits as a whole number and the power of ten
// below them are both exact in a double, so one division, rounded as every IEEE division is,
// gives the nearest double, as numericValue would. Longer items are left to the caller.
bool readShortNumber(std::string_view item, double& value)
{
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = item[0] == '-';
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool fraction = false;
    for (std::size_t i = negative ? 1 : 0; i < item.size(); ++i) {
        if (item[i] == '.') {
            fraction = true;
            continue;
        }
        if (++count > 15)
            return false;
        digits = digits * 10 + std::uint64_t(item[i] - '0');
        decimals += fraction ? 1 : 0;
    }
    value = double(digits) / powersOfTen[decimals];
    if (negative && digits != 0)
        value = -value;
    return true;
}

} // namespace

// The whole text is read at once; the stream itself stays open until close(), as long as
// the file is in use.
ItemReader::ItemReader(const std::filesystem::path& path) : m_path(path)
{
    m_file.open(path, std::ios::binary);
    if (!m_file)
        throw ResourceError(ResourceErrorKind::FileNotFound, path);
    // A folder opens as a file does, and then fails to read, as a damaged file would.
    try {
        char buffer[4096];
        for (std::streamsize n; (n = m_file.rdbuf()->sgetn(buffer, sizeof buffer)) > 0;)
            m_text.append(buffer, std::size_t(n));
    } catch (const std::ios_base::failure&) {
        throw ResourceError(ResourceErrorKind::FileNotFound, path);
    }
    std::error_code ignored;
    if (m_file.bad() || (m_text.empty() && std::filesystem::is_directory(path, ignored)))
        throw ResourceError(ResourceErrorKind::FileNotFound, path);
}

// An item in double quotes ends at the next double quote; whatever follows it up to the next
// comma or line end is dropped. A quote that is never closed takes the rest of the file.
// Any other item runs to the next comma or line end. Two separators in a row, or a blank
// line, give an empty item.
std::string_view ItemReader::nextItem()
{
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
    if (m_pos >= m_text.size())
        throw ResourceError(ResourceErrorKind::PastEndOfFile, m_path);

    const std::string_view text = m_text;
    std::string_view item;
    if (text[m_pos] == '"') {
        const std::size_t closing = text.find('"', m_pos + 1);
        if (closing == std::string::npos) {
            item = text.substr(m_pos + 1);
            m_pos = text.size();
            return item;
        }
        item = text.substr(m_pos + 1, closing - m_pos - 1);
        m_pos = closing + 1;
        while (m_pos < text.size() && !isSeparator(text[m_pos]))
            ++m_pos;
    } else {
        const std::size_t start = m_pos;
        while (m_pos < text.size() && !isSeparator(text[m_pos]))
            ++m_pos;
        std::size_t end = m_pos;
        while (end > start && isBlank(text[end - 1]))
            --end;
        item = text.substr(start, end - start);
    }

    // The separator goes with the item; CR LF is one line end.
    if (m_pos < text.size()) {
        const char separator = text[m_pos++];
        if (separator == '\r' && m_pos < text.size() && text[m_pos] == '\n')
            ++m_pos;
    }
    return item;
}

std::string ItemReader::readItem()
{
    return std::string(nextItem());
}

double ItemReader::readNumber()
{
    const std::string_view item = nextItem();
    if (!isNumberItem(item))
        throw ResourceError(ResourceErrorKind::TypeMismatch, m_path);
    // Chart cells are short numbers, read at once; longer items take the general reading.
    double value = 0;
    if (readShortNumber(item, value))
        return value;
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

bool isNumberItem(std::string_view item)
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
