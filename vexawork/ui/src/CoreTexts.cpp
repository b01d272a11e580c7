// The fixed German texts that the core hands to the front end, listed here
// so that the language modules can carry their translations (CoreText()).
// Texts that the core fills with values cannot be looked up this way and
// stay German.
#include <QtGlobal>

namespace {

[[maybe_unused]] const char* const kCoreTexts[] = {
    // Questions and captions of the operations.
    QT_TRANSLATE_NOOP("CoreText", "Ist das Vexa angeschlossen und bereit?"),
    QT_TRANSLATE_NOOP("CoreText", "Auslesen Vexa"),
    QT_TRANSLATE_NOOP("CoreText", "Werte im Vexa setzen"),
    QT_TRANSLATE_NOOP("CoreText", "Programm in Vexa laden"),
    QT_TRANSLATE_NOOP("CoreText", "Verbindungsaufbau zum Vexa"),
    // Driver result texts.
    QT_TRANSLATE_NOOP("CoreText", "Kein Fehler"),
    QT_TRANSLATE_NOOP("CoreText", "Treiberfehler"),
    QT_TRANSLATE_NOOP("CoreText", "Timeout"),
    QT_TRANSLATE_NOOP("CoreText", "Fehler im Datentelegramm"),
    QT_TRANSLATE_NOOP("CoreText", "Fehler in Prüfsumme"),
    QT_TRANSLATE_NOOP("CoreText", "Fehlende Telegrammbestätigung"),
    QT_TRANSLATE_NOOP("CoreText", "Verbindung zum Vexa konnte nicht hergestellt werden"),
    QT_TRANSLATE_NOOP("CoreText", "Abbruch durch den Anwender"),
};

} // namespace
