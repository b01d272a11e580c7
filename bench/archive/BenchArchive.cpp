// bench_archive: the largest archive a Kyto-20 logger can hold, 65 535
// records, from the hex line stream the protocol driver delivers through the
// record decoder into the archive file content, all in memory.
//
// Targets: under 0.2 s, and memory proportional to the archive's size.
#include "archive/ArchiveFile.hpp"
#include "hexstream/HexLineStream.hpp"
#include "records/HexToText.hpp"
#include "stream/MemoryStream.hpp"
#include "stream/StreamLines.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

// Used as the count, the reserve factor and the basis of the records per second. Records are
// numbered from 1, so the last line of the stream starts with "X65535=".
constexpr int kRecordCount = 65535;
constexpr double kTimeBoundSeconds = 0.2;
// Full conversions of the same stream. The best time is judged against the bound, while the
// printed rows and output size come from the first run.
constexpr int kRuns = 3;

// Written to a file in main, because TArchivDef takes a path. The %s and %d are plain data here:
// the text goes out through a stream, not printf, so they reach the file unchanged.
const char* const Definition =
    "[KYTO20]\r\nARCHIVS=4\r\n"
    "[ARCHIVTYPE3]\r\nTYPE=1\r\nUSEDBY=KYTO20\r\nDESC=Archiv %s\r\nHEAD=HEADARC\r\n"
    "COLS=7\r\nCOL1=5,Status,,,\r\nCOL2=-1,Zeit,,,\r\nCOL3=2,Vb,m3,,\r\n"
    "COL4=3,Vn,m3,,$DESC[3]$ $DEVICETYPE$\r\nCOL5=4,T,C,,\r\nCOL6=20,Auslesung,,,\r\n"
    "COL7=0,Frei,,,\r\nCONST=1\r\nCONST1=20,$DATETIME\r\n"
    "[HEADARC]\r\nCNT=3\r\nDATA1=1:180.0,Geraetenummer\r\nDATA2=$DEVICETYPE,Geraetetyp\r\n"
    "DATA3=%d:%d.%d,Kanal\r\n";

// Appends exactly `digits` hex digits, highest nibble first, with leading zeros. Anything above
// that width is dropped. With 8 digits, 1000037 gives "000F4265".
void AppendHex(std::string& out, uint64_t value, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += hex[(value >> shift) & 0xF];
}

// The value must be below 100, since the tens are added to '0' as one character. 7 gives "07".
void AppendTwoDigits(std::string& out, unsigned value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

// One record per hour from 2003-05-01 00:00: a time stamp (type 10), two
// counters (type 4), a signed temperature (type 6) and a status word (type 3).
std::string MakeHexStream() {
    using namespace std::chrono;
    std::string stream;
    // The longest line takes 49 bytes: 7 for "X65535=", 40 hex digits and 2 for the line end. At
    // 52 per record the string never has to grow while it is filled.
    stream.reserve(static_cast<std::size_t>(kRecordCount) * 52);
    const sys_days start = year{2003} / May / 1;
    for (int i = 1; i <= kRecordCount; ++i) {
        // The offset is i - 1, so record 1 falls on the start itself. Record 65535 lies 65534
        // hours later, at 2010-10-21 14:00.
        const sys_time<hours> moment = start + hours(i - 1);
        const year_month_day date(floor<days>(moment));
        // What remains after taking off the whole days is the hour, 0 to 23.
        const auto hour = static_cast<unsigned>((moment - floor<days>(moment)).count());
        const int fullYear = static_cast<int>(date.year());
        stream += "X" + std::to_string(i) + "=";
        // The year goes out in two halves because AppendTwoDigits takes only values below 100:
        // 2003 becomes "20" and "03".
        AppendTwoDigits(stream, static_cast<unsigned>(fullYear / 100));
        AppendTwoDigits(stream, static_cast<unsigned>(fullYear % 100));
        AppendTwoDigits(stream, static_cast<unsigned>(date.month()));
        AppendTwoDigits(stream, static_cast<unsigned>(date.day()));
        AppendTwoDigits(stream, hour);
        // Fills the stamp up to 16 digits; the first one is 2003050100000000.
        stream += "000000";
        // The counter ends at 1000000 + 65535 * 37 = 3424795, well inside 8 hex digits.
        AppendHex(stream, 1000000u + static_cast<uint64_t>(i) * 37u, 8);
        AppendHex(stream, 900000u + static_cast<uint64_t>(i) * 35u, 8);
        // The temperature runs from -1500 to 2499 and starts over. The cast to 16 bits turns
        // negative values into two's complement: record 1 has -1499, which is written as FA25.
        AppendHex(stream, static_cast<uint64_t>(static_cast<uint16_t>(-1500 + i % 4000)), 4);
        AppendHex(stream, static_cast<uint64_t>(i % 7), 4);
        // Record 1 is now complete as X1=2003050100000000000F4265000DBBC3FA250001.
        stream += "\r\n";
    }
    return stream;
}

// The order matters, because Convert and DecodeAll pick the decoder's settings by their distance
// from the end. The last entry holds the field types and must match the order in which
// MakeHexStream writes its fields: 10, 4, 4, 6, 3.
std::vector<std::string> ArchiveInfo() {
    return {"1:180.0(12345678)",         "1:181.0(KYTO20)",     "3:A01.0(0)",       "3:A32.0(3)",
            "(Zeit)(Vb)(Vn)(T)(Status)", "(Zeit)(m3)(m3)(C)()", "(19)(2)(3)(2)(0)", "(10)(4)(4)(6)(3)"};
}

// On Linux ru_maxrss is in KiB and is a high-water mark: it never falls when memory is released. A
// difference of two readings therefore shows only growth beyond the earlier peak.
long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Counts the CPU time of the whole process, all threads together. Only differences between two
// calls are used.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct RunResult {
    double seconds = 0;
    double cpuSeconds = 0;
    std::size_t outputBytes = 0;
    std::string firstRow;
    std::string lastRow;
};

