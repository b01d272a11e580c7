<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Archive</name>
    <message>
        <source>Datei %s nicht gefunden; Abhilfe: die Archivdefinitionen unter diesem Namen ablegen (Abschnitt [KYTO20] mit ARCHIVS=&lt;Anzahl&gt;, je Archiv ein Abschnitt [ARCHIVTYPEn])</source>
        <translation>File %s not found; remedy: store the archive definitions under this name (section [KYTO20] with ARCHIVS=&lt;count&gt;, one section [ARCHIVTYPEn] per archive)</translation>
    </message>
    <message>
        <source>Gerätetyp %s nicht definiert; Abhilfe: in %s einen Abschnitt [%s] mit ARCHIVS=&lt;Anzahl der Archive&gt; eintragen</source>
        <translation>Device type %0:s not defined; remedy: add a section [%2:s] with ARCHIVS=&lt;number of archives&gt; to %1:s</translation>
    </message>
    <message>
        <source>Archivtyp %s ist nicht definiert</source>
        <translation>Archive type %s is not defined</translation>
    </message>
    <message>
        <source>Archivtyp %s ist nicht gültig für Gerätetyp %s</source>
        <translation>Archive type %s is not valid for device type %s</translation>
    </message>
    <message>
        <source>Fehler in %s, Abschnitt [%s]: %s=%s %s</source>
        <translation>Error in %s, section [%s]: %s=%s %s</translation>
    </message>
    <message>
        <source>ist keine ganze Zahl</source>
        <translation>is not a whole number</translation>
    </message>
    <message>
        <source>liegt nicht im Bereich %d bis %d</source>
        <translation>is not in the range %d to %d</translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist keine ganze Zahl</source>
        <translation>&apos;%s&apos; is not a whole number</translation>
    </message>
    <message>
        <source>&apos;%s&apos; liegt nicht im Bereich %d bis %d</source>
        <translation>&apos;%s&apos; is not in the range %d to %d</translation>
    </message>
    <message>
        <source>Datei %s kann nicht gelesen werden</source>
        <translation>File %s cannot be read</translation>
    </message>
    <message>
        <source>Keine Archivnummer für Archiv gesetzt</source>
        <translation>No archive number set for the archive</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%s&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Gleitkommawert</source>
        <translation>&apos;%s&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>Ungültiges Argument zum Codieren des Datums</source>
        <translation>Invalid argument for encoding the date</translation>
    </message>
    <message>
        <source>Ungültiges Argument zum Codieren der Uhrzeit</source>
        <translation>Invalid argument for encoding the time</translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist keine gültige Datums- und Uhrzeitangabe</source>
        <translation>&apos;%s&apos; is not a valid date and time</translation>
    </message>
    <message>
        <source>Format &apos;%s&apos; ungültig oder nicht kompatibel mit Argument</source>
        <translation>Format &apos;%s&apos; invalid or not compatible with the argument</translation>
    </message>
    <message>
        <source>Kein Argument für Format &apos;%s&apos;</source>
        <translation>No argument for format &apos;%s&apos;</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Ist das Vexa angeschlossen und bereit?</source>
        <translation>Is the Vexa connected and ready?</translation>
    </message>
    <message>
        <source>Auslesen Vexa</source>
        <translation>Reading out the Vexa</translation>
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
        <source>Verbindungsaufbau zum Vexa</source>
        <translation>Connecting to the Vexa</translation>
    </message>
    <message>
        <source>Kein Fehler</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Treiberfehler</source>
        <translation>Driver error</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Fehler im Datentelegramm</source>
        <translation>Error in the data telegram</translation>
    </message>
    <message>
        <source>Fehler in Prüfsumme</source>
        <translation>Checksum error</translation>
    </message>
    <message>
        <source>Fehlende Telegrammbestätigung</source>
        <translation>Missing telegram acknowledgement</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa konnte nicht hergestellt werden</source>
        <translation>The connection to the Vexa could not be established</translation>
    </message>
    <message>
        <source>Abbruch durch den Anwender</source>
        <translation>Cancelled by the user</translation>
    </message>
    <message>
        <source>Lesen der allgemeinen Gerätedaten</source>
        <translation>Reading the general device data</translation>
    </message>
    <message>
        <source>Lesen der allgemeinen Archivinformationen</source>
        <translation>Reading the general archive information</translation>
    </message>
    <message>
        <source>Soll das Gerät gelöscht werden?</source>
        <translation>Should the device be deleted?</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa abgebrochen!</source>
        <translation>Connection to the Vexa lost!</translation>
    </message>
    <message>
        <source>Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus</source>
        <translation>Please switch on the Vexa-20 and change to its download mode</translation>
    </message>
    <message>
        <source>Das Programm wurde erfolgreich übertragen</source>
        <translation>The program was transferred successfully</translation>
    </message>
    <message>
        <source>Die maximale Wartezeit wurde überschritten.<byte value="xd"/>Es kann sein, dass das Vexa nicht korrekt programmiert wurde!<byte value="xd"/>Bitte wiederholen die den Vorgang.</source>
        <translation>The maximum waiting time was exceeded.<byte value="xd"/>The Vexa may not have been programmed correctly!<byte value="xd"/>Please repeat the operation.</translation>
    </message>
    <message>
        <source>Das Programm wird nun in das Flash übertragen. Bitte warten ...</source>
        <translation>The program is now being written to the flash. Please wait ...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Ungültiger Dateiname &apos;%s&apos;</source>
        <translation>Invalid file name &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei %s: %s</source>
        <translation>Error writing the file %s: %s</translation>
    </message>
    <message>
        <source>Fehler beim Sichern der Datei %s: %s</source>
        <translation>Error flushing the file %s to disk: %s</translation>
    </message>
    <message>
        <source>Fehler beim Sichern des Verzeichnisses %s: %s</source>
        <translation>Error flushing the directory %s to disk: %s</translation>
    </message>
    <message>
        <source>Datei %s kann nicht erstellt werden: %s</source>
        <translation>File %s cannot be created: %s</translation>
    </message>
    <message>
        <source>Datei %s existiert bereits</source>
        <translation>File %s already exists</translation>
    </message>
    <message>
        <source>Kein Platz mehr um temporäre Dateien anzulegen</source>
        <translation>No room left to create temporary files</translation>
    </message>
