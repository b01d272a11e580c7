#include "UiText.hpp"

#include "vexa/common/Exception.hpp"

#include <QCoreApplication>

namespace vexa {

QString FormatText(const QString& pattern, std::initializer_list<FormatArg> args) {
    try {
        return ToQ(Format(FromQ(pattern), args));
    } catch (const EConvertError&) {
        return pattern;
    }
}

QString CoreText(std::string_view germanText) {
    const std::string source(germanText);
    return QCoreApplication::translate("CoreText", source.c_str());
}

} // namespace vexa