// Times one whole conversion, including the decoder's setup and the reading of the definition
// file. It rewinds the stream itself, so it can be called repeatedly on the same input.
RunResult Convert(const std::string& definitionPath, vexa::TMemoryStream& stream) {
    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = CpuSeconds();

    const std::vector<std::string> info = ArchiveInfo();
    vexa::THexToText decoder;
    decoder.SetTypeString(info[info.size() - 1]);
    decoder.SetFormatString(info[info.size() - 2]);
    decoder.SetNameString(info[info.size() - 3]);
    vexa::TArchivDef def(definitionPath);
    vexa::ArchiveFileBuilder builder(def, vexa::ArchiveFileSourceFromInfo(info, "12345678"));
    // Rows are rarely more than twice as long as their hex lines.
    builder.Reserve(static_cast<std::size_t>(stream.Size()) * 2);

    RunResult result;
    std::string line;
    std::string decoded;
    // Remembers where the newest row is instead of copying each row, which would add work to the
    // timed loop. Only the first and the last row are copied.
    const std::string* lastRow = nullptr;
    stream.SetPosition(0);
    while (stream.Position() < stream.Size()) {
        vexa::ReadStreamLine(stream, line);
        // An empty line yields no record.
        if (line.empty()) continue;
        decoder.Convert(line, decoded);
        const std::string& row = builder.AddRecord(decoded);
        if (!lastRow) result.firstRow = row;
        lastRow = &row;
    }
    // Copied before TakeContent, so the row does not depend on what that call does to the builder.
    // Without any record both rows stay empty.
    if (lastRow) result.lastRow = *lastRow;
    const std::string content = builder.TakeContent();

    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.cpuSeconds = CpuSeconds() - cpuStarted;
    result.outputBytes = content.size();
    return result;
}

// The archive file alone, from record texts decoded beforehand.
double ConvertDecoded(const std::string& definitionPath, const std::vector<std::string>& decoded) {
    // CPU time only. The result is computed before the locals are destroyed, so freeing the
    // content and the builder is not counted.
    const double cpuStarted = CpuSeconds();
    vexa::TArchivDef def(definitionPath);
    vexa::ArchiveFileBuilder builder(def, vexa::ArchiveFileSourceFromInfo(ArchiveInfo(), "12345678"));
    for (const std::string& record : decoded)
        builder.AddRecord(record);
    const std::string content = builder.TakeContent();
    return CpuSeconds() - cpuStarted;
}

// Sets up the decoder as Convert does but keeps every record text, so that ConvertDecoded can be
// timed without any decoding.
std::vector<std::string> DecodeAll(vexa::TMemoryStream& stream) {
    const std::vector<std::string> info = ArchiveInfo();
    vexa::THexToText decoder;
    decoder.SetTypeString(info[info.size() - 1]);
    decoder.SetFormatString(info[info.size() - 2]);
    decoder.SetNameString(info[info.size() - 3]);
    std::vector<std::string> decoded;
    std::string line;
    stream.SetPosition(0);
    while (stream.Position() < stream.Size()) {
        vexa::ReadStreamLine(stream, line);
        if (!line.empty()) decoded.push_back(decoder.Convert(line));
    }
    return decoded;
}

} // namespace

