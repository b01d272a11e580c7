#include "readout/LoggerStore.hpp"

#include "archive/ArchiveFile.hpp"
#include "devicedata/ArchiveInfo.hpp"
#include "devicedata/DeviceDataLines.hpp"
#include "files/OutputFile.hpp"
#include "files/UniqueNames.hpp"
#include "readout/DebugMarker.hpp"
#include "readout/DeviceDataFile.hpp"
#include "readout/ReadoutTexts.hpp"
#include "readout/TempOptions.hpp"
#include "records/HexToText.hpp"
#include "stream/StreamLines.hpp"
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

LoggerStore::LoggerStore(const ReadoutParams& params, OperationHost& host, ReadoutState& state)
    : params_(params), host_(host), state_(state) {}

LoggerStore::~LoggerStore() = default;

void LoggerStore::LoadDefinitions() {
    // A missing definition file ends the run before any driver is loaded.
    archivDef_ = std::make_unique<TArchivDef>(JoinPath(params_.ProgramDir, kArchivDefFile));
    archivDef_->CheckDefinitions(); // a mistyped number ends the run before the Vexa is touched
}

void LoggerStore::LoadTempOptions() {
    tempOptions_ = BuildTempOptions(params_.TempFormat, params_.TempNoFormat);
}

void LoggerStore::StartLogger() {
    pending_.clear();
    written_.clear();
}

void LoggerStore::Release() {
    pending_.clear();
    archivDef_.reset();
}

int32_t LoggerStore::StoreDevice() {
    return state_.IsKyto20 ? StoreArchiveFile() : StoreTempFile();
}

int32_t LoggerStore::StoreArchiveFile() {
    THexToText decoder; // fresh per archive: its record sequence starts anew

    std::vector<std::string> infoList = state_.DeviceData;
    infoList.insert(infoList.end(), state_.ArchiveInfo.begin(), state_.ArchiveInfo.end());
    if (DebugMarkerPresent(params_.ProgramDir)) WriteArchiveInfoDump(infoList);

    decoder.SetTypeString(LineFromEnd(infoList, 1));
    decoder.SetFormatString(LineFromEnd(infoList, 2));
    decoder.SetNameString(LineFromEnd(infoList, 3));

    ArchiveFileSource source = ArchiveFileSourceFromInfo(std::move(infoList), state_.DeviceNo);
    source.ArchiveInfoEmpty = IsEmptyArchiveInfo(state_.ArchiveInfo);
    ArchiveFileBuilder builder(*archivDef_, source);
    // So that the messages, the place of an error and the file all name the
    // same archive.
    state_.ArchiveNo = builder.ArchiveNo();
    builder.Reserve(static_cast<std::size_t>(state_.ArchiveData.Size()) * 2);
    RowPeriod period;
    std::string line;
    std::string decoded;
    int32_t recordNo = 0;
    state_.ArchiveData.SetPosition(0);
    while (state_.ArchiveData.Position() < state_.ArchiveData.Size()) {
        ReadStreamLine(state_.ArchiveData, line);
        if (line.empty()) continue;
        ++recordNo;
        try {
            decoder.Convert(line, decoded);
            period.Add(RowTimeStamp(builder.AddRecord(decoded)));
        } catch (const std::exception& e) {
            RaiseRecordError(e, recordNo);
        }
    }

    PendingFile file;
    file.Kind = PendingKind::ArchiveFile;
    file.Content = builder.TakeContent();
    file.ArchiveNo = builder.ArchiveNo();
    file.Period = PeriodText(period);
    // An archive type without columns is allowed, but its records end up
    // nowhere: the messages say so.
    if (archivDef_->ColCount() == 0) file.DroppedRecords = recordNo;
    file.ArchiveType = archivDef_->ArchiveType();
    pending_.push_back(std::move(file));
    return DRV_OK;
}

int32_t LoggerStore::StoreTempFile() {
    // Everything that can fail is done before any file exists.
    TDateTime readout = 0;
    try {
        readout = DecodeDateText(DeviceDataValue(state_.DeviceData, "DATE-READOUT"));
    } catch (const EConvertError& e) {
        throw EConvertError(Format(Tr("Readout", "%s (Feld %s)"), {e.what(), "DATE-READOUT"}));
    }
    if (const std::string time = DeviceDataValue(state_.DeviceData, "TIME-READOUT"); !time.empty()) {
        try {
            readout += DecodeTimeText(time);
        } catch (const EConvertError& e) {
            throw EConvertError(Format(Tr("Readout", "%s (Feld %s)"), {e.what(), "TIME-READOUT"}));
        }
    }

    TTempFileData data;
    FillTempFileData(data, state_.DeviceData, &state_.ArchiveData, Now());
    PendingFile file;
    file.Kind = PendingKind::TempFile;
    file.Content = data.BuildFile(1);
    file.ReadoutTime = DateTimeToStr(readout);
    pending_.push_back(std::move(file));
    return RD_DEVICEFINISHED;
}

