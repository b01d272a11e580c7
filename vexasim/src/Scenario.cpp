/*
 * Turns a JSON scenario text into a Scenario and checks the command line's fault points against
 * the result. ParseScenario hands each part of the root object to its own parser, which passes a
 * growing `where` text down so that a message names the exact place. The parsers report through
 * Fail as std::invalid_argument, and ParseScenario turns that into the std::runtime_error its
 * callers see. ApplyStatusOverrides and CheckFaultPoint work on the finished Scenario and keep
 * std::invalid_argument; both rest on TelegramsOf, whose counts have to agree with what
 * VexaProtocol really sends.
 */
#include "Scenario.hpp"

#include "KeyTables.hpp"
#include "RecordEncoding.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace vexasim {

namespace {

using nlohmann::json;

// Carries the place inside the scenario into every message.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument(where + ": " + what);
}

// Returns the text unchanged once each byte is below 128. JSON text is UTF-8, so a national letter
// arrives as two or more bytes from 128 up and is refused at the first of them.
std::string SevenBitText(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "a text is needed");
    std::string text = value.get<std::string>();
    // The loop variable has to be unsigned: where plain char is signed, a byte such as 0xC3 would
    // read as -61 and pass the test.
    for (unsigned char c : text)
        if (c >= 128)
            Fail(where, "the Vexa's texts are 7-bit: write national characters in their 7-bit form "
                        "(\"[\" for Ae, \"<\" for ae, ...)");
    return text;
}

// Accepts whole numbers without a sign only, so -1, 2.5 and "3" all fail. The caller's `max` is
// also what makes its own narrowing cast lossless, for example 255 before a cast to uint8_t.
uint32_t Number(const json& value, const std::string& where, uint32_t max) {
    // The comparison is done in 64 bits before the cast below; 4294967296 would otherwise become 0
    // and be accepted.
    if (!value.is_number_unsigned() || value.get<uint64_t>() > max)
        Fail(where, "a whole number from 0 to " + std::to_string(max) + " is needed");
    return static_cast<uint32_t>(value.get<uint64_t>());
}

// Makes a misspelt key an error instead of a setting that is quietly ignored. It also proves that
// the value is an object, which the parsers count on when they call contains() and [] afterwards.
void ExpectKnownKeys(const json& object, std::initializer_list<std::string_view> keys,
                     const std::string& where) {
    if (!object.is_object()) Fail(where, "an object is needed");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view allowed : keys)
            known = known || key == allowed;
        if (!known) Fail(where, "unknown key \"" + key + "\"");
    }
}

// Checks each key against the given key table and each text against the length of its field. A
// text of exactly that length passes, and a shorter one is stored as it is, without padding.
std::map<std::string, std::string> FieldTexts(const json& object, std::span<const KeyField> table,
                                              const std::string& where) {
    std::map<std::string, std::string> fields;
    if (!object.is_object()) Fail(where, "an object is needed");
    for (const auto& [key, value] : object.items()) {
        const KeyField* field = FindKey(table, key);
        if (field == nullptr) Fail(where, "\"" + key + "\" is not a field of the device data table");
        std::string text = SevenBitText(value, where + "." + key);
        if (text.size() > field->Length)
            Fail(where + "." + key, "longer than the field's " + std::to_string(field->Length) + " bytes");
        fields[key] = std::move(text);
    }
    return fields;
}

