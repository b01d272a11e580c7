<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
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
        <translation>Vexa auslesen und setzen</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Vexa auslesen</source>
        <translation>Vexa auslesen</translation>
    </message>
    <message>
        <source>Vexa setzen</source>
        <translation>Vexa setzen</translation>
    </message>
    <message>
        <source>Werte im Vexa setzen</source>
        <translation>Werte im Vexa setzen</translation>
    </message>
    <message>
        <source>Programm in Vexa laden</source>
        <translation>Programm in Vexa laden</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Über</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>I&amp;nhalt</source>
        <translation>I&amp;nhalt</translation>
    </message>
</context>
<context>
    <name>TFrmProgress</name>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>TFrmSelectCom</name>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TFrmSelectHexFile</name>
    <message>
        <source>Auswahl der Programmdatei</source>
        <translation>Auswahl der Programmdatei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TFrmSetVexa</name>
    <message>
        <source>Werte im Vexa setzen</source>
        <translation>Werte im Vexa setzen</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Gerätenummer</source>
        <translation>Gerätenummer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Arbeitsmodus</source>
        <translation>Arbeitsmodus</translation>
    </message>
    <message>
        <source>nur Lesen</source>
        <translation>nur Lesen</translation>
    </message>
    <message>
        <source>Setzen und Lesen</source>
        <translation>Setzen und Lesen</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Auslesen</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Auslesername</source>
        <translation>Auslesername</translation>
    </message>
    <message>
        <source>Zutrittscode</source>
        <translation>Zutrittscode</translation>
    </message>
    <message>
        <source>I/O-Marke</source>
        <translation>I/O-Marke</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TQtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Vexa auslesen und setzen</source>
        <translation type="unfinished">Vexa auslesen und setzen</translation>
    </message>
    <message>
        <source>Auslesen und Setzen des Handlesegeräts Vexa-20</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexa::TFrmAbout</name>
    <message>
        <source>Version %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexa::TFrmMain</name>
    <message>
        <source>Programmstart %s V %s</source>
        <translation>Programmstart %s V %s</translation>
    </message>
    <message>
        <source>Pfadinformationen</source>
        <translation>Pfadinformationen</translation>
    </message>
    <message>
        <source>Pfad für temporäre Dateien  : %s</source>
        <translation>Pfad für temporäre Dateien  : %s</translation>
    </message>
    <message>
        <source>Pfad für Archiv-Dateien     : %s</source>
        <translation>Pfad für Archiv-Dateien     : %s</translation>
    </message>
    <message>
        <source>Pfad für Vexa-Programm-Dateien: %s</source>
        <translation>Pfad für Vexa-Programm-Dateien: %s</translation>
    </message>
    <message>
        <source>Vexa auslesen nicht möglich: %s</source>
        <translation>Vexa auslesen nicht möglich: %s</translation>
    </message>
    <message>
        <source>Programm in Vexa laden nicht möglich: %s</source>
        <translation>Programm in Vexa laden nicht möglich: %s</translation>
    </message>
    <message>
        <source>Kein Tagesprotokoll: %s</source>
        <translation>Kein Tagesprotokoll: %s</translation>
    </message>
    <message>
        <source>vexawork-help.html</source>
        <translation>vexawork-help.html</translation>
    </message>
    <message>
        <source>Einstellungen - Sprache</source>
        <translation>Einstellungen - Sprache</translation>
    </message>
    <message>
        <source>Die Spracheinstellung konnte nicht in der Registry gespeichert werden!</source>
        <translation>Die Spracheinstellung konnte nicht in der Registry gespeichert werden!</translation>
    </message>
    <message>
        <source>Einstellungen - Schnittstelle</source>
        <translation>Einstellungen - Schnittstelle</translation>
    </message>
    <message>
        <source>Die Einstellung für die serielle Schnittstelle konnte nicht in der Registry gespeichert werden!</source>
        <translation>Die Einstellung für die serielle Schnittstelle konnte nicht in der Registry gespeichert werden!</translation>
    </message>
    <message>
        <source>Programmende</source>
        <translation>Programmende</translation>
    </message>
</context>
</TS>
