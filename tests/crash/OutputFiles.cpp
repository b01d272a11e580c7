/*
 * Reads back the two output directories and turns each file into a record that can be compared
 * between runs. ScanOutputs works out the dates to mask once, then scans the archive directory and
 * after it the temp directory into the same OutputScan. Faults in a file's form go into Problems
 * instead of stopping the scan, so a faulty file still gets its record.
 */
#include "OutputFiles.hpp"

#include "SimulatorProcess.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace vexa::crash {

namespace {

constexpr std::string_view kHiddenPrefix = ".vexa-part-";

std::string TwoDigits(int value) {
    return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// dd.mm.yyyy, the short date of de_DE in which the tests run vexacli.
std::string GermanDate(std::time_t moment) {
    std::tm parts{};
    ::localtime_r(&moment, &parts);
    const int year = parts.tm_year + 1900;
    // TwoDigits keeps only the last two digits, so the year is put together from two halves: 2025
    // gives "20" and "25".
    return TwoDigits(parts.tm_mday) + "." + TwoDigits(parts.tm_mon + 1) + "." + TwoDigits(year / 100) +
           TwoDigits(year % 100);
}

// One date per step of 24 hours, with a day's margin at both ends. The margin at the end matters
// when midnight passes: from 23:00 to 01:00 is less than one step, and without it the new day's
// date would be missing.
std::vector<std::string> OwnStampDates(std::time_t since) {
    std::vector<std::string> dates;
    const std::time_t until = std::time(nullptr) + 86400;
    for (std::time_t day = since - 86400; day <= until; day += 86400)
        dates.push_back(GermanDate(day));
    return dates;
}

// Checks the shape, not the range: 99:99:99 passes. The size is tested first, so that positions 2
// and 5 exist.
bool IsTimeOfDay(std::string_view text) {
    return text.size() == 8 && text[2] == ':' && text[5] == ':' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == ':' || (c >= '0' && c <= '9'); });
}

// "<date>,hh:mm:ss" and "<date> hh:mm:ss" of the given dates become "<now>".
std::string MaskOwnStamps(std::string text, const std::vector<std::string>& dates) {
    for (const std::string& date : dates) {
        for (size_t at = text.find(date); at != std::string::npos; at = text.find(date, at + 1)) {
            const size_t after = at + date.size();
            // The 9 is the separator plus the eight characters of hh:mm:ss. A date without a time
            // behind it stays as it is.
            if (after + 9 > text.size() || (text[after] != ',' && text[after] != ' ')) continue;
            if (!IsTimeOfDay(std::string_view(text).substr(after + 1, 8))) continue;
            text.replace(at, date.size() + 9, "<now>");
        }
    }
    return text;
}

// Empty fields are kept: "a,,b" gives three fields, and an empty line gives one empty field.
std::vector<std::string> Split(std::string_view line, char separator) {
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t end = line.find(separator, start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? line.npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// The lines of a file that the program ended every line of with CR LF;
// false when the last line lacks its CR LF (a cut-off file).
bool CrLfLines(const std::string& bytes, std::vector<std::string>& lines) {
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        // The lines found so far stay in the vector, so Identify can still read the header of a
        // cut-off file.
        if (end == std::string::npos) return false;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return true;
}

// Leaves Key empty when the header does not fit, which ScanDirectory then reports. An archive line
// with description North and device 123 gives "AGR 123 North".
void Identify(WrittenFile& file, const std::vector<std::string>& lines, bool archive) {
    if (archive) {
        // [DATA], then "M<TAB>description<TAB>device<TAB>type".
        if (lines.size() < 2 || lines[0] != "[DATA]") return;
        const std::vector<std::string> fields = Split(lines[1], '\t');
        if (fields.size() < 3 || fields[0] != "M") return;
        file.Device = fields[2];
        file.Key = "AGR " + fields[2] + " " + fields[1];
    } else {
        // "date,time,device,readout time".
        if (lines.empty()) return;
        const std::vector<std::string> fields = Split(lines[0], ',');
        if (fields.size() < 4 || fields[2].empty()) return;
        file.Device = fields[2];
        file.Key = "TEMP " + fields[2];
    }
}

void ScanDirectory(const std::string& directory, bool archive, const std::vector<std::string>& dates,
                   OutputScan& scan) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        paths.push_back(entry.path());
    // The directory iterator promises no order; sorting keeps Files and Problems in the same order
    // from run to run.
    std::sort(paths.begin(), paths.end());
    for (const std::filesystem::path& path : paths) {
        const std::string name = path.filename().string();
        if (name.starts_with(kHiddenPrefix)) {
            ++scan.HiddenLeftovers;
            continue;
        }
        const bool expectedName = archive ? name.ends_with(".AGR") : name.starts_with("TEMP");
        if (!expectedName) scan.Problems.push_back("unexpected file " + path.string());
        WrittenFile file;
        file.Path = path.string();
        const std::string bytes = vexa::testsupport::ReadFile(file.Path);
        std::vector<std::string> lines;
        // CrLfLines accepts an empty file, so emptiness is tested before it. The header check
        // below leaves empty files out, so they are not reported twice.
        if (bytes.empty()) {
            scan.Problems.push_back("empty file " + file.Path);
        } else if (!CrLfLines(bytes, lines)) {
            scan.Problems.push_back("file cut off after its last CR LF: " + file.Path);
        }
        Identify(file, lines, archive);
        if (file.Key.empty() && !bytes.empty()) scan.Problems.push_back("unreadable header in " + file.Path);
        file.Masked = MaskOwnStamps(bytes, dates);
        scan.Files.push_back(std::move(file));
    }
}

} // namespace

OutputScan ScanOutputs(const std::string& arcPath, const std::string& tempPath, std::time_t since) {
    const std::vector<std::string> dates = OwnStampDates(since);
    OutputScan scan;
    ScanDirectory(arcPath, true, dates, scan);
    ScanDirectory(tempPath, false, dates, scan);
    return scan;
}

} // namespace vexa::crash