// Picks out the keys that have a member of their own and gathers the rest in `texts`. FieldTexts
// then checks those against the key table, so an unknown key fails there and ExpectKnownKeys is
// not needed here.
VexaValues ParseVexa(const json& object, const std::string& where) {
    VexaValues vexa;
    if (!object.is_object()) Fail(where, "an object is needed");
    json texts = json::object();
    for (const auto& [key, value] : object.items()) {
        if (key == "VEXARIGHTS") {
            vexa.Rights = static_cast<uint8_t>(Number(value, where + "." + key, 255));
        } else if (key == "NUMBER6") {
            vexa.Number6 = SevenBitText(value, where + "." + key);
            if (vexa.Number6.size() != 6) Fail(where + "." + key, "6 characters are needed");
        } else if (key == "clock") {
            // A value that is not a text becomes "" and so runs into the same message as a wrong
            // word.
            const std::string clock = value.is_string() ? value.get<std::string>() : "";
            if (clock != "fixed" && clock != "running")
                Fail(where + ".clock", "\"fixed\" or \"running\" is needed");
            vexa.ClockRunning = clock == "running";
        } else {
            texts[key] = value;
        }
    }
    vexa.Fields = FieldTexts(texts, VexaKeyTable(), where);
    return vexa;
}

// Keys that are left out keep the defaults of Kyto10Logger. "class" is allowed but not read here,
// because ParseScenario has already used it to choose this parser.
Kyto10Logger ParseKyto10(const json& object, const std::string& where) {
    ExpectKnownKeys(object, {"class", "data", "values", "values_per_telegram", "end_status", "block_status"},
                    where);
    Kyto10Logger logger;
    if (object.contains("data")) logger.Data = FieldTexts(object["data"], Kyto10KeyTable(), where + ".data");
    if (object.contains("values")) {
        if (!object["values"].is_array()) Fail(where + ".values", "an array is needed");
        for (size_t i = 0; i < object["values"].size(); ++i)
            logger.Values.push_back(static_cast<uint16_t>(
                Number(object["values"][i], where + ".values[" + std::to_string(i) + "]", 65535)));
    }
    if (object.contains("values_per_telegram")) {
        // SendKyto10Archive spends two bytes on a value, so 127 values make 254 bytes and still
        // fit the 255 a telegram can carry; 128 would make 256.
        logger.ValuesPerTelegram = Number(object["values_per_telegram"], where + ".values_per_telegram", 127);
        // Zero has to be kept out: TelegramsOf divides by this number, and SendKyto10Archive steps
        // through the values by it and would never get to the end.
        if (logger.ValuesPerTelegram == 0) Fail(where + ".values_per_telegram", "at least 1 is needed");
    }
    // Status values stop at 9 because StatusAnswer sends them as a single digit character.
    if (object.contains("end_status"))
        logger.EndStatus = static_cast<uint8_t>(Number(object["end_status"], where + ".end_status", 9));
    if (object.contains("block_status")) {
        const json& blocks = object["block_status"];
        ExpectKnownKeys(blocks, {"A", "I"}, where + ".block_status");
        // Taking the first character loses nothing, as the check above lets only the keys "A" and
        // "I" through.
        for (const auto& [key, value] : blocks.items())
            logger.BlockStatus[key.front()] =
                static_cast<uint8_t>(Number(value, where + ".block_status." + key, 9));
    }
    return logger;
}

// Builds the bytes of one record, either straight from a hexadecimal text or by encoding each
// array value with the type at the same position. Fewer values than types are accepted and give a
// shorter record; more are refused, as there would be no type to encode them with.
Bytes ParseRecord(const json& record, const std::vector<int32_t>& types, const std::string& where) {
    try {
        if (record.is_string()) return DecodeHexText(record.get<std::string>());
        if (!record.is_array()) Fail(where, "an array of field values or a hexadecimal text is needed");
        if (record.size() > types.size())
            Fail(where,
                 std::to_string(record.size()) + " values for " + std::to_string(types.size()) + " fields");
        Bytes bytes;
        for (size_t i = 0; i < record.size(); ++i) {
            try {
                EncodeField(types[i], record[i], bytes);
            } catch (const std::invalid_argument& e) {
                // Fields are counted from 1 in the message, while `i` counts from 0: the value at
                // index 2 is reported as field 3.
                Fail(where + " field " + std::to_string(i + 1) + " (type " + std::to_string(types[i]) + ")",
                     e.what());
            }
        }
        if (bytes.size() > 255) Fail(where, "a record of more than 255 bytes does not fit a telegram");
        return bytes;
    } catch (const std::invalid_argument& e) {
        // Messages made by Fail in this function already begin with `where` and go on as they are.
        // Others, such as one from DecodeHexText, get the place put in front here; without the
        // test the place would appear twice.
        if (std::string(e.what()).starts_with(where)) throw;
        Fail(where, e.what());
    }
}

