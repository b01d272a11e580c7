// The version information of a file as the about box and the start-up log
// show it: the translation and the ten string values of its version block.
#pragma once

#include <string>

namespace vexa {

class TFileVersionInfo {
public:
    // For the running program (/proc/self/exe). When that path cannot be
    // found, ExecutableFile and every value stay empty.
    TFileVersionInfo();
    explicit TFileVersionInfo(std::string executableFile);

    const std::string& ExecutableFile() const { return executableFile_; }
    // Stores the path and reads its block again; a file without a block (or
    // no such file) leaves every value empty.
    void SetExecutableFile(std::string executableFile);

    // The first translation as eight upper-case hex digits: language, then
    // code page ("040704E4"). Empty without a translation table, and then
    // no value can be located either.
    const std::string& CountryCode() const { return countryCode_; }
    const std::string& CompanyName() const { return companyName_; }
    const std::string& FileDescription() const { return fileDescription_; }
    const std::string& FileVersion() const { return fileVersion_; }
    const std::string& InternalName() const { return internalName_; }
    const std::string& LegalCopyright() const { return legalCopyright_; }
    const std::string& LegalTradeMarks() const { return legalTradeMarks_; }
    const std::string& OriginalFilename() const { return originalFilename_; }
    const std::string& ProductName() const { return productName_; }
    const std::string& ProductVersion() const { return productVersion_; }
    const std::string& Comments() const { return comments_; }

private:
    void ReadBlock();

    std::string executableFile_;
    std::string countryCode_;
    std::string companyName_;
    std::string fileDescription_;
    std::string fileVersion_;
    std::string internalName_;
    std::string legalCopyright_;
    std::string legalTradeMarks_;
    std::string originalFilename_;
    std::string productName_;
    std::string productVersion_;
    std::string comments_;
};

// The translation text of a block ("0407 04E4", more entries after commas)
// as a country code ("040704E4"); empty when the first entry is not two hex
// numbers of at most four digits.
std::string CountryCodeFromTranslation(const std::string& translation);

} // namespace vexa