int main() {
    // Set before the first conversion, so that the runs use German settings rather than those of
    // the host.
    vexa::RegionalSettings::OverrideCurrentForTesting(vexa::RegionalSettings::FromLocale("de_DE.UTF-8"));

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vexa-bench-archive";
    std::filesystem::create_directories(dir);
    const std::string definitionPath = (dir / "ARCHIV.DEF").string();
    {
        // Binary mode keeps the CR LF pairs as they stand. The enclosing block closes the file,
        // and so flushes it, before TArchivDef opens it.
        std::ofstream out(definitionPath, std::ios::binary | std::ios::trunc);
        out << Definition;
    }

    vexa::TMemoryStream stream;
    stream.Write(MakeHexStream());
    const auto inputBytes = static_cast<double>(stream.Size());
    // Taken once the input stream is filled, so the input's own memory is already part of the
    // starting figure.
    const long rssBefore = PeakRssKiB();

    std::vector<double> times;
    std::vector<double> cpuTimes;
    RunResult first;
    try {
        for (int run = 0; run < kRuns; ++run) {
            RunResult result = Convert(definitionPath, stream);
            times.push_back(result.seconds);
            cpuTimes.push_back(result.cpuSeconds);
            if (run == 0) first = result;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_archive: %s\n", error.what());
        return 1;
    }
    // Must come before DecodeAll, whose list of all record texts could raise the peak and spoil
    // the figure for the conversion.
    const long rssAfter = PeakRssKiB();

    double archiveOnlyCpu = 0;
    try {
        const std::vector<std::string> decoded = DecodeAll(stream);
        // This first call gives the minimum a real starting value; the loop adds the other two,
        // three in all.
        archiveOnlyCpu = ConvertDecoded(definitionPath, decoded);
        for (int run = 1; run < kRuns; ++run)
            archiveOnlyCpu = std::min(archiveOnlyCpu, ConvertDecoded(definitionPath, decoded));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_archive: %s\n", error.what());
        return 1;
    }
    // Only now, because each ConvertDecoded call reads the definition file again.
    std::filesystem::remove_all(dir);

    const double best = *std::min_element(times.begin(), times.end());
    std::printf("bench_archive: Kyto-20 archive, %d records, hex line stream -> THexToText -> archive file "
                "in memory\n",
                kRecordCount);
    std::printf("  input (hex line stream)   %.0f bytes\n", inputBytes);
    std::printf("  output (archive file)     %zu bytes\n", first.outputBytes);
    std::printf("  first row                 %s\n", first.firstRow.c_str());
    std::printf("  last row                  %s\n", first.lastRow.c_str());
    for (std::size_t i = 0; i < times.size(); ++i)
        std::printf("  run %zu                     %.4f s wall, %.4f s CPU, %.0f records/s\n", i + 1,
                    times[i], cpuTimes[i], kRecordCount / times[i]);
    const double bestCpu = *std::min_element(cpuTimes.begin(), cpuTimes.end());
    std::printf("  best wall time            %.4f s = %.2f x the bound of %.1f s (%s)\n", best,
                best / kTimeBoundSeconds, kTimeBoundSeconds, best < kTimeBoundSeconds ? "met" : "NOT met");
    std::printf("  best CPU time             %.4f s = %.2f x the bound of %.1f s (%s)\n", bestCpu,
                bestCpu / kTimeBoundSeconds, kTimeBoundSeconds,
                bestCpu < kTimeBoundSeconds ? "met" : "NOT met");
    std::printf("  of which the archive file %.4f s CPU (best of %d, from record texts decoded beforehand)\n",
                archiveOnlyCpu, kRuns);
    std::printf(
        "  load average              %s  (wall time exceeds CPU time when other jobs share the cores)\n",
        LoadAverage().c_str());
    std::printf("  peak memory               %ld KiB before, %ld KiB after converting\n", rssBefore,
                rssAfter);
    std::printf("  growth while converting   %.2f x the input size\n",
                static_cast<double>(rssAfter - rssBefore) * 1024.0 / inputBytes);
    // A missed bound is only printed; the exit code is 1 just for an exception in the measured
    // parts.
    return 0;
}
