// Storing what was read of a logger: an archive file per Kyto-20 archive,
// a temp file per Kyto-10 logger, and the .AI dumps of the DEBUG.RO mode.
#include "archive/ArchiveFile.hpp"
#include "files/OutputFile.hpp"
#include "files/UniqueNames.hpp"
#include "hexstream/HexLineStream.hpp"
#include "readout/ReadoutRun.hpp"
#include "readout/ReadoutTexts.hpp"
#include "records/HexToText.hpp"
#include "tempfile/DeviceTempFile.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"

#include <random>

namespace vexa {

namespace {

std::string LineFromEnd(const std::vector<std::string>& lines, std::size_t fromEnd) {
    return lines.size() >= fromEnd ? lines[lines.size() - fromEnd] : std::string();
}

} // namespace

int32_t TReadoutRun::StoreDevice() {
    return IsKyto20 ? StoreArchiveFile() : StoreTempFile();
}

int32_t TReadoutRun::StoreArchiveFile() {
    THexToText decoder; // fresh per archive: its record sequence starts anew

    std::vector<std::string> infoList = DeviceData;
    infoList.insert(infoList.end(), ArchiveInfo.begin(), ArchiveInfo.end());
    if (DebugMode()) WriteArchiveInfoDump(infoList);

    decoder.SetTypeString(LineFromEnd(infoList, 1));
    decoder.SetFormatString(LineFromEnd(infoList, 2));
    decoder.SetNameString(LineFromEnd(infoList, 3));

    TArchiveFileBuilder builder(*ArchivDef, ArchiveFileSourceFromInfo(std::move(infoList), DeviceNo));
    builder.Reserve(static_cast<std::size_t>(ArchiveData.Size()) * 2);
    TRowPeriod period;
    std::string line;
    std::string decoded;
    ArchiveData.SetPosition(0);
    while (ArchiveData.Position() < ArchiveData.Size()) {
        ReadStreamLine(ArchiveData, line);
        if (line.empty()) continue;
        decoder.Convert(line, decoded);
        period.Add(RowTimeStamp(builder.AddRecord(decoded)));
    }

    // Written with the logger's other files once the Vexa has reported its
    // end, right before the deletion.
    pendingFiles_.push_back({builder.TakeContent(), ArchivDef->FArchiveNo, PeriodText(period)});
    return DRV_OK;
}

void TReadoutRun::WritePendingArchiveFiles() {
    for (const TPendingArchiveFile& file : pendingFiles_) {
        const std::string path = WriteArchiveFile(params_.ArcPath, file.Content);
        Host().AddMessage(
            3, Format("Ausgelesenes Gerät: %s, Archiv %d%s gespeichert in '%s'",
                      {ToDisplayText(DeviceNo), file.ArchiveNo, file.Period, ToDisplayText(path)}));
    }
    pendingFiles_.clear();
}

int32_t TReadoutRun::StoreTempFile() {
    const std::string path = JoinPath(params_.TempPath, GetUniqueNameTemp(params_.TempPath, 0, TempOptions));

    // Read before the file is written: a readout time that is not valid must
    // not leave a file behind for a logger that stays in the Vexa.
    TDateTime readout = DecodeDateText(DeviceDataValue(DeviceData, "DATE-READOUT"));
    if (const std::string time = DeviceDataValue(DeviceData, "TIME-READOUT"); !time.empty())
        readout += DecodeTimeText(time);

    WriteDeviceTempFile(path, DeviceData, &ArchiveData, 1);
    Host().AddMessage(3, Format("Ausgelesenes Gerät: %s (ausgelesen am: %s) gespeichert in '%s'",
                                {ToDisplayText(DeviceNo), DateTimeToStr(readout), ToDisplayText(path)}));
    return kReadDeviceFinished;
}

void TReadoutRun::WriteArchiveInfoDump(const std::vector<std::string>& infoList) const {
    std::string text;
    for (const std::string& line : infoList) {
        text += line;
        text += "\r\n";
    }
    // A diagnostic file under a random name; a name already taken (by an
    // earlier dump) is never replaced, another number is drawn instead.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int32_t> number(0, 2147483646);
    for (int attempt = 0;; ++attempt) {
        try {
            WriteFileAtomically(params_.ArchiveInfoDumpDir, std::to_string(number(random)) + ".AI", text);
            return;
        } catch (const EFileExists&) {
            if (attempt == 9) throw;
        }
    }
}

} // namespace vexa
