<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>Vexa auslesen und setzen</source>
        <translation>Vexa read-out and settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Vexa auslesen</source>
        <translation>Read out Vexa</translation>
    </message>
    <message>
        <source>Vexa setzen</source>
        <translation>Set Vexa</translation>
    </message>
    <message>
        <source>Werte im Vexa setzen</source>
        <translation>Set values in the Vexa</translation>
    </message>
    <message>
        <source>Programm in Vexa laden</source>
        <translation>Load program into the Vexa</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;Über</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>I&amp;nhalt</source>
        <translation>&amp;Contents</translation>
    </message>
</context>
<context>
    <name>TFrmProgress</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFrmSelectCom</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TFrmSelectHexFile</name>
    <message>
        <source>Auswahl der Programmdatei</source>
        <translation>Choice of the program file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TFrmSetVexa</name>
    <message>
        <source>Werte im Vexa setzen</source>
        <translation>Set values in the Vexa</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Gerätenummer</source>
        <translation>Device number</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Arbeitsmodus</source>
        <translation>Working mode</translation>
    </message>
    <message>
        <source>nur Lesen</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Setzen und Lesen</source>
        <translation>Set and read</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>Auslesen</source>
        <translation>Read-out</translation>
    </message>
    <message>
        <source>Auslesername</source>
        <translation>Reader name</translation>
    </message>
    <message>
        <source>Zutrittscode</source>
        <translation>Access code</translation>
    </message>
    <message>
        <source>I/O-Marke</source>
        <translation>I/O mark</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TQtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Vexa auslesen und setzen</source>
        <translation>Vexa read-out and settings</translation>
    </message>
    <message>
        <source>Auslesen und Setzen des Handlesegeräts Vexa-20</source>
        <translation>Read-out and settings of the Vexa-20 handheld unit</translation>
    </message>
</context>
<context>
    <name>vexa::TFrmAbout</name>
    <message>
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
</context>
<context>
    <name>vexa::TFrmMain</name>
    <message>
        <source>Programmstart %s V %s</source>
        <translation>Program start %s V %s</translation>
    </message>
    <message>
        <source>Pfadinformationen</source>
        <translation>Path information</translation>
    </message>
    <message>
        <source>Pfad für temporäre Dateien  : %s</source>
        <translation>Path for temp files        : %s</translation>
    </message>
    <message>
        <source>Pfad für Archiv-Dateien     : %s</source>
        <translation>Path for archive files     : %s</translation>
    </message>
    <message>
        <source>Pfad für Vexa-Programm-Dateien: %s</source>
        <translation>Path for Vexa program files: %s</translation>
    </message>
    <message>
        <source>Vexa auslesen nicht möglich: %s</source>
        <translation>Reading out the Vexa is not possible: %s</translation>
    </message>
    <message>
        <source>Programm in Vexa laden nicht möglich: %s</source>
        <translation>Loading a program into the Vexa is not possible: %s</translation>
    </message>
    <message>
        <source>Kein Tagesprotokoll: %s</source>
        <translation>No daily log: %s</translation>
    </message>
    <message>
        <source>vexawork-help.html</source>
        <translation>vexawork-help-en.html</translation>
    </message>
    <message>
        <source>Einstellungen - Sprache</source>
        <translation>Settings - Language</translation>
    </message>
    <message>
        <source>Die Spracheinstellung konnte nicht in der Registry gespeichert werden!</source>
        <translation>The language setting could not be stored in the registry!</translation>
    </message>
    <message>
        <source>Einstellungen - Schnittstelle</source>
        <translation>Settings - Port</translation>
    </message>
    <message>
        <source>Die Einstellung für die serielle Schnittstelle konnte nicht in der Registry gespeichert werden!</source>
        <translation>The serial port setting could not be stored in the registry!</translation>
    </message>
    <message>
        <source>Programmende</source>
        <translation>Program end</translation>
    </message>
</context>
</TS>
