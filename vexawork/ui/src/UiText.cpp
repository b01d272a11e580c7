#include "UiText.hpp"

#include "vexa/common/Exception.hpp"

#include <QCoreApplication>

namespace vexa {
namespace {

// The German values the build writes into the version block by default.
[[maybe_unused]] const char* const kVersionBlockTexts[] = {
    QT_TRANSLATE_NOOP("Ui", "Vexa auslesen und setzen"),
    QT_TRANSLATE_NOOP("Ui", "Auslesen und Setzen des Handlesegeräts Vexa-20"),
};

} // namespace

QString FormatText(const QString& pattern, std::initializer_list<FormatArg> args) {
    try {
        return ToQ(Format(FromQ(pattern), args));
    } catch (const EConvertError&) {
        return pattern;
    }
}

QString VersionBlockText(const std::string& value) {
    return QCoreApplication::translate("Ui", value.c_str());
}

} // namespace vexa
