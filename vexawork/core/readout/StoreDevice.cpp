// Storing what was read of a logger: an archive file per Kyto-20 archive,
// a temp file per Kyto-10 logger, and the .AI dumps of the DEBUG.RO mode.
// The files are built in memory and written as one set at the logger's end.
#include "archive/ArchiveFile.hpp"
#include "devicedata/ArchiveInfo.hpp"
#include "devicedata/DeviceDataLines.hpp"
#include "files/OutputFile.hpp"
#include "files/UniqueNames.hpp"
#include "hexstream/HexLineStream.hpp"
#include "readout/DeviceDataFile.hpp"
#include "readout/ReadoutRun.hpp"
#include "readout/ReadoutTexts.hpp"
#include "records/HexToText.hpp"
#include "tempfile/DeviceTempFile.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace vexa {

namespace {

std::string LineFromEnd(const std::vector<std::string>& lines, std::size_t fromEnd) {
    return lines.size() >= fromEnd ? lines[lines.size() - fromEnd] : std::string();
}

// The message of a record that cannot be stored names the record.
[[noreturn]] void RaiseRecordError(const std::exception& error, int32_t recordNo) {
    throw Exception(Format(Tr("Readout", "%s (Datensatz %d)"), {std::string(error.what()), recordNo}));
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

    TArchiveFileSource source = ArchiveFileSourceFromInfo(std::move(infoList), DeviceNo);
    source.ArchiveInfoEmpty = IsEmptyArchiveInfo(ArchiveInfo);
    TArchiveFileBuilder builder(*ArchivDef, source);
    // So that the messages, the place of an error and the file all name the
    // same archive.
    ArchiveNo = builder.ArchiveNo();
    builder.Reserve(static_cast<std::size_t>(ArchiveData.Size()) * 2);
    TRowPeriod period;
    std::string line;
    std::string decoded;
    int32_t recordNo = 0;
    ArchiveData.SetPosition(0);
    while (ArchiveData.Position() < ArchiveData.Size()) {
        ReadStreamLine(ArchiveData, line);
        if (line.empty()) continue;
        ++recordNo;
        try {
            decoder.Convert(line, decoded);
            period.Add(RowTimeStamp(builder.AddRecord(decoded)));
        } catch (const std::exception& e) {
            RaiseRecordError(e, recordNo);
        }
    }

    TPendingFile file;
    file.Kind = TPendingKind::ArchiveFile;
    file.Content = builder.TakeContent();
    file.ArchiveNo = builder.ArchiveNo();
    file.Period = PeriodText(period);
    // An archive type without columns is allowed, but its records end up
    // nowhere: the messages say so.
    if (ArchivDef->ColCount() == 0) file.DroppedRecords = recordNo;
    file.ArchiveType = ArchivDef->ArchiveType();
    PendingFiles.push_back(std::move(file));
    return DRV_OK;
}

int32_t TReadoutRun::StoreTempFile() {
    // Everything that can fail is done before any file exists.
    TDateTime readout = 0;
    try {
        readout = DecodeDateText(DeviceDataValue(DeviceData, "DATE-READOUT"));
    } catch (const EConvertError& e) {
        throw EConvertError(Format(Tr("Readout", "%s (Feld %s)"), {e.what(), "DATE-READOUT"}));
    }
    if (const std::string time = DeviceDataValue(DeviceData, "TIME-READOUT"); !time.empty()) {
        try {
            readout += DecodeTimeText(time);
        } catch (const EConvertError& e) {
            throw EConvertError(Format(Tr("Readout", "%s (Feld %s)"), {e.what(), "TIME-READOUT"}));
        }
    }

    TTempFileData data;
    FillTempFileData(data, DeviceData, &ArchiveData, Now());
    TPendingFile file;
    file.Kind = TPendingKind::TempFile;
    file.Content = data.BuildFile(1);
    file.ReadoutTime = DateTimeToStr(readout);
    PendingFiles.push_back(std::move(file));
    return RD_DEVICEFINISHED;
}

// A Kyto-20 logger whose end came without an archive to store (or with
// archive information no archive followed): what it delivered is kept as
// text, so that nothing it sent is lost when it is deleted.
void TReadoutRun::StoreDeviceDataFile() {
    std::vector<std::string> lines = DeviceData;
    lines.insert(lines.end(), ArchiveInfo.begin(), ArchiveInfo.end());
    TPendingFile file;
    file.Kind = TPendingKind::DeviceDataFile;
    file.Content = DeviceDataFileContent(lines);
    PendingFiles.push_back(std::move(file));
}

void TReadoutRun::WriteLoggerFiles() {
    for (const TPendingFile& file : PendingFiles) {
        const std::string path = WritePendingFile(file);
        WrittenFiles.push_back(path);
        const std::string device = ToDisplayText(DeviceNo);
        switch (file.Kind) {
        case TPendingKind::ArchiveFile:
            Host().AddMessage(3,
                              Format(Tr("Readout", "Ausgelesenes Gerät: %s, Archiv %d%s gespeichert in '%s'"),
                                     {device, file.ArchiveNo, file.Period, ToDisplayText(path)}));
            if (file.DroppedRecords > 0) {
                Host().AddMessage(
                    3,
                    Format(Tr("Readout", "Archiv %d von Gerät %s: %d Datensätze nicht in die Archivdatei "
                                         "geschrieben, weil der Abschnitt [%s] in ARCHIV.DEF keine Spalten "
                                         "hat (COLS=0)"),
                           {file.ArchiveNo, device, file.DroppedRecords, file.ArchiveType}));
            }
            break;
        case TPendingKind::TempFile:
            Host().AddMessage(
                3, Format(Tr("Readout", "Ausgelesenes Gerät: %s (ausgelesen am: %s) gespeichert in '%s'"),
                          {device, file.ReadoutTime, ToDisplayText(path)}));
            break;
        case TPendingKind::DeviceDataFile:
            Host().AddMessage(
                3,
                Format(Tr("Readout", "Ausgelesenes Gerät: %s, Gerätedaten ohne Archiv gespeichert in '%s'"),
                       {device, ToDisplayText(path)}));
            break;
        }
    }
    PendingFiles.clear();
}

std::string TReadoutRun::WritePendingFile(const TPendingFile& file) {
    switch (file.Kind) {
    case TPendingKind::ArchiveFile:
        return WriteArchiveFile(Params.ArcPath, file.Content);
    case TPendingKind::TempFile:
        // The next number when another readout takes the name first.
        return WriteNewTempFile(Params.TempPath, 0, TempOptions, file.Content);
    case TPendingKind::DeviceDataFile:
        return WriteDeviceDataFile(Params.LogPath, DeviceNo, Now(), file.Content);
    }
    throw std::logic_error("unknown kind of logger file");
}

void TReadoutRun::RemoveLoggerFiles() {
    // The logger stays in the Vexa: the next readout writes these again.
    for (const std::string& path : WrittenFiles) {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) {
            Host().AddMessage(
                3, Format(Tr("Readout", "Datei '%s' von Gerät %s konnte nicht entfernt werden: %s; bitte von "
                                        "Hand löschen, das Gerät bleibt im Vexa"),
                          {ToDisplayText(path), ToDisplayText(DeviceNo), SystemErrorText(error.value())}));
        } else {
            Host().AddMessage(
                3, Format(Tr("Readout", "Datei '%s' von Gerät %s wieder entfernt, das Gerät bleibt im Vexa"),
                          {ToDisplayText(path), ToDisplayText(DeviceNo)}));
        }
    }
    WrittenFiles.clear();
    PendingFiles.clear();
}

std::string TReadoutRun::WrittenFilesText() const {
    std::string text;
    for (const std::string& path : WrittenFiles) {
        if (!text.empty()) text += ", ";
        text += "'" + ToDisplayText(path) + "'";
    }
    return text;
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
            WriteFileAtomically(Params.ArchiveInfoDumpDir, std::to_string(number(random)) + ".AI", text);
            return;
        } catch (const EFileExists&) {
            if (attempt == 9) throw;
        }
    }
}

} // namespace vexa
