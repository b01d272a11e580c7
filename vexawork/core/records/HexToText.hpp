// THexToText: decodes the record lines of a Kyto-20 archive by the three
// description texts the Vexa sends with each archive (field types, field
// formats, field names) into record texts such as
// (2024-03-15,12:30:45)(     123.45)(     7).
#pragma once

#include "vexa/common/Exception.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

class EH2TError : public Exception {
public:
    using Exception::Exception;
};

// "Typstring und/oder Formatstring nicht gesetzt"
class EH2TNoData : public EH2TError {
public:
    using EH2TError::EH2TError;
};

// "Keine Sequenznummer angegeben"
class EH2TNoSeqNo : public EH2TError {
public:
    using EH2TError::EH2TError;
};

// "Falsche Reihenfolge der Datensätze (Soll: %d  Ist:%d)"
class EH2TWrongSeqNo : public EH2TError {
public:
    using EH2TError::EH2TError;
};

// A type description names a field type outside 0..31:
// "Unbekannter Feldtyp %d in Feld %d"
class EH2TWrongFieldType : public EH2TError {
public:
    using EH2TError::EH2TError;
};

struct THexField {
    int32_t FieldType = 0; // 0..31
    int32_t Format = 0;
    std::string Name; // at most 15 characters; the unit for formats "*" and "+"
};

class THexToText {
public:
    THexToText() { Clear(); }
    virtual ~THexToText() = default;

    // Description texts empty, no fields, no record seen yet.
    void Clear();

    // Each setter rebuilds the field table when the text differs from the
    // stored one. The rebuild raises EH2TWrongFieldType for a field type
    // outside 0..31 and then leaves the table empty.
    void SetTypeString(std::string_view text);
    void SetFormatString(std::string_view text);
    void SetNameString(std::string_view text);

    // Decodes one record line "X<seq>=<hex bytes>" into `result`. Raises
    // EH2TNoData, EH2TNoSeqNo, EH2TWrongSeqNo and EConvertError (integer
    // texts, text pairs, impossible time stamps).
    void Convert(std::string_view line, std::string& result);
    std::string Convert(std::string_view line);

    const std::string& TypeString() const { return FTypeString; }
    const std::string& FormatString() const { return FFormatString; }
    const std::string& NameString() const { return FNameString; }
    const std::vector<THexField>& Fields() const { return FFields; }
    int32_t LastSeqNo() const { return FLastSeqNo; }

private:
    void BuildFieldTable();
    void CheckSeqNo(std::string_view line, std::string& data);

    std::string FTypeString;
    std::string FFormatString;
    std::string FNameString;
    std::vector<THexField> FFields;
    int32_t FLastSeqNo = 0;
};

} // namespace vexa