// The four descriptive texts are required, the other keys optional. "types" and "formats" are
// taken apart only for checking and for encoding the records; the archive keeps the texts
// themselves, and those are what SendArchiveInfo sends.
Kyto20Archive ParseArchive(const json& object, const std::string& where) {
    ExpectKnownKeys(object,
                    {"info", "columns", "units", "formats", "types", "records", "info_status", "end_status"},
                    where);
    Kyto20Archive archive;
    if (object.contains("info")) {
        if (!object["info"].is_array()) Fail(where + ".info", "an array of lines is needed");
        for (size_t i = 0; i < object["info"].size(); ++i)
            archive.Info.push_back(
                SevenBitText(object["info"][i], where + ".info[" + std::to_string(i) + "]"));
    }
    // Each key is paired with the member it fills, so the four texts share one check for a missing
    // key and one for 7-bit content.
    for (auto [key, target] : {std::pair{"columns", &archive.Columns}, std::pair{"units", &archive.Units},
                               std::pair{"formats", &archive.Formats}, std::pair{"types", &archive.Types}}) {
        if (!object.contains(key)) Fail(where, std::string("\"") + key + "\" is missing");
        *target = SevenBitText(object[key], where + "." + key);
    }
    std::vector<int32_t> types, formats;
    try {
        // The types have to be known before the records are read, since ParseRecord encodes each
        // value by its type.
        types = ParseNumberItems(archive.Types);
        formats = ParseNumberItems(archive.Formats);
        for (int32_t type : types)
            FieldSize(type);
    } catch (const std::invalid_argument& e) {
        Fail(where + ".types/formats", e.what());
    }
    // Items of the two lists belong together by position, so "types" with three items and
    // "formats" with two is an error.
    if (types.empty() || types.size() != formats.size())
        Fail(where, "\"types\" and \"formats\" need the same number of items, at least one");
    if (object.contains("records")) {
        if (!object["records"].is_array()) Fail(where + ".records", "an array is needed");
        for (size_t i = 0; i < object["records"].size(); ++i)
            archive.Records.push_back(
                ParseRecord(object["records"][i], types, where + ".records[" + std::to_string(i) + "]"));
    }
    if (object.contains("end_status"))
        archive.EndStatus = static_cast<uint8_t>(Number(object["end_status"], where + ".end_status", 9));
    if (object.contains("info_status"))
        archive.InfoStatus = static_cast<uint8_t>(Number(object["info_status"], where + ".info_status", 9));
    return archive;
}

// The counterpart of ParseKyto10 for the other class. Archives keep the order of the JSON array,
// and that order gives them their numbers in fault points: the first entry is archive 1, the
// phases "L1" and "M1". Without "end_status" the logger keeps the default of 5, not 0.
Kyto20Logger ParseKyto20(const json& object, const std::string& where) {
    ExpectKnownKeys(object, {"class", "data_sets", "data_sets_status", "archives", "end_status"}, where);
    Kyto20Logger logger;
    if (object.contains("data_sets")) {
        if (!object["data_sets"].is_array()) Fail(where + ".data_sets", "an array of lines is needed");
        for (size_t i = 0; i < object["data_sets"].size(); ++i)
            logger.DataSets.push_back(
                SevenBitText(object["data_sets"][i], where + ".data_sets[" + std::to_string(i) + "]"));
    }
    if (object.contains("archives")) {
        if (!object["archives"].is_array()) Fail(where + ".archives", "an array is needed");
        for (size_t i = 0; i < object["archives"].size(); ++i)
            logger.Archives.push_back(
                ParseArchive(object["archives"][i], where + ".archives[" + std::to_string(i) + "]"));
    }
    if (object.contains("end_status"))
        logger.EndStatus = static_cast<uint8_t>(Number(object["end_status"], where + ".end_status", 9));
    if (object.contains("data_sets_status"))
        logger.DataSetsStatus =
            static_cast<uint8_t>(Number(object["data_sets_status"], where + ".data_sets_status", 9));
    return logger;
}

