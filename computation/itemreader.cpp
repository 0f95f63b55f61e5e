#include "computation/itemreader.h"

#include "computation/resources.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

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

// The chart files are a few kilobytes each; a larger buffer, left by a large page file, goes
// back to the system rather than waiting for the next reader.
constexpr std::size_t keptCapacity = std::size_t(1) << 20;

// Any 19 decimal digits fit in 64 bits.
constexpr int exactDigits = 19;

// A number item taken apart in one pass over its characters: its form and its digits.
struct NumberScan
{
    const char* end = nullptr; // just past the number; where the scan stopped when not valid
    bool valid = false;
    bool negative = false;
    const char* wholeFirst = nullptr; // the digits before the point
    const char* wholeLast = nullptr;
    std::uint64_t digits = 0; // every digit as one whole number, while significant <= 19
    int significant = 0;      // the digits from the first non-zero one on
    int decimals = 0;         // the digits after the point
};

void addDigit(NumberScan& scan, char c)
{
    if (scan.significant < exactDigits) {
        scan.digits = scan.digits * 10 + std::uint64_t(c - '0');
        scan.significant += scan.digits != 0 ? 1 : 0;
    } else {
        ++scan.significant;
    }
}

// Reads the number item at the start of [p, last): an optional '-', digits, and optionally '.'
// and further digits. The scan stops at the first character that does not belong to it.
NumberScan scanNumber(const char* p, const char* last)
{
    NumberScan scan;
    if (p < last && *p == '-') {
        scan.negative = true;
        ++p;
    }
    scan.wholeFirst = p;
    for (; p < last && isDigit(*p); ++p)
        addDigit(scan, *p);
    scan.wholeLast = p;
    scan.end = p;
    if (p == scan.wholeFirst)
        return scan;
    if (p < last && *p == '.') {
        const char* const fractionFirst = ++p;
        for (; p < last && isDigit(*p); ++p) {
            addDigit(scan, *p);
            ++scan.decimals;
        }
        scan.end = p;
        if (p == fractionFirst)
            return scan;
    }
    scan.valid = true;
    return scan;
}

// The nearest single-precision value; nothing when the number rounds to infinity.
std::optional<float> singleCell(const NumberScan& scan, const char* first)
{
    static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                            1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    if (scan.significant <= exactDigits && scan.digits <= (std::uint64_t(1) << 24) &&
        scan.decimals <= 10) {
        // The digits and the power of ten are both exact singles, so one division, rounded as
        // every IEEE division is, gives the nearest single: the item is rounded once.
        const float value = float(scan.digits) / powersOfTen[scan.decimals];
        return scan.negative ? -value : value;
    }
    // from_chars rounds correctly from any number of digits. Out of range is a number that
    // rounds to infinity, when its whole part is not zero, or one below the smallest single.
    float value = 0;
    if (std::from_chars(first, scan.end, value, std::chars_format::fixed).ec == std::errc{})
        return value;
    if (std::any_of(scan.wholeFirst, scan.wholeLast, [](char c) { return c != '0'; }))
        return std::nullopt;
    return scan.negative ? -0.0f : 0.0f;
}

// The whole part of a long number item rounded by its fraction's digits, a half to the even
// neighbour; nothing when the whole part alone is far beyond 16 bits.
std::optional<std::uint64_t> roundedLongMagnitude(const NumberScan& scan)
{
    const char* const whole =
        std::find_if(scan.wholeFirst, scan.wholeLast, [](char c) { return c != '0'; });
    if (scan.wholeLast - whole > 5)
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char* p = whole; p < scan.wholeLast; ++p)
        magnitude = magnitude * 10 + std::uint64_t(*p - '0');
    if (scan.decimals == 0)
        return magnitude;
    const char* const fraction = scan.wholeLast + 1;
    const bool beyondHalf = std::any_of(fraction + 1, scan.end, [](char c) { return c != '0'; });
    if (*fraction > '5' || (*fraction == '5' && (beyondHalf || magnitude % 2 == 1)))
        ++magnitude;
    return magnitude;
}

// The nearest whole number, a half to the even neighbour; nothing when it lies outside 16 bits.
std::optional<std::int16_t> wholeCell(const NumberScan& scan)
{
    static constexpr std::uint64_t powersOfTen[] = {1ull,
                                                    10ull,
                                                    100ull,
                                                    1000ull,
                                                    10000ull,
                                                    100000ull,
                                                    1000000ull,
                                                    10000000ull,
                                                    100000000ull,
                                                    1000000000ull,
                                                    10000000000ull,
                                                    100000000000ull,
                                                    1000000000000ull,
                                                    10000000000000ull,
                                                    100000000000000ull,
                                                    1000000000000000ull,
                                                    10000000000000000ull,
                                                    100000000000000000ull,
                                                    1000000000000000000ull,
                                                    10000000000000000000ull};
    std::optional<std::uint64_t> magnitude;
    if (scan.significant <= exactDigits && scan.decimals <= exactDigits) {
        const std::uint64_t power = powersOfTen[scan.decimals];
        std::uint64_t whole = scan.digits / power;
        const std::uint64_t fraction = scan.digits % power;
        // The fraction against the half, compared as fraction and power - fraction so that
        // nothing is doubled past 64 bits.
        const std::uint64_t rest = power - fraction;
        if (fraction > rest || (fraction == rest && whole % 2 == 1))
            ++whole;
        magnitude = whole;
    } else {
        magnitude = roundedLongMagnitude(scan);
    }
    const std::uint64_t limit = scan.negative ? 32768 : 32767;
    if (!magnitude || *magnitude > limit)
        return std::nullopt;
    return static_cast<std::int16_t>(scan.negative ? -std::int64_t(*magnitude)
                                                   : std::int64_t(*magnitude));
}

