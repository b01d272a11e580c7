// The fixed texts and numbers of the program download. The texts are the
// German sources; they are shown through Tr("Download", ...).
#pragma once

#include "binding/DriverErrorText.hpp" // kLineLostText, the start of a lost line's message
#include "vexa/common/TextCatalogue.hpp"

#include <cstdint>

namespace vexa {

inline constexpr const char* kDownloadCaption = VEXA_TEXT_NOOP("Download", "Programm in Vexa laden");
inline constexpr const char* kDownloadQuestion =
    VEXA_TEXT_NOOP("Download", "Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus");
inline constexpr int kDownloadQuestionHelp = 1000;

inline constexpr const char* kDownloadSucceeded =
    VEXA_TEXT_NOOP("Download", "Das Programm wurde erfolgreich übertragen");
inline constexpr int kDownloadSucceededHelp = 1001;
// The CRs break the box's text into lines.
inline constexpr const char* kDownloadTimedOut = VEXA_TEXT_NOOP(
    "Download", "Die maximale Wartezeit wurde überschritten.\rEs kann sein, dass das Vexa nicht korrekt "
                "programmiert wurde!\rBitte wiederholen Sie den Vorgang.");
inline constexpr int kDownloadTimedOutHelp = 1002;
// Captions of the information and warning boxes.
inline constexpr const char* kInformationCaption = VEXA_TEXT_NOOP("Download", "Information");
inline constexpr const char* kWarningCaption = VEXA_TEXT_NOOP("Download", "Warnung");

// Filled with the number of lines, it becomes the progress template
// "Zeile %d von N".
inline constexpr const char* kLineTemplate = VEXA_TEXT_NOOP("Download", "Zeile %%d von %d");
inline constexpr const char* kFlashWaitText =
    VEXA_TEXT_NOOP("Download", "Das Programm wird nun in das Flash übertragen. Bitte warten ...");

// The Vexa takes a program at this line speed only.
inline constexpr int32_t kDownloadBaud = 9600;
// How long the Vexa may take to burn the program before it answers "OK".
inline constexpr int32_t kAnswerWaitSeconds = 300;

} // namespace vexa
