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
    // The readout.
    QT_TRANSLATE_NOOP("CoreText", "Lesen der allgemeinen Gerätedaten"),
    QT_TRANSLATE_NOOP("CoreText", "Lesen der allgemeinen Archivinformationen"),
    QT_TRANSLATE_NOOP("CoreText", "Soll das Gerät gelöscht werden?"),
    // The setting of values.
    QT_TRANSLATE_NOOP("CoreText", "Verbindung zum Vexa abgebrochen!"),
    // The program download.
    QT_TRANSLATE_NOOP("CoreText", "Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus"),
    QT_TRANSLATE_NOOP("CoreText", "Das Programm wurde erfolgreich übertragen"),
    QT_TRANSLATE_NOOP("CoreText",
                      "Die maximale Wartezeit wurde überschritten.\rEs kann sein, dass das Vexa nicht "
                      "korrekt programmiert wurde!\rBitte wiederholen Sie den Vorgang."),
    QT_TRANSLATE_NOOP("CoreText", "Das Programm wird nun in das Flash übertragen. Bitte warten ..."),
    QT_TRANSLATE_NOOP("CoreText", "Information"),
    QT_TRANSLATE_NOOP("CoreText", "Warnung"),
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