template <typename T> std::optional<T> cellOf(const NumberScan& scan, const char* first)
{
    if constexpr (std::is_same_v<T, float>)
        return singleCell(scan, first);
    else
        return wholeCell(scan);
}

} // namespace

ItemReader::Buffer& ItemReader::spareBuffer()
{
    thread_local Buffer spare;
    return spare;
}

ItemReader::ItemReader(const std::filesystem::path& path) : m_path(path)
{
    if (!m_file.open(path))
        throw ResourceError(ResourceErrorKind::FileNotFound, path);
    m_buffer = std::exchange(spareBuffer(), Buffer{});
    readFile();
}

ItemReader::~ItemReader()
{
    Buffer& spare = spareBuffer();
    if (m_buffer.capacity <= keptCapacity && m_buffer.capacity > spare.capacity)
        spare = std::move(m_buffer);
}

// The whole text is read at once into a buffer one byte longer than the file, so the read that
// reaches the end comes back short and no empty read follows it. The file itself stays open
// until close(), as long as it is in use. A file that grew meanwhile is read to its new end.
void ItemReader::readFile()
{
    const std::size_t needed = m_file.size() + 1;
    if (m_buffer.capacity < needed)
        m_buffer = {std::make_unique_for_overwrite<char[]>(needed), needed};
    for (;;) {
        const std::ptrdiff_t count =
            m_file.read(m_buffer.data.get() + m_size, m_buffer.capacity - m_size);
        if (count < 0)
            throw ResourceError(ResourceErrorKind::FileNotFound, m_path);
        m_size += std::size_t(count);
        if (m_size < m_buffer.capacity)
            return;
        Buffer larger{std::make_unique_for_overwrite<char[]>(m_buffer.capacity * 2),
                      m_buffer.capacity * 2};
        std::memcpy(larger.data.get(), m_buffer.data.get(), m_size);
        m_buffer = std::move(larger);
    }
}

// The separator that ends an item goes with it; CR LF is one line end.
void ItemReader::skipSeparator()
{
    const char* const text = m_buffer.data.get();
    if (m_pos < m_size) {
        const char separator = text[m_pos++];
        if (separator == '\r' && m_pos < m_size && text[m_pos] == '\n')
            ++m_pos;
    }
}

// An item in double quotes ends at the next double quote; whatever follows it up to the next
// comma or line end is dropped. A quote that is never closed takes the rest of the file.
// Any other item runs to the next comma or line end. Two separators in a row, or a blank
// line, give an empty item.
std::string_view ItemReader::nextItem()
{
    const std::string_view text(m_buffer.data.get(), m_size);
    while (m_pos < text.size() && isBlank(text[m_pos]))
        ++m_pos;
    if (m_pos >= text.size())
        throw ResourceError(ResourceErrorKind::PastEndOfFile, m_path);

    std::string_view item;
    if (text[m_pos] == '"') {
        const std::size_t closing = text.find('"', m_pos + 1);
        if (closing == std::string_view::npos) {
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
    skipSeparator();
    return item;
}

std::string ItemReader::readItem()
{
    return std::string(nextItem());
}

// An unquoted item is split, checked and converted in the one scan of its characters; a
// quoted one is split first and its inside scanned.
template <typename T> T ItemReader::readNumber()
{
    const char* const text = m_buffer.data.get();
    while (m_pos < m_size && isBlank(text[m_pos]))
        ++m_pos;
    if (m_pos >= m_size)
        throw ResourceError(ResourceErrorKind::PastEndOfFile, m_path);

    const char* first = text + m_pos;
    NumberScan scan;
    if (*first == '"') {
        const std::string_view item = nextItem();
        first = item.data();
        scan = scanNumber(first, first + item.size());
        if (!scan.valid || scan.end != first + item.size())
            throw ResourceError(ResourceErrorKind::TypeMismatch, m_path);
    } else {
        scan = scanNumber(first, text + m_size);
        const char* end = scan.end;
        while (end < text + m_size && isBlank(*end))
            ++end;
        if (!scan.valid || (end < text + m_size && !isSeparator(*end))) {
            nextItem();
            throw ResourceError(ResourceErrorKind::TypeMismatch, m_path);
        }
        m_pos = std::size_t(end - text);
        skipSeparator();
    }
    const std::optional<T> cell = cellOf<T>(scan, first);
    if (!cell)
        throw ResourceError(ResourceErrorKind::Overflow, m_path);
    return *cell;
}

template float ItemReader::readNumber<float>();
template std::int16_t ItemReader::readNumber<std::int16_t>();

// Blanks left at the very end hold no item, so a read there would fail: that is the end too.
bool ItemReader::atEnd() const
{
    const char* const text = m_buffer.data.get();
    std::size_t pos = m_pos;
    while (pos < m_size && isBlank(text[pos]))
        ++pos;
    return pos >= m_size;
}

void ItemReader::close()
{
    m_file.close();
}

bool isNumberItem(std::string_view item)
{
    const NumberScan scan = scanNumber(item.data(), item.data() + item.size());
    return scan.valid && scan.end == item.data() + item.size();
}
