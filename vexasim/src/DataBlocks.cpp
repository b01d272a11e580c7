/*
 * Builds fixed-layout byte blocks from key tables: a table field gives a position and a length,
 * and the matching text is copied there over a zeroed block. The Vexa's own data can also change:
 * ApplyWrite replaces stored values, and Block reads them afresh on each call. Date and time are
 * stored as last set; Block adds the time elapsed since then only to its own copies, so reading
 * never moves the stored clock.
 */
#include "DataBlocks.hpp"

#include "KeyTables.hpp"

#include <charconv>
#include <optional>

namespace vexasim {

namespace {

// Cuts a text longer than the field; a shorter one leaves the remaining bytes as they were. The
// block must already span the field, since only the lengths of field and text are checked.
void PlaceField(Bytes& block, const KeyField& field, std::string_view text) {
    for (size_t i = 0; i < field.Length && i < text.size(); ++i)
        block[field.Position + i] = static_cast<uint8_t>(text[i]);
}

// Both characters must be used up: "1x" stops after one and gives nothing, not 1.
std::optional<int> Pair(std::string_view text, size_t pos) {
    int value = 0;
    if (pos + 2 > text.size()) return std::nullopt;
    auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + pos + 2, value);
    if (ec != std::errc() || ptr != text.data() + pos + 2) return std::nullopt;
    return value;
}

std::string TwoDigits(int value) {
    return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// ddmmyy + hhmmss advanced by `elapsed`; nothing when the texts are no valid
// date and time (the Vexa then keeps sending them as they are).
std::optional<std::pair<std::string, std::string>> Advance(std::string_view date, std::string_view time,
                                                           std::chrono::seconds elapsed) {
    using namespace std::chrono;
    const auto d = Pair(date, 0), m = Pair(date, 2), y = Pair(date, 4);
    const auto hh = Pair(time, 0), nn = Pair(time, 2), ss = Pair(time, 4);
    if (!d || !m || !y || !hh || !nn || !ss || *hh > 23 || *nn > 59 || *ss > 59) return std::nullopt;
    // Years 80 to 99 count as 19yy, 00 to 79 as 20yy. "311299" and "235930" with 45 seconds
    // elapsed thus give "010100" and "000015".
    const year_month_day day{year{*y < 80 ? 2000 + *y : 1900 + *y}, month{static_cast<unsigned>(*m)},
                             std::chrono::day{static_cast<unsigned>(*d)}};
    if (!day.ok()) return std::nullopt;
    const sys_seconds start = sys_days{day} + hours{*hh} + minutes{*nn} + seconds{*ss};
    const sys_seconds now = start + elapsed;
    const auto nowDay = floor<days>(now);
    const year_month_day ymd{nowDay};
    const hh_mm_ss<seconds> clock{now - nowDay};
    return std::pair{TwoDigits(static_cast<int>(static_cast<unsigned>(ymd.day()))) +
                         TwoDigits(static_cast<int>(static_cast<unsigned>(ymd.month()))) +
                         TwoDigits(static_cast<int>(ymd.year()) % 100),
                     TwoDigits(static_cast<int>(clock.hours().count())) +
                         TwoDigits(static_cast<int>(clock.minutes().count())) +
                         TwoDigits(static_cast<int>(clock.seconds().count()))};
}

} // namespace

VexaOwnData::VexaOwnData(VexaValues values)
    : values_(std::move(values)), clockSetAt_(std::chrono::steady_clock::now()) {}

std::string VexaOwnData::CurrentField(std::string_view name) const {
    const auto found = values_.Fields.find(std::string(name));
    return found == values_.Fields.end() ? std::string() : found->second;
}

Bytes VexaOwnData::Block() const {
    const auto table = VexaKeyTable();
    const size_t tableSize = BlockSize(table, 'D');
    Bytes block(tableSize + 6, 0);
    std::string date = CurrentField("VEXADATE");
    std::string time = CurrentField("VEXATIME");
    if (values_.ClockRunning) {
        const auto elapsed =
            std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - clockSetAt_);
        if (const auto advanced = Advance(date, time, elapsed)) std::tie(date, time) = *advanced;
    }
    // Rights go in as a raw byte, the other fields as characters; date and time come from the
    // advanced copies.
    for (const KeyField& field : table) {
        if (field.Name == "VEXARIGHTS")
            block[field.Position] = values_.Rights;
        else if (field.Name == "VEXADATE")
            PlaceField(block, field, date);
        else if (field.Name == "VEXATIME")
            PlaceField(block, field, time);
        else
            PlaceField(block, field, CurrentField(field.Name));
    }
    // Number6 lies behind the table's fields; a shorter one leaves zero bytes at the end.
    for (size_t i = 0; i < 6 && i < values_.Number6.size(); ++i)
        block[tableSize + i] = static_cast<uint8_t>(values_.Number6[i]);
    return block;
}

void VexaOwnData::ApplyWrite(char letter, std::string_view text) {
    switch (letter) {
    case 'E':
        values_.Fields["VEXASERIALNO"] = std::string(text.substr(0, 12));
        break;
    case 'F':
        values_.Fields["VEXAREADER"] = std::string(text.substr(0, 12));
        break;
    case 'G':
        values_.Fields["VEXAZUTCODE"] = std::string(text.substr(0, 8));
        break;
    case 'H':
        values_.Fields["VEXADATE"] = std::string(text.substr(0, 6));
        // The start is capped at the text's end because substr throws beyond it; a text of six
        // characters or fewer leaves the time empty, and Advance then gives nothing.
        values_.Fields["VEXATIME"] = std::string(text.substr(std::min<size_t>(6, text.size()), 6));
        // The new date and time count from this moment; with the old start, time that passed
        // before the write would be added to them.
        clockSetAt_ = std::chrono::steady_clock::now();
        break;
    case 'X':
        // Anything but a leading 'S', an empty text included, sets the rights to 0.
        values_.Rights = !text.empty() && text.front() == 'S' ? 1 : 0;
        break;
    case 'Y':
        values_.Fields["VEXAIOSIGN"] = std::string(text.substr(0, 2));
        break;
    case 'Z':
        values_.Number6 = std::string(text.substr(0, 6));
        break;
    default:
        break;
    }
}

// Lists the same letters as the cases in ApplyWrite, which ignores others silently, so the two
// have to change together.
bool IsValueWriteLetter(char letter) {
    return std::string_view("EFGHXYZ").find(letter) != std::string_view::npos;
}

Bytes Kyto10Block(const Kyto10Logger& logger, char letter) {
    const auto table = Kyto10KeyTable();
    Bytes block(BlockSize(table, letter), 0);
    for (const KeyField& field : table) {
        // A field of another letter must not be written into a block sized for this one.
        if (field.Letter != letter) continue;
        const auto found = logger.Data.find(std::string(field.Name));
        if (found != logger.Data.end()) PlaceField(block, field, found->second);
    }
    return block;
}

} // namespace vexasim