// Only keys that are present set a member; the optional ones stay empty otherwise, which
// VexaProtocol reads as "this fault does not occur".
FaultOverrides ParseFaults(const json& object, const std::string& where) {
    ExpectKnownKeys(object,
                    {"bad_checksum", "silence_after", "wrong_echo", "no_echo", "no_ack", "unconfirmed_delete",
                     "hang_up", "replug_after_ms"},
                    where);
    FaultOverrides faults;
    // Shared by the faults that strike on a count. The place is passed twice, once for the check
    // of the text and once for ParseTrigger's own messages.
    auto trigger = [&](const char* key, std::optional<FaultTrigger>& target) {
        if (object.contains(key))
            target = ParseTrigger(SevenBitText(object[key], where + "." + key), where + "." + key);
    };
    trigger("bad_checksum", faults.BadChecksum);
    trigger("wrong_echo", faults.WrongEcho);
    trigger("no_ack", faults.NoAck);
    trigger("unconfirmed_delete", faults.UnconfirmedDelete);
    if (object.contains("silence_after"))
        faults.SilenceAfter = Number(object["silence_after"], where + ".silence_after", UINT32_MAX);
    if (object.contains("no_echo")) faults.NoEcho = SevenBitText(object["no_echo"], where + ".no_echo");
    if (object.contains("hang_up"))
        faults.HangUp = ParseHangUp(SevenBitText(object["hang_up"], where + ".hang_up"), where + ".hang_up");
    // The limit of 600000 ms is ten minutes, the same as for the other delays of a scenario.
    if (object.contains("replug_after_ms"))
        faults.ReplugAfterMs = Number(object["replug_after_ms"], where + ".replug_after_ms", 600000);
    return faults;
}

// Left-out keys keep the defaults of DownloadSettings. The delay set here can still be replaced by
// the command line's when VexaProtocol is built.
DownloadSettings ParseDownload(const json& object, const std::string& where) {
    ExpectKnownKeys(object, {"ok_delay_ms", "idle_ms", "answer"}, where);
    DownloadSettings download;
    if (object.contains("ok_delay_ms"))
        download.OkDelayMs = Number(object["ok_delay_ms"], where + ".ok_delay_ms", 600000);
    if (object.contains("idle_ms")) download.IdleMs = Number(object["idle_ms"], where + ".idle_ms", 600000);
    if (object.contains("answer")) download.Answer = SevenBitText(object["answer"], where + ".answer");
    return download;
}

// Takes the value out of the first line that contains the address at any position.
// "1:180.0(0012*kWh)" is cut after "(" to "0012*kWh)", then before ")" to "0012*kWh", then before
// "*" to "0012".
std::string DataSetValue(const std::vector<std::string>& lines, std::string_view address) {
    for (const std::string& line : lines) {
        if (line.find(address) == std::string::npos) continue;
        const auto open = line.find('(');
        // The first line with the address decides: without a "(" in it the result is empty, and
        // later lines are not tried.
        if (open == std::string::npos) return {};
        std::string value = line.substr(open + 1);
        // When ")" or "*" is absent, find() gives npos and substr() keeps the whole rest, so
        // neither character is required.
        value = value.substr(0, value.find(')'));
        return value.substr(0, value.find('*'));
    }
    return {};
}

