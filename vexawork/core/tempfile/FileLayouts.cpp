/*
 * Lays out a TTempFileData as text, appending to out and leaving the data unchanged. Values pass
 * through FormatValue, which takes a value id and a format code. The fixed block has its order
 * written out in code and marks absent values by empty fields, since position is what identifies
 * them; the key block follows the rows of a table and can leave lines out. Both end with the
 * series in FData.
 */
#include "tempfile/FileLayouts.hpp"

#include "tempfile/TempFileData.hpp"
#include "tempfile/TempValues.hpp"
#include "tempfile/ValueLines.hpp"

namespace vexa {

namespace {

void Line(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

} // namespace

void WriteFixedBlock(const TTempFileData& data, std::string& out) {
    auto v = [&data](TempValue value, TempFormat format) {
        return data.FormatValue(static_cast<int>(value), static_cast<int>(format));
    };

    // The creation time goes in as two fields: date and time.
    std::string created = v(TempValue::Created, TempFormat::DateTime);
    // Only the creation text is split; the readout later in this line keeps the form FormatValue
    // gives it.
    if (const auto blank = created.find(' '); blank != std::string::npos) {
        created[blank] = ',';
    }
    Line(out, created + "," + v(TempValue::DeviceNo, TempFormat::Int64) + "," +
                  v(TempValue::Readout, TempFormat::DateTime));

    const std::string mech =
        data.FMechCounter >= 0 ? v(TempValue::MechCounter, TempFormat::General) : std::string();
    Line(out, v(TempValue::SwVersion, TempFormat::Int) + "," + v(TempValue::TotCounter, TempFormat::General) +
                  "," + v(TempValue::AdjCounter, TempFormat::General) + "," + mech + ",,,");

    Line(out, v(TempValue::StateRegister, TempFormat::IntHex) + "," +
                  v(TempValue::CpValue, TempFormat::CpValueCode) + "," +
                  v(TempValue::Interval, TempFormat::Int));
    Line(out, v(TempValue::CustomerNo, TempFormat::Int64) + "," + v(TempValue::CounterNo, TempFormat::Int64) +
                  "," + v(TempValue::CalcFactor, TempFormat::General) + "|" +
                  v(TempValue::Dimension, TempFormat::Text) + "|" + v(TempValue::ValueId, TempFormat::Text) +
                  ",");
    Line(out, v(TempValue::DeviceOld, TempFormat::Text) + "," + v(TempValue::CustomerOld, TempFormat::Text) +
                  "," + v(TempValue::CounterOld, TempFormat::Text) + ",");

    // The Text form serves as the test for an old value; the code form is asked for only when that
    // is not empty.
    const std::string cpCode = v(TempValue::CpValueOld, TempFormat::Text).empty()
                                   ? std::string()
                                   : v(TempValue::CpValueOld, TempFormat::CpValueCode);
    Line(out, cpCode + "," + v(TempValue::IntervalOld, TempFormat::Text));

    std::string bom = v(TempValue::AdjCounterBom, TempFormat::General);
    // Compared as text, so exactly "-1" becomes an empty field, while "-1.5" would be written as
    // it is.
    if (bom == "-1") {
        bom.clear();
    }
    Line(out, v(TempValue::AdjCounterOld, TempFormat::General) + "," + bom + ",");
    Line(out, "0");

    WriteHexLines(data.FData, out);
}

void WriteKeyBlock(const TTempFileData& data, const KeyTable& table, std::string& out) {
    Line(out, table.Section);
    for (const KeyRow& row : table.Rows) {
        const TCAndSRecord& r = row.Record;
        std::string value = data.FormatValue(r.ValueId, r.FormatCode);
        // A row is dropped only when it allows omission and its whole formatted value equals
        // OmitText; without Omit even an empty value gives a "KEY=" line.
        if (r.Omit && value == r.OmitText) {
            continue;
        }
        Line(out, std::string(row.Key) + "=" + value);
    }
    Line(out, table.NextSection);
    // Any form other than XLines gets the hex lines.
    if (table.ValueLines == ValueLineForm::XLines) {
        WriteXLines(data.FData, out);
    } else {
        WriteHexLines(data.FData, out);
    }
}

} // namespace vexa
