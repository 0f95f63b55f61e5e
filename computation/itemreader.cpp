#include "computation/itemreader.h"

#include "computation/resources.h"

#include <algorithm>
#include <bit>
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

// NULs kept after the text, so that a scan may read a little past its end.
constexpr std::size_t padding = 16;
// Larger than the shipped chart and page files, so that one read takes a whole file.
constexpr std::size_t firstCapacity = std::size_t(1) << 16;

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

// Digits up to 2^24 and a power of ten up to 10^10 are both exact singles, so one division,
// rounded as every IEEE division is, gives the nearest single: the item is rounded once.
// Gives false, with nothing written, for other digits.
bool exactSingle(std::uint64_t digits, int decimals, bool negative, float& cell)
{
    static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                            1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    if (digits > (std::uint64_t(1) << 24) || decimals > 10)
        return false;
    const float value = decimals == 0 ? float(digits) : float(digits) / powersOfTen[decimals];
    cell = negative ? -value : value;
    return true;
}

// The nearest single-precision value; nothing when the number rounds to infinity.
std::optional<float> singleCell(const NumberScan& scan, const char* first)
{
    float cell = 0;
    if (scan.significant <= exactDigits &&
        exactSingle(scan.digits, scan.decimals, scan.negative, cell))
        return cell;
    // from_chars rounds correctly from any number of digits. Out of range is a number that
    // rounds to infinity, when its whole part is not zero, or one below the smallest single.
    if (std::from_chars(first, scan.end, cell, std::chars_format::fixed).ec == std::errc{})
        return cell;
    if (std::any_of(scan.wholeFirst, scan.wholeLast, [](char c) { return c != '0'; }))
        return std::nullopt;
    return scan.negative ? -0.0f : 0.0f;
}

// The digits of a number with the given count of decimals, at most 19 of each, rounded to
// the nearest whole number, a half to the even neighbour.
std::uint64_t roundedMagnitude(std::uint64_t digits, int decimals)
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
    if (decimals == 0)
        return digits;
    const std::uint64_t power = powersOfTen[decimals];
    std::uint64_t whole = digits / power;
    const std::uint64_t fraction = digits % power;
    // The fraction against the half, compared as fraction and power - fraction so that nothing
    // is doubled past 64 bits.
    const std::uint64_t rest = power - fraction;
    if (fraction > rest || (fraction == rest && whole % 2 == 1))
        ++whole;
    return whole;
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

// A rounded magnitude with its sign, when it fits 16 bits.
std::optional<std::int16_t> signedWhole(std::uint64_t magnitude, bool negative)
{
    if (magnitude > (negative ? 32768u : 32767u))
        return std::nullopt;
    return static_cast<std::int16_t>(negative ? -std::int64_t(magnitude) : std::int64_t(magnitude));
}

// The nearest whole number, a half to the even neighbour; nothing when it lies outside 16 bits.
std::optional<std::int16_t> wholeCell(const NumberScan& scan)
{
    if (scan.significant <= exactDigits && scan.decimals <= exactDigits)
        return signedWhole(roundedMagnitude(scan.digits, scan.decimals), scan.negative);
    const std::optional<std::uint64_t> magnitude = roundedLongMagnitude(scan);
    if (!magnitude)
        return std::nullopt;
    return signedWhole(*magnitude, scan.negative);
}

// Eight characters from p as one word, the first in the lowest byte.
std::uint64_t eightCharacters(const char* p)
{
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, p, sizeof word);
    } else {
        for (int i = 7; i >= 0; --i)
            word = word << 8 | std::uint8_t(p[i]);
    }
    return word;
}

constexpr std::uint64_t everyByte(std::uint8_t byte)
{
    return 0x0101010101010101ull * byte;
}