// Telegrams of a phase's answer, the closing status included; 0 when the
// logger has no such phase.
uint32_t TelegramsOf(const Logger& logger, const std::string& phase) {
    if (const auto* kyto10 = std::get_if<Kyto10Logger>(&logger.Kind)) {
        // These blocks are one telegram whether the block itself or a status is sent in its place.
        if (phase == "A" || phase == "I") return 1;
        if (phase == "B") {
            const size_t perTelegram = kyto10->ValuesPerTelegram;
            // Division rounded up, plus one for the status: 130 values at 64 per telegram give
            // (130 + 63) / 64 = 3, so 4 in all. Without values it is 63 / 64 = 0 and only the
            // status is left. SendKyto10Archive has to split the values in the same way.
            return static_cast<uint32_t>((kyto10->Values.size() + perTelegram - 1) / perTelegram + 1);
        }
        return 0;
    }
    const auto& kyto20 = std::get<Kyto20Logger>(logger.Kind);
    if (phase == "K") return static_cast<uint32_t>(kyto20.DataSets.size() + 1);
    if (phase == "end") return 1;
    if (phase.starts_with('L') || phase.starts_with('M')) {
        // The number after the letter counts archives from 1, so "M2" means Archives[1].
        const size_t archive = std::stoul(phase.substr(1));
        if (archive > kyto20.Archives.size()) return 0;
        const Kyto20Archive& target = kyto20.Archives[archive - 1];
        constexpr size_t kClosingRecords = 4; // columns, units, formats, types
        // An "L" answer with 3 information lines has 3 + 4 + 1 = 8 telegrams; an "M" answer with
        // 10 records has 11. A change to what SendArchiveInfo or SendArchiveRecords puts in its
        // list has to be made here too.
        return static_cast<uint32_t>(phase.front() == 'L' ? target.Info.size() + kClosingRecords + 1
                                                          : target.Records.size() + 1);
    }
    return 0;
}

// The status digit a phase of a logger ends with (the phase exists).
uint8_t& StatusOf(Logger& logger, const std::string& phase) {
    // For "A" and "I" the [] creates a missing entry, and that matters: SendKyto10Block sends a
    // status instead of the block as soon as an entry exists, whatever its digit.
    if (auto* kyto10 = std::get_if<Kyto10Logger>(&logger.Kind))
        return phase == "B" ? kyto10->EndStatus : kyto10->BlockStatus[phase.front()];
    auto& kyto20 = std::get<Kyto20Logger>(logger.Kind);
    if (phase == "K") return kyto20.DataSetsStatus;
    if (phase == "end") return kyto20.EndStatus;
    Kyto20Archive& target = kyto20.Archives[std::stoul(phase.substr(1)) - 1];
    return phase.front() == 'L' ? target.InfoStatus : target.EndStatus;
}

// Finds the logger of a fault point, counted from 1, and refuses a number outside the list. The
// phase is checked only if it is one with an answer, by asking whether TelegramsOf gives it at
// least one telegram; other phases pass with the logger alone.
const Logger& LoggerAt(const std::vector<Logger>& loggers, const FaultPoint& point, const std::string& what) {
    if (point.Logger == 0 || point.Logger > loggers.size())
        Fail(what, "the scenario has " + std::to_string(loggers.size()) + " logger(s), not " +
                       std::to_string(point.Logger));
    const Logger& logger = loggers[point.Logger - 1];
    if (IsAnswerPhase(point.Phase) && TelegramsOf(logger, point.Phase) == 0)
        Fail(what, "logger " + std::to_string(point.Logger) + " (" +
                       (logger.IsKyto20() ? "KYTO20" : "KYTO10") + ") has no phase " + point.Phase);
    return logger;
}

} // namespace

// Overrides are applied in the given order, so the last one for a point wins. When one throws,
// those before it are already in the scenario.
void ApplyStatusOverrides(Scenario& scenario, const std::vector<StatusOverride>& statuses) {
    for (const StatusOverride& status : statuses) {
        const std::string what = "--status " + status.Point.Text();
        // Called for its check alone; StatusOf relies on the logger and the phase being there and
        // needs the logger writable.
        LoggerAt(scenario.Loggers, status.Point, what);
        StatusOf(scenario.Loggers[status.Point.Logger - 1], status.Point.Phase) = status.Digit;
    }
}

