/*
 * Orders route names so that runs of digits compare by numeric value and other bytes compare as
 * unsigned. NaturalCompare walks both names together, and NaturallyBefore breaks its ties with
 * plain byte order.
 */
#include "naturalorder.h"

namespace gtfs {
namespace {

bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// <0, 0 or >0 as a is before, level with or after b.
int NaturalCompare(std::string_view a, std::string_view b) noexcept
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && IsDigit(a[endA])) {
                ++endA;
            }
            while (endB < b.size() && IsDigit(b[endB])) {
                ++endB;
            }
            // Leading zeros do not change a number's value.
            while (i + 1 < endA && a[i] == '0') {
                ++i;
            }
            while (j + 1 < endB && b[j] == '0') {
                ++j;
            }
            if (endA - i != endB - j) {
                return endA - i < endB - j ? -1 : 1;
            }
            const int digits = a.substr(i, endA - i).compare(b.substr(j, endB - j));
            if (digits != 0) {
                return digits;
            }
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // When one name is a prefix of the other, the shorter comes first.
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return 0;
}

} // namespace

bool NaturallyBefore(std::string_view a, std::string_view b) noexcept
{
    const int natural = NaturalCompare(a, b);
    return natural != 0 ? natural < 0 : a < b;
}

} // namespace gtfs