// How many of the eight characters, from the first on, are digits: 0 to 8. A digit is 0 to 9
// once '0' is taken away by the exclusive or; adding 0x76 to a larger byte sets its top bit.
// Bytes above the first non-digit may be disturbed by its carry, and do not count.
int leadingDigits(std::uint64_t characters)
{
    const std::uint64_t values = characters ^ everyByte('0');
    const std::uint64_t notDigit = (values | (values + everyByte(0x76))) & everyByte(0x80);
    return notDigit == 0 ? 8 : std::countr_zero(notDigit) / 8;
}

// The value of the first count (1 to 8) of the eight characters, all digits. The digits are
// moved to the top bytes, zeros before them, and combined in pairs, fours and eights.
std::uint64_t digitsValue(std::uint64_t characters, int count)
{
    std::uint64_t v = (characters ^ everyByte('0')) << (8 * (8 - count));
    v = v * 10 + (v >> 8);
    v = ((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32)) +
         ((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))) >>
        32;
    return v;
}

// The common item of a chart file, unquoted with up to 7 digits on each side of the point and
// a cell that it fits, read together with the separator after it, the digits eight characters
// at a time. Reads up to 16 characters beyond where the item ends; the reader's buffer holds
// NULs there, which end every item. Gives where the next item starts, or nullptr, having
// changed nothing, for any other item: the careful scan then decides.
template <typename T> const char* readShortNumber(const char* p, const char* last, T& cell)
{
    static constexpr std::uint64_t powersOfTen[] = {1,     10,     100,     1000,
                                                    10000, 100000, 1000000, 10000000};
    std::uint64_t characters = eightCharacters(p);
    int wholeDigits = leadingDigits(characters);
    if (wholeDigits > 0 && wholeDigits < 8) {
        const char after = char(characters >> (8 * wholeDigits));
        if (after == ',' || after == '\n') {
            const std::uint64_t digits = digitsValue(characters, wholeDigits);
            if constexpr (std::is_same_v<T, float>) {
                cell = float(digits);
            } else {
                if (digits > 32767)
                    return nullptr;
                cell = std::int16_t(digits);
            }
            return p + wholeDigits + 1;
        }
    }
    const bool negative = *p == '-';
    if (negative) {
        characters = eightCharacters(++p);
        wholeDigits = leadingDigits(characters);
    }
    if (wholeDigits == 0 || wholeDigits == 8)
        return nullptr;
    std::uint64_t digits = digitsValue(characters, wholeDigits);
    p += wholeDigits;
    int decimals = 0;
    if (*p == '.') {
        characters = eightCharacters(p + 1);
        decimals = leadingDigits(characters);
        if (decimals == 0 || decimals == 8)
            return nullptr;
        digits = digits * powersOfTen[decimals] + digitsValue(characters, decimals);
        p += 1 + decimals;
    }
    while (isBlank(*p))
        ++p;
    if (p != last && !isSeparator(*p))
        return nullptr;
    if constexpr (std::is_same_v<T, float>) {
        if (!exactSingle(digits, decimals, negative, cell))
            return nullptr;
    } else {
        const std::optional<std::int16_t> whole =
            signedWhole(roundedMagnitude(digits, decimals), negative);
        if (!whole)
            return nullptr;
        cell = *whole;
    }
    if (p != last)
        p += *p == '\r' && p[1] == '\n' ? 2 : 1;
    return p;
}

template <typename T> std::optional<T> cellOf(const NumberScan& scan, const char* first)
{
    if constexpr (std::is_same_v<T, float>)
        return singleCell(scan, first);
    else
        return wholeCell(scan);
}

} // namespace

void ItemReader::fail(ResourceErrorKind kind) const
{
    throw ResourceError(kind, std::filesystem::path(m_path));
}

ItemReader::Buffer& ItemReader::spareBuffer()
{
    thread_local Buffer spare;
    return spare;
}

ItemReader::ItemReader(const std::filesystem::path& path) : m_path(path.native())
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