// Telegrams are counted from 1 with the status as the last one. A "K" answer with 3 data sets has
// 4: a point at telegram 4 strikes at the status, and one at telegram 5 is refused.
void CheckFaultPoint(const Scenario& scenario, const FaultPoint& point, const std::string& what) {
    const Logger& logger = LoggerAt(scenario.Loggers, point, what);
    if (IsAnswerPhase(point.Phase) && point.Telegram > TelegramsOf(logger, point.Phase))
        Fail(what, "the answer " + point.Phase + " of logger " + std::to_string(point.Logger) + " has " +
                       std::to_string(TelegramsOf(logger, point.Phase)) +
                       " telegram(s), the status included");
}

// Gives an empty text when the logger's data names no number; no error is raised for it.
std::string Logger::DeviceNumber() const {
    if (const auto* kyto20 = std::get_if<Kyto20Logger>(&Kind))
        return DataSetValue(kyto20->DataSets, "1:180.0");
    const auto& data = std::get<Kyto10Logger>(Kind).Data;
    const auto found = data.find("DEVICE-CUR");
    return found == data.end() ? std::string() : found->second;
}

// Whatever is wrong with the content leaves as std::runtime_error with the origin in its message.
// Each part is optional: without "loggers" the result is a Vexa that holds none. "comment" is
// allowed and ignored, which leaves room for notes in a file.
Scenario ParseScenario(const std::string& text, const std::string& origin) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(origin + ": not valid JSON: " + e.what());
    }
    try {
        ExpectKnownKeys(root, {"vexa", "loggers", "delete_delay_ms", "download", "faults", "comment"},
                        origin);
        Scenario scenario;
        if (root.contains("vexa")) scenario.Vexa = ParseVexa(root["vexa"], origin + ": vexa");
        if (root.contains("delete_delay_ms"))
            scenario.DeleteDelayMs = Number(root["delete_delay_ms"], origin + ": delete_delay_ms", 600000);
        if (root.contains("download"))
            scenario.Download = ParseDownload(root["download"], origin + ": download");
        if (root.contains("faults")) scenario.Faults = ParseFaults(root["faults"], origin + ": faults");
        if (root.contains("loggers")) {
            if (!root["loggers"].is_array()) Fail(origin + ": loggers", "an array is needed");
            for (size_t i = 0; i < root["loggers"].size(); ++i) {
                const json& object = root["loggers"][i];
                const std::string where = origin + ": loggers[" + std::to_string(i) + "]";
                // An entry that is no object, or has no text as its class, gives "" and ends in
                // the message about "class" below, so [] is not used on a value of the wrong kind.
                const std::string kind =
                    object.is_object() && object.contains("class") && object["class"].is_string()
                        ? object["class"].get<std::string>()
                        : "";
                if (kind == "KYTO10")
                    scenario.Loggers.push_back(Logger{ParseKyto10(object, where)});
                else if (kind == "KYTO20")
                    scenario.Loggers.push_back(Logger{ParseKyto20(object, where)});
                else
                    Fail(where, "\"class\" must be \"KYTO10\" or \"KYTO20\"");
            }
        }
        return scenario;
    } catch (const std::invalid_argument& e) {
        // These messages already begin with the origin, because it is part of the `where` passed
        // to the parsers; the JSON library's own errors below still need it.
        throw std::runtime_error(e.what());
    } catch (const json::exception& e) {
        throw std::runtime_error(origin + ": " + e.what());
    }
}

// Reads the file as raw bytes and gives its path as the origin. An empty file is reported by
// ParseScenario as not valid JSON.
Scenario LoadScenarioFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the scenario " + path);
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw std::runtime_error("cannot read the scenario " + path);
    return ParseScenario(text.str(), path);
}

} // namespace vexasim
