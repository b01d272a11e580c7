/*
 * Decodes record lines with a field table built from three bracketed description texts. Each
 * setter rebuilds the table from all three, so between two setter calls it can mix new and old
 * descriptions, and Convert belongs after the last one. Convert checks the sequence number first,
 * then walks the data field by field through the type and format steps. The sequence count lives
 * across calls and is not reset by a new description; Clear starts it again.
 */
#include "records/HexToText.hpp"

#include "records/FieldSteps.hpp"
#include "records/FieldTables.hpp"
#include "records/NumberText.hpp"
#include "tokens/Tokenlib.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa {

namespace {

constexpr std::size_t kMaxNameLength = 15;

// Removes the next "(...)" item from the front of `text` and returns what
// stood between the parentheses; text before the "(" is skipped.
std::string NextBracketText(std::string& text) {
    std::string skipped;
    std::string item;
    GetToken(text, '(', skipped);
    GetToken(text, ')', item);
    return item;
}

// An item that is no number counts as 0, for field type and format alike.
int32_t NextBracketNumber(std::string& text) {
    return StrToIntDef(NextBracketText(text), 0);
}

// Adds one with the wrap-around of 32-bit arithmetic instead of overflowing.
int32_t Increment(int32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + 1u);
}

} // namespace

void THexToText::Clear() {
    FTypeString.clear();
    FFormatString.clear();
    FNameString.clear();
    FFields.clear();
    FLastSeqNo = 0;
}

void THexToText::SetTypeString(std::string_view text) {
    if (text == FTypeString) return;
    FTypeString = text;
    BuildFieldTable();
}

void THexToText::SetFormatString(std::string_view text) {
    if (text == FFormatString) return;
    FFormatString = text;
    BuildFieldTable();
}

void THexToText::SetNameString(std::string_view text) {
    if (text == FNameString) return;
    FNameString = text;
    BuildFieldTable();
}

void THexToText::BuildFieldTable() {
    // Emptied before parsing and filled only at the end: if a field type raises, no half-built
    // table remains and Convert reports missing descriptions.
    FFields.clear();
    std::string types = FTypeString;
    std::string formats = FFormatString;
    std::string names = FNameString;
    std::vector<THexField> fields;
    // The shorter of types and formats sets the number of fields. Names may run out earlier; such
    // fields get an empty name, which means 5 decimals for the unit formats.
    while (!types.empty() && !formats.empty()) {
        THexField field;
        field.FieldType = NextBracketNumber(types);
        field.Format = NextBracketNumber(formats);
        field.Name = NextBracketText(names).substr(0, kMaxNameLength);
        if (field.FieldType < 0 || field.FieldType >= records::FieldTypeCount)
            throw EH2TWrongFieldType(Format(Tr("Records", "Unbekannter Feldtyp %d in Feld %d"),
                                            {field.FieldType, static_cast<int64_t>(fields.size()) + 1}));
        fields.push_back(std::move(field));
    }
    FFields = std::move(fields);
}

void THexToText::CheckSeqNo(std::string_view line, std::string& data) {
    // The head is the text before the first "=", the data the text after it.
    data.assign(line);
    std::string head;
    GetToken(data, '=', head);
    if (data.empty() || head.empty() || (head[0] != 'X' && head[0] != 'x'))
        throw EH2TNoSeqNo(Tr("Records", "Keine Sequenznummer angegeben"));

    int32_t number = 0;
    if (!TryStrToInt(std::string_view(head).substr(1, 10), number))
        throw EH2TNoSeqNo(Tr("Records", "Keine Sequenznummer angegeben"));

    // 0 stands for "no record seen yet", so the first record may carry any number and sets the
    // start.
    if (FLastSeqNo == 0) {
        FLastSeqNo = number;
        return;
    }
    // The count advances before the comparison, so it moves on even when the check fails. After 7,
    // the line X9 raises with 8 expected; a second X9 is then accepted.
    FLastSeqNo = Increment(FLastSeqNo);
    if (FLastSeqNo != number)
        throw EH2TWrongSeqNo(Format(Tr("Records", "Falsche Reihenfolge der Datensätze (Soll: %d  Ist:%d)"),
                                    {FLastSeqNo, number}));
}

void THexToText::Convert(std::string_view line, std::string& result) {
    result.clear();
    if (FFields.empty()) throw EH2TNoData(Tr("Records", "Typstring und/oder Formatstring nicht gesetzt"));
    std::string data;
    CheckSeqNo(line, data);

    std::string out;
    std::size_t position = 0;
    // With types 4 and 3 and formats 19 and 2, X1=65F43F75007B gives 8 characters to the first
    // field and 4 to the second: (2024-03-15,12:30:45)(  1.23).
    for (const THexField& field : FFields) {
        const std::size_t length = 2 * static_cast<std::size_t>(records::FieldSize(field.FieldType));
        std::string text;
        // Fields beyond the end of a short record, and fields of 0 bytes, stay empty.
        const std::string_view hex =
            position < data.size() ? std::string_view(data).substr(position, length) : std::string_view();
        if (!hex.empty()) {
            text = records::ApplyTypeStep(field, hex);
            records::ApplyFormatStep(field, text);
        }
        // Advances by the full field size even past the end of the data, so a short record still
        // yields one pair of parentheses per field.
        position += length;
        out += '(';
        out += text;
        out += ')';
    }
    // Handed over only when every field is decoded; after an exception the caller's text is empty,
    // though the record has already been counted.
    result = std::move(out);
}

std::string THexToText::Convert(std::string_view line) {
    std::string result;
    Convert(line, result);
    return result;
}

} // namespace vexa
