#include "tempfile/FileLayouts.hpp"

#include "tempfile/TempFileData.hpp"
#include "tempfile/ValueLines.hpp"

namespace vexa {

namespace {

void Line(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

} // namespace

void WriteFixedBlock(const TTempFileData& data, std::string& out) {
    auto v = [&data](int valueId, int formatCode) { return data.FormatValue(valueId, formatCode); };

    // The creation time goes in as two fields: date and time.
    std::string created = v(4, 1);
    if (const auto blank = created.find(' '); blank != std::string::npos) {
        created[blank] = ',';
    }
    Line(out, created + "," + v(1, 4) + "," + v(7, 1));

    const std::string mech = data.FMechCounter >= 0 ? v(16, 6) : std::string();
    Line(out, v(10, 2) + "," + v(13, 6) + "," + v(14, 6) + "," + mech + ",,,");

    Line(out, v(11, 3) + "," + v(17, 5) + "," + v(12, 2));
    Line(out, v(2, 4) + "," + v(3, 4) + "," + v(18, 6) + "|" + v(19, 0) + "|" + v(20, 0) + ",");
    Line(out, v(23, 0) + "," + v(24, 0) + "," + v(25, 0) + ",");

    const std::string cpCode = v(26, 0).empty() ? std::string() : v(26, 5);
    Line(out, cpCode + "," + v(27, 0));

    std::string bom = v(15, 6);
    if (bom == "-1") {
        bom.clear();
    }
    Line(out, v(28, 6) + "," + bom + ",");
    Line(out, "0");

    WriteHexLines(data.FData, out);
}

void WriteKeyBlock(const TTempFileData& data, const TKeyTable& table, std::string& out) {
    Line(out, table.Section);
    for (const TKeyRow& row : table.Rows) {
        const TCAndSRecord& r = row.Record;
        std::string value = data.FormatValue(r.ValueId, r.FormatCode);
        if (r.Omit && value == r.OmitText) {
            continue;
        }
        Line(out, std::string(row.Key) + "=" + value);
    }
    Line(out, table.NextSection);
    if (table.ValueLines == TValueLineForm::XLines) {
        WriteXLines(data.FData, out);
    } else {
        WriteHexLines(data.FData, out);
    }
}

} // namespace vexa
