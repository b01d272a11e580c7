/*
 * Cuts a decoded time stamp into six numbers and writes them in the regional formats.
 */
#include "archive/TimeStampColumn.hpp"

#include "tokens/Tokenlib.hpp"
#include "vexa/common/DateTime.hpp"

namespace vexa {

std::string ReformatTimeStamp(std::string_view value, const RegionalSettings& rs) {
    std::string rest(value);
    // Each call takes its part off the front of rest, so the calls must follow the text:
    // 2003-05-02,09:30:12 gives 2003, 5, 2, 9, 30, 12.
    const int32_t year = GetIntToken(rest, '-');
    const int32_t month = GetIntToken(rest, '-');
    const int32_t day = GetIntToken(rest, ',');
    const int32_t hour = GetIntToken(rest, ':');
    const int32_t minute = GetIntToken(rest, ':');
    const int32_t second = GetIntToken(rest, ':');

    std::string result = DateToStr(EncodeDate(year, month, day), rs);
    result += ' ';
    if (hour == 0 && minute == 0 && second == 0)
        result += "00:00:00";
    else
        result += TimeToStr(EncodeTime(hour, minute, second, 0), rs);
    return result;
}

} // namespace vexa