</context>
<context>
    <name>HexStream</name>
    <message>
        <source>Falsche Zeilenreihenfolge. Erwartet: %d  Gelesen:%d</source>
        <translation>Wrong line order. Expected: %d  Read: %d</translation>
    </message>
    <message>
        <source>Falsches Zeichen im Datenstrom ($%x) in Zeile %d</source>
        <translation>Wrong character in the data stream ($%x) in line %d</translation>
    </message>
    <message>
        <source>Fehlende oder ungültige Zeichen in Zeile %d</source>
        <translation>Missing or invalid characters in line %d</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Auslesen Vexa</source>
        <translation>Reading out the Vexa</translation>
    </message>
    <message>
        <source>%s (Datensatz %d)</source>
        <translation>%s (record %d)</translation>
    </message>
    <message>
        <source>%s (Feld %s)</source>
        <translation>%s (field %s)</translation>
    </message>
    <message>
        <source>Ausgelesenes Gerät: %s, Archiv %d%s gespeichert in &apos;%s&apos;</source>
        <translation>Device read out: %s, archive %d%s stored in &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Ausgelesenes Gerät: %s (ausgelesen am: %s) gespeichert in &apos;%s&apos;</source>
        <translation>Device read out: %s (read out on: %s) stored in &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Datei &apos;%s&apos; von Gerät %s konnte nicht entfernt werden: %s; bitte von Hand löschen, das Gerät bleibt im Vexa</source>
        <translation>File &apos;%s&apos; of device %s could not be removed: %s; please delete it by hand, the device stays in the Vexa</translation>
    </message>
    <message>
        <source>Datei &apos;%s&apos; von Gerät %s wieder entfernt, das Gerät bleibt im Vexa</source>
        <translation>File &apos;%s&apos; of device %s removed again, the device stays in the Vexa</translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation>Error: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Soll das Gerät gelöscht werden?</source>
        <translation>Should the device be deleted?</translation>
    </message>
    <message>
        <source>%d Gerät(e) ausgelesen</source>
        <translation>%d device(s) read out</translation>
    </message>
    <message>
        <source>%s; %d Gerät(e) ausgelesen</source>
        <translation>%s; %d device(s) read out</translation>
    </message>
    <message>
        <source>Das Vexa meldet Status E%d</source>
        <translation>The Vexa reports status E%d</translation>
    </message>
    <message>
        <source> beim Lesen der Gerätedaten</source>
        <translation> while reading the device data</translation>
    </message>
    <message>
        <source> beim Lesen der Gerätedaten von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation> while reading the device data of device %s; the device stays in the Vexa</translation>
    </message>
    <message>
        <source> beim Lesen der Archivinformationen von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation> while reading the archive information of device %s; the device stays in the Vexa</translation>
    </message>
    <message>
        <source> beim Lesen von Archiv %d von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation> while reading archive %d of device %s; the device stays in the Vexa</translation>
    </message>
    <message>
        <source> beim Speichern von Archiv %d von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation> while storing archive %d of device %s; the device stays in the Vexa</translation>
    </message>
    <message>
        <source> beim Speichern von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation> while storing device %s; the device stays in the Vexa</translation>
    </message>
    <message>
        <source> beim Speichern von Gerät %s; keine Datei des Geräts bleibt, das Gerät bleibt im Vexa</source>
        <translation> while storing device %s; no file of the device is kept, the device stays in the Vexa</translation>
    </message>
    <message>
        <source> beim Löschen von Gerät %s</source>
        <translation> while deleting device %s</translation>
    </message>
    <message>
        <source> beim Löschen von Gerät %s. Seine Dateien sind gespeichert: %s. Ist das Gerät noch im Vexa, wird es beim nächsten Auslesen noch einmal gespeichert; diese Dateien dann löschen, bevor sie weiterverarbeitet werden.</source>
        <translation> while deleting device %s. Its files are stored: %s. If the device is still in the Vexa, the next readout stores it once more; then delete these files before they are processed further.</translation>
    </message>
    <message>
        <source>Verbindungsaufbau zum Vexa</source>
        <translation>Connecting to the Vexa</translation>
    </message>
    <message>
        <source>Auszulesendes Vexa: %s V %s</source>
        <translation>Vexa to read out: %s V %s</translation>
    </message>
    <message>
        <source>Lesen der allgemeinen Gerätedaten</source>
        <translation>Reading the general device data</translation>
    </message>
    <message>
        <source>Lesen Daten von Gerät: %s (%s)</source>
        <translation>Reading data of device: %s (%s)</translation>
    </message>
    <message>
        <source>Lesen der allgemeinen Archivinformationen</source>
        <translation>Reading the general archive information</translation>
    </message>
    <message>
        <source>Lesen Archiv %d</source>
        <translation>Reading archive %d</translation>
    </message>
    <message>
        <source>Lesen Archiv %d, Datenblock %d</source>
        <translation>Reading archive %d, data block %d</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%s&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Unbekannter Feldtyp %d in Feld %d</source>
        <translation>Unknown field type %d in field %d</translation>
    </message>
    <message>
        <source>Keine Sequenznummer angegeben</source>
        <translation>No sequence number given</translation>
    </message>
    <message>
        <source>Falsche Reihenfolge der Datensätze (Soll: %d  Ist:%d)</source>
        <translation>Wrong order of the records (expected: %d  actual: %d)</translation>
    </message>
    <message>
        <source>Typstring und/oder Formatstring nicht gesetzt</source>
        <translation>Type string and/or format string not set</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Warnung: Protokolldatei &apos;%s&apos; kann nicht geschrieben werden (%s); dieser Lauf wird nicht protokolliert</source>
        <translation>Warning: log file &apos;%s&apos; cannot be written (%s); this run is not logged</translation>
    </message>
</context>
<context>
    <name>Stream</name>
    <message>
        <source>Stream-Read-Fehler</source>
        <translation>Stream read error</translation>
    </message>
    <message>
        <source>Stream-Schreibfehler</source>
        <translation>Stream write error</translation>
    </message>
</context>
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
    <name>TempFile</name>
    <message>
        <source>%s (Feld %s)</source>
        <translation>%s (field %s)</translation>
    </message>
    <message>
        <source>Falsche ID für Wert</source>
        <translation>Wrong ID for value</translation>
    </message>
    <message>
        <source>Ungültiger Dateityp angegeben</source>
        <translation>Invalid file type given</translation>
    </message>
    <message>
        <source>Datei %s existiert bereits</source>
        <translation>File %s already exists</translation>
    </message>
</context>
<context>
    <name>vexa::TFrmAbout</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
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
        <translation>vexawork-help.html</translation>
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
