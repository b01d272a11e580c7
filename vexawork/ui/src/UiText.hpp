// Conversions between the core's UTF-8 texts and Qt's strings, and filling
// a translated printf-style template safely.
#pragma once

#include "vexa/common/Format.hpp"

#include <initializer_list>
#include <QString>
#include <string>
#include <string_view>

namespace vexa {

inline QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQ(const QString& text) {
    return text.toStdString();
}

// Fills a (translated) template with Format. A translation whose
// placeholders do not fit its arguments shows the template as it stands
// rather than stopping the program.
QString FormatText(const QString& pattern, std::initializer_list<FormatArg> args);

// A value of the program's version block (its description, its comments)
// in the language in use, or as it stands when the catalogue does not know
// it (a build with other values).
QString VersionBlockText(const std::string& value);

} // namespace vexa