// The whole text is read into one buffer, passed on from reader to reader, that grows until a
// read comes back short of it; the read that reaches the end of a file smaller than the
// buffer is then the only one. NULs follow the text, so that a scan may read past its end and
// stop there. The file itself stays open until close(), as long as it is in use.
void ItemReader::readFile()
{
    if (m_buffer.capacity == 0)
        m_buffer = {std::make_unique_for_overwrite<char[]>(firstCapacity), firstCapacity};
    for (;;) {
        const std::size_t room = m_buffer.capacity - padding - m_size;
        const std::ptrdiff_t count = m_file.read(m_buffer.data.get() + m_size, room);
        if (count < 0)
            fail(ResourceErrorKind::FileNotFound);
        m_size += std::size_t(count);
        if (std::size_t(count) < room) {
            std::memset(m_buffer.data.get() + m_size, 0, padding);
            return;
        }
        const std::size_t capacity =
            std::max(m_buffer.capacity * 2, m_file.sizeHint() + 1 + padding);
        Buffer larger{std::make_unique_for_overwrite<char[]>(capacity), capacity};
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
        fail(ResourceErrorKind::PastEndOfFile);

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

// An unquoted item needs no end of its own here: the reader only goes past the separator.
void ItemReader::skipItem()
{
    const char* const text = m_buffer.data.get();
    const char* const last = text + m_size;
    const char* p = text + m_pos;
    while (isBlank(*p))
        ++p;
    if (p == last || *p == '"') {
        nextItem();
        return;
    }
    while (p != last && !isSeparator(*p))
        ++p;
    m_pos = std::size_t(p - text);
    skipSeparator();
}

// A short unquoted item is split, checked and converted in one quick scan of its characters;
// any other item takes readCarefully.
template <typename T> void ItemReader::readNumbers(std::span<T> cells)
{
    const char* const text = m_buffer.data.get();
    const char* const last = text + m_size;
    const char* p = text + m_pos;
    for (T& cell : cells) {
        while (isBlank(*p))
            ++p;
        if (p != last && *p != '"') {
            if (const char* const next = readShortNumber(p, last, cell)) {
                p = next;
                continue;
            }
        }
        m_pos = std::size_t(p - text);
        cell = readCarefully<T>();
        p = text + m_pos;
    }
    m_pos = std::size_t(p - text);
}

template <typename T> T ItemReader::readNumber()
{
    T cell{};
    readNumbers(std::span<T>(&cell, 1));
    return cell;
}

// Any number item, and any other item, at any length: the careful scan checks the form of the
// unquoted item and takes apart its digits in one pass; a quoted item is split first and its
// inside scanned. Kept apart from the quick road so that the quick one stays small.
template <typename T> [[gnu::noinline]] T ItemReader::readCarefully()
{
    const char* const text = m_buffer.data.get();
    if (m_pos >= m_size)
        fail(ResourceErrorKind::PastEndOfFile);
    const char* first = text + m_pos;
    NumberScan scan;
    if (*first == '"') {
        const std::string_view item = nextItem();
        first = item.data();
        scan = scanNumber(first, first + item.size());
        if (!scan.valid || scan.end != first + item.size())
            fail(ResourceErrorKind::TypeMismatch);
    } else {
        scan = scanNumber(first, text + m_size);
        const char* end = scan.end;
        while (end < text + m_size && isBlank(*end))
            ++end;
        if (!scan.valid || (end < text + m_size && !isSeparator(*end))) {
            nextItem();
            fail(ResourceErrorKind::TypeMismatch);
        }
        m_pos = std::size_t(end - text);
        skipSeparator();
    }
    const std::optional<T> cell = cellOf<T>(scan, first);
    if (!cell)
        fail(ResourceErrorKind::Overflow);
    return *cell;
}

template void ItemReader::readNumbers<float>(std::span<float>);
template void ItemReader::readNumbers<std::int16_t>(std::span<std::int16_t>);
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