// A Kyto-20 logger whose end came without an archive to store (or with
// archive information no archive followed): what it delivered is kept as
// text, so that nothing it sent is lost when it is deleted.
void LoggerStore::StoreDeviceDataFile() {
    std::vector<std::string> lines = state_.DeviceData;
    lines.insert(lines.end(), state_.ArchiveInfo.begin(), state_.ArchiveInfo.end());
    PendingFile file;
    file.Kind = PendingKind::DeviceDataFile;
    file.Content = DeviceDataFileContent(lines);
    pending_.push_back(std::move(file));
}

void LoggerStore::WriteLoggerFiles() {
    for (const PendingFile& file : pending_) {
        const std::string path = WritePendingFile(file);
        written_.push_back(path);
        const std::string device = ToDisplayText(state_.DeviceNo);
        switch (file.Kind) {
        case PendingKind::ArchiveFile:
            host_.AddMessage(kMsgStoredDevice,
                             Format(Tr("Readout", "Ausgelesenes Gerät: %s, Archiv %d%s gespeichert in '%s'"),
                                    {device, file.ArchiveNo, file.Period, ToDisplayText(path)}));
            if (file.DroppedRecords > 0) {
                host_.AddMessage(
                    3,
                    Format(Tr("Readout", "Archiv %d von Gerät %s: %d Datensätze nicht in die Archivdatei "
                                         "geschrieben, weil der Abschnitt [%s] in ARCHIV.DEF keine Spalten "
                                         "hat (COLS=0)"),
                           {file.ArchiveNo, device, file.DroppedRecords, file.ArchiveType}));
            }
            break;
        case PendingKind::TempFile:
            host_.AddMessage(
                3, Format(Tr("Readout", "Ausgelesenes Gerät: %s (ausgelesen am: %s) gespeichert in '%s'"),
                          {device, file.ReadoutTime, ToDisplayText(path)}));
            break;
        case PendingKind::DeviceDataFile:
            host_.AddMessage(
                3,
                Format(Tr("Readout", "Ausgelesenes Gerät: %s, Gerätedaten ohne Archiv gespeichert in '%s'"),
                       {device, ToDisplayText(path)}));
            break;
        }
    }
    pending_.clear();
}

std::string LoggerStore::WritePendingFile(const PendingFile& file) {
    switch (file.Kind) {
    case PendingKind::ArchiveFile:
        return WriteArchiveFile(params_.ArcPath, file.Content);
    case PendingKind::TempFile:
        // The next number when another readout takes the name first.
        return WriteNewTempFile(params_.TempPath, 0, tempOptions_, file.Content);
    case PendingKind::DeviceDataFile:
        return WriteDeviceDataFile(params_.LogPath, state_.DeviceNo, Now(), file.Content);
    }
    throw std::logic_error("unknown kind of logger file");
}

void LoggerStore::RemoveLoggerFiles() {
    // The logger stays in the Vexa: the next readout writes these again.
    for (const std::string& path : written_) {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) {
            host_.AddMessage(
                3, Format(Tr("Readout", "Datei '%s' von Gerät %s konnte nicht entfernt werden: %s; bitte von "
                                        "Hand löschen, das Gerät bleibt im Vexa"),
                          {ToDisplayText(path), ToDisplayText(state_.DeviceNo),
                           SystemErrorText(error.value())}));
        } else {
            host_.AddMessage(
                3, Format(Tr("Readout", "Datei '%s' von Gerät %s wieder entfernt, das Gerät bleibt im Vexa"),
                          {ToDisplayText(path), ToDisplayText(state_.DeviceNo)}));
        }
    }
    written_.clear();
    pending_.clear();
}

std::string LoggerStore::WrittenFilesText() const {
    std::string text;
    for (const std::string& path : written_) {
        if (!text.empty()) text += ", ";
        text += "'" + ToDisplayText(path) + "'";
    }
    return text;
}

void LoggerStore::WriteArchiveInfoDump(const std::vector<std::string>& infoList) const {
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
