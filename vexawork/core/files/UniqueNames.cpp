/*
 * Finds unused names by listing the target directory and comparing in upper case. For temp names
 * the option bits choose a numbering mode, and numbers are tried upwards until an extension is
 * free; archive names are drawn from tick count and random number until a stem is free. A search
 * reserves nothing, so another writer can take the name afterwards. WriteNewTempFile closes that
 * gap by letting the write itself fail on an existing name and then searching again.
 */
#include "files/UniqueNames.hpp"

#include "files/DirectoryNames.hpp"
#include "files/OutputFile.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Tmpext_int.h"

#include <random>
#include <string_view>
#include <unordered_set>

namespace vexa {

namespace {

// The mode letter goes to NumToExt; highest is the last number tried, itself included.
struct NumberingMode {
    char mode;
    int32_t highest;
};

NumberingMode ModeOf(int32_t options) {
    if (options & TempOption::AlphaNumeric) {
        return {'A', 46656};
    }
    if (options & TempOption::Hex) {
        return {'H', 4095};
    }
    return {'N', 999};
}

std::string LetterOf(int32_t options) {
    if (options & TempOption::LetterZ) {
        return "Z";
    }
    if (options & TempOption::LetterX) {
        return "X";
    }
    return "";
}

// Every extension that "TEMP*.<ext>" would find: for each name beginning
// with TEMP, the text after each dot that follows the TEMP (the asterisk
// may span dots).
std::unordered_set<std::string> TakenTempExtensions(const std::string& directory) {
    std::unordered_set<std::string> taken;
    for (const std::string& name : ListUpperCaseNames(directory)) {
        if (name.rfind("TEMP", 0) != 0) {
            continue;
        }
        // "TEMPX.A.001" yields both "A.001" and "001". The search starts at 4, just behind TEMP.
        for (auto dot = name.find('.', 4); dot != std::string::npos; dot = name.find('.', dot + 1)) {
            taken.insert(name.substr(dot + 1));
        }
    }
    return taken;
}

bool ArcStemTaken(const std::string& directory, const std::string& stem) {
    // The prefix ends in ".AG", so an extension such as .AGX blocks the stem as well as .AGR.
    const std::string prefix = AsciiUpper(stem) + ".AG";
    for (const std::string& name : ListUpperCaseNames(directory)) {
        if (name.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

uint32_t RandomBelow100() {
    static std::minstd_rand generator{std::random_device{}()};
    return static_cast<uint32_t>(generator() % 100);
}

std::string TempExtension(int32_t number, const NumberingMode& mode) {
    char ext[TMPEXT_BUFFER_SIZE] = {};
    NumToExt(static_cast<uint16_t>(number), mode.mode, ext);
    return ext;
}

// The first number from startNumber whose extension no "TEMP*.<ext>" file has.
int32_t FreeTempNumber(const std::string& directory, int32_t startNumber, const NumberingMode& mode) {
    // A start outside the range begins at 0: in mode N, 1000 lies beyond 999 and so wraps round.
    const int32_t first = (startNumber < 0 || startNumber > mode.highest) ? 0 : startNumber;
    // The directory is read once per search. The letter after TEMP plays no part: TEMPX.005 also
    // blocks TEMP.005 and TEMPZ.005.
    const std::unordered_set<std::string> taken = TakenTempExtensions(directory);
    for (int32_t number = first; number <= mode.highest; ++number) {
        if (taken.count(AsciiUpper(TempExtension(number, mode))) == 0) {
            return number;
        }
    }
    throw ETempFile(Tr("Files", "Kein Platz mehr um temporäre Dateien anzulegen"));
}

std::string TempName(int32_t number, int32_t options) {
    return "TEMP" + LetterOf(options) + "." + TempExtension(number, ModeOf(options));
}

std::string JoinDirectory(const std::string& directory, const std::string& name) {
    if (directory.empty()) {
        return name;
    }
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

} // namespace

std::string GetUniqueNameTemp(const std::string& directory, int32_t startNumber, int32_t options) {
    return TempName(FreeTempNumber(directory, startNumber, ModeOf(options)), options);
}

std::string WriteNewTempFile(const std::string& directory, int32_t startNumber, int32_t options,
                             std::string_view bytes) {
    const NumberingMode mode = ModeOf(options);
    int32_t number = startNumber;
    // Every lost race means one more name is taken, so the numbers run out
    // (ETempFile) before this does.
    for (int32_t attempt = 0; attempt <= mode.highest; ++attempt) {
        number = FreeTempNumber(directory, number, mode);
        const std::string name = TempName(number, options);
        try {
            WriteFileAtomically(directory, name, bytes);
            return JoinDirectory(directory, name);
        } catch (const EFileExists&) {
            // If 005 is lost, the search goes on from 6; if 999 is lost in mode N, 1000 sends it
            // back to 0 and lower numbers freed meanwhile are found.
            ++number; // taken in between: the next search starts after it
        }
    }
    throw ETempFile(Tr("Files", "Kein Platz mehr um temporäre Dateien anzulegen"));
}

std::string GetUniqueNameArc(const std::string& directory, const std::function<uint32_t()>& tickCount,
                             const std::function<uint32_t()>& random0To99) {
    std::string stem;
    do {
        // Ticks 123456789 and random 7 give "1234567897"; the first two digits are dropped,
        // leaving "34567897". The end is kept because it changes from draw to draw.
        stem = std::to_string(tickCount()) + std::to_string(random0To99());
        if (stem.size() > 8) {
            stem.erase(0, stem.size() - 8);
        }
    } while (ArcStemTaken(directory, stem));
    return stem + ".AGR";
}

std::string GetUniqueNameArc(const std::string& directory) {
    return GetUniqueNameArc(
        directory, [] { return GetTickCount(); }, RandomBelow100);
}

} // namespace vexa
