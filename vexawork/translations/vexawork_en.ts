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
    <message>
        <source>kein Gerätetyp definiert</source>
        <translation>no device type defined</translation>
    </message>
    <message>
        <source>Fehler in %s: %s; Abhilfe: je Gerätetyp einen Abschnitt wie [KYTO20] mit ARCHIVS=&lt;Anzahl&gt; und je Archiv einen Abschnitt [ARCHIVTYPEn] mit TYPE= und COLS= eintragen</source>
        <translation>Error in %s: %s; remedy: enter one section such as [KYTO20] with ARCHIVS=&lt;count&gt; per device type and one section [ARCHIVTYPEn] with TYPE= and COLS= per archive</translation>
    </message>
    <message>
        <source>fehlt oder ist leer; ohne TYPE ungleich 0 gilt der Archivtyp als nicht definiert</source>
        <translation>is missing or empty; without a TYPE other than 0 the archive type counts as not defined</translation>
    </message>
    <message>
        <source>ist 0; so gilt der Archivtyp als nicht definiert</source>
        <translation>is 0; so the archive type counts as not defined</translation>
    </message>
    <message>
        <source>passt nicht zur Archivnummer: erlaubt ist ein %s für die Nummer</source>
        <translation>does not fit the archive number: one %s for the number is allowed</translation>
    </message>
    <message>
        <source>nennt den Abschnitt [%s], den es nicht gibt</source>
        <translation>names the section [%s], which does not exist</translation>
    </message>
    <message>
        <source>passt nicht zu Kanal, Archivnummer und zweitem Index (drei ganze Zahlen)</source>
        <translation>does not fit channel, archive number and second index (three whole numbers)</translation>
    </message>
    <message>
        <source>aber kein Abschnitt [ARCHIVTYPEn] ist für diesen Gerätetyp definiert; Abhilfe: einen Abschnitt [ARCHIVTYPEn] mit TYPE= und USEDBY=%s (oder ohne USEDBY) eintragen</source>
        <translation>but no section [ARCHIVTYPEn] is defined for this device type; remedy: enter a section [ARCHIVTYPEn] with TYPE= and USEDBY=%s (or without USEDBY)</translation>
    </message>
    <message>
        <source>Gerätetyp nicht definiert</source>
        <translation>Device type not defined</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>FEHLER  Programmverzeichnis: %s</source>
        <translation>ERROR   program directory: %s</translation>
    </message>
    <message>
        <source>OK      %s: %s</source>
        <translation>OK      %s: %s</translation>
    </message>
    <message>
        <source>FEHLER  %s: %s</source>
        <translation>ERROR   %s: %s</translation>
    </message>
    <message>
        <source>Hilfe: vexacli --help</source>
        <translation>Help: vexacli --help</translation>
    </message>
    <message>
        <source>vexacli: für die Sprache %d (%s) gibt es kein Sprachmodul %s; Abhilfe: das Paket vexawork neu installieren (apt-get install --reinstall vexawork) oder eine andere Sprache wählen</source>
        <translation>vexacli: there is no language module %2:s for the language %0:d (%1:s); remedy: reinstall the package vexawork (apt-get install --reinstall vexawork) or choose another language</translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation>Error: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warnung: kein Tagesprotokoll: %s; dieser Lauf wird nicht protokolliert</source>
        <translation>Warning: no daily run log: %s; this run is not logged</translation>
    </message>
    <message>
        <source>Programmstart %s V %s</source>
        <translation>Program start %s V %s</translation>
    </message>
    <message>
        <source>Programmende</source>
        <translation>Program end</translation>
    </message>
    <message>
        <source>Die Option --port braucht einen Schnittstellennamen</source>
        <translation>The option --port needs a port name</translation>
    </message>
    <message>
        <source>Die Option --language braucht eine Sprache (z. B. 1033, ENU oder DE)</source>
        <translation>The option --language needs a language (for example 1033, ENU or DE)</translation>
    </message>
    <message>
        <source>Die Option --port ist mehrfach angegeben</source>
        <translation>The option --port is given more than once</translation>
    </message>
    <message>
        <source>Die Option --language ist mehrfach angegeben</source>
        <translation>The option --language is given more than once</translation>
    </message>
    <message>
        <source>Unbekannte Sprache &apos;%s&apos; (bekannt sind Sprachkennungen wie 1031 oder 1033 und Kürzel wie DEU, ENU, DE, EN)</source>
        <translation>Unknown language &apos;%s&apos; (known are locale ids such as 1031 or 1033 and abbreviations such as DEU, ENU, DE, EN)</translation>
    </message>
    <message>
        <source>&apos;%s&apos; erwartet keine Argumente: &apos;%s&apos;</source>
        <translation>&apos;%s&apos; takes no arguments: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>&apos;set&apos; erwartet mindestens ein Argument SCHLÜSSEL=WERT</source>
        <translation>&apos;set&apos; needs at least one argument KEY=VALUE</translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist keine Angabe der Form SCHLÜSSEL=WERT</source>
        <translation>&apos;%s&apos; is not of the form KEY=VALUE</translation>
    </message>
    <message>
        <source>&apos;download&apos; erwartet genau eine Beschreibung oder .PDC-Datei</source>
        <translation>&apos;download&apos; needs exactly one description or .PDC file</translation>
    </message>
    <message>
        <source>Unbekannte Option &apos;%s&apos;</source>
        <translation>Unknown option &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Unbekannter Befehl &apos;%s&apos;</source>
        <translation>Unknown command &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Kein Befehl angegeben</source>
        <translation>No command given</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>j, ja, y, yes</source>
        <translation>y, yes</translation>
    </message>
    <message>
        <source>n, nein, no</source>
        <translation>n, no</translation>
    </message>
    <message>
        <source>%s -&gt; Nein (kein Terminal)</source>
        <translation>%s -&gt; No (no terminal)</translation>
    </message>
    <message>
        <source>%s [j/n] </source>
        <translation>%s [y/n] </translation>
    </message>
    <message>
        <source>Bitte mit j (Ja) oder n (Nein) antworten.</source>
        <translation>Please answer y (yes) or n (no).</translation>
    </message>
    <message>
        <source>Programm in Vexa laden ist nicht möglich:</source>
        <translation>Loading a program into the Vexa is not possible:</translation>
    </message>
    <message>
        <source>%s: keine Programmbeschreibung &apos;%s&apos; in %s</source>
        <translation>%s: no program description &apos;%s&apos; in %s</translation>
    </message>
    <message>
        <source>Abhilfe: das Paket vexawork neu installieren (apt-get install --reinstall vexawork)</source>
        <translation>remedy: reinstall the package vexawork (apt-get install --reinstall vexawork)</translation>
    </message>
    <message>
        <source>Einstellungen %s</source>
        <translation>Settings %s</translation>
    </message>
    <message>
        <source>ARCPATH, TEMPPATH, LOGPATH und HEXPATH gesetzt</source>
        <translation>ARCPATH, TEMPPATH, LOGPATH and HEXPATH set</translation>
    </message>
    <message>
        <source>%s fehlt oder ist leer</source>
        <translation>%s is missing or empty</translation>
    </message>
    <message>
        <source>nicht vorhanden; es gelten TEMPFORMAT=0 und TEMPNOFORMAT=N</source>
        <translation>not present; TEMPFORMAT=0 and TEMPNOFORMAT=N apply</translation>
    </message>
    <message>
        <source>TEMPFORMAT=%s ist keine Zahl, es gilt 0; Abhilfe: eine ganze Zahl eintragen (0 = Standard) oder die Zeile löschen</source>
        <translation>TEMPFORMAT=%s is no number, 0 applies; remedy: enter a whole number (0 = standard) or delete the line</translation>
    </message>
    <message>
        <source>LANGID nicht gesetzt; es gilt die Sprache des Systems</source>
        <translation>LANGID not set; the system&apos;s language applies</translation>
    </message>
    <message>
        <source>LANGID=%s ist keine Zahl; Abhilfe: die Zeile löschen oder die Sprache im Info-Fenster von vexawork wählen</source>
        <translation>LANGID=%s is no number; remedy: delete the line or choose the language in the About window of vexawork</translation>
    </message>
    <message>
        <source>Verzeichnis %s</source>
        <translation>Directory %s</translation>
    </message>
    <message>
        <source>%s vorhanden, beschreibbar</source>
        <translation>%s present, writable</translation>
    </message>
    <message>
        <source>%s vorhanden, lesbar</source>
        <translation>%s present, readable</translation>
    </message>
    <message>
        <source>Archivdefinitionen %s</source>
        <translation>Archive definitions %s</translation>
    </message>
    <message>
        <source>fehlt oder ist nicht lesbar; Abhilfe: die Archivdefinitionen unter diesem Namen ablegen (Abschnitt [KYTO20] mit ARCHIVS=&lt;Anzahl&gt;, je Archiv ein Abschnitt [ARCHIVTYPEn])</source>
        <translation>missing or not readable; remedy: put the archive definitions under this name (section [KYTO20] with ARCHIVS=&lt;count&gt;, one section [ARCHIVTYPEn] per archive)</translation>
    </message>
    <message>
        <source>%s (%d Archive)</source>
        <translation>%s (%d archives)</translation>
    </message>
    <message>
        <source>Gerätetypen %s; Archivtypen %s</source>
        <translation>device types %s; archive types %s</translation>
    </message>
    <message>
        <source>Treiber %s%s</source>
        <translation>Driver %s%s</translation>
    </message>
    <message>
        <source>meldet sich mit Ergebnis %d und Kennung %d statt %d; %s</source>
        <translation>answers with result %d and identity %d instead of %d; %s</translation>
    </message>
    <message>
        <source>geladen, Kennung %d</source>
        <translation>loaded, identity %d</translation>
    </message>
    <message>
        <source>Sprachmodule %svexawork.*</source>
        <translation>Language modules %svexawork.*</translation>
    </message>
    <message>
        <source>%s ist keine lesbare Übersetzungsdatei; %s</source>
        <translation>%s is no readable translation file; %s</translation>
    </message>
    <message>
        <source>kein Modul für die Sprache LANGID=%d (%s), die Texte bleiben deutsch; %s</source>
        <translation>no module for the language LANGID=%d (%s), the texts stay German; %s</translation>
    </message>
    <message>
        <source>keine gefunden; die Texte bleiben deutsch</source>
        <translation>none found; the texts stay German</translation>
    </message>
    <message>
        <source>%s; in Gebrauch: keines (die deutschen Texte des Programms)</source>
        <translation>%s; in use: none (the program&apos;s German texts)</translation>
    </message>
    <message>
        <source>%s; in Gebrauch: %s (Sprache %d)</source>
        <translation>%s; in use: %s (language %d)</translation>
    </message>
    <message>
        <source>Ländereinstellungen</source>
        <translation>Regional settings</translation>
    </message>
    <message>
        <source>das Gebietsschema &apos;%s&apos; (%s) ist nicht installiert, es gelten die Formate des C-Gebietsschemas; Abhilfe: es in /etc/locale.gen freischalten und locale-gen ausführen (dpkg-reconfigure locales)</source>
        <translation>the locale &apos;%s&apos; (%s) is not installed, the formats of the C locale apply; remedy: enable it in /etc/locale.gen and run locale-gen (dpkg-reconfigure locales)</translation>
    </message>
    <message>
        <source>%s: Datum %s, Zeit %s, Dezimaltrennzeichen &apos;%s&apos;, Tausendertrennzeichen &apos;%s&apos;</source>
        <translation>%s: date %s, time %s, decimal separator &apos;%s&apos;, thousands separator &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>keine eingestellt (COM in %s); Abhilfe: mit &apos;vexacli ports&apos; die Schnittstellen zeigen und eine als COM=NAME eintragen, in vexawork unter Extras/Einstellungen wählen oder --port NAME angeben</source>
        <translation>none set (COM in %s); remedy: list the ports with &apos;vexacli ports&apos; and enter one as COM=NAME, choose one in vexawork under Tools/Settings or give --port NAME</translation>
    </message>
    <message>
        <source>Schnittstelle %s</source>
        <translation>Port %s</translation>
    </message>
    <message>
        <source>vorhanden, darf geöffnet werden, frei</source>
        <translation>present, may be opened, free</translation>
    </message>
    <message>
        <source> (eingestellt als COM in %s)</source>
        <translation> (set as COM in %s)</translation>
    </message>
    <message>
        <source>Keine serielle Schnittstelle eingestellt (COM in Mirel/VexaRead.conf); bitte mit --port NAME angeben</source>
        <translation>No serial port set (COM in Mirel/VexaRead.conf); please give one with --port NAME</translation>
    </message>
    <message>
        <source>Vexa auslesen ist nicht möglich:</source>
        <translation>Reading out the Vexa is not possible:</translation>
    </message>
    <message>
        <source>%s: %d Wert(e) geschrieben</source>
        <translation>%s: %d value(s) written</translation>
    </message>
    <message>
        <source>Vexa auslesen und setzen (Konsole)</source>
        <translation>Vexa read-out and settings (console)</translation>
    </message>
    <message>
        <source>Die Option %s ist mehrfach angegeben</source>
        <translation>The option %s is given more than once</translation>
    </message>
    <message>
        <source>Die Option %s braucht einen Dateinamen</source>
        <translation>The option %s needs a file name</translation>
    </message>
    <message>
        <source>Supportarchiv geschrieben: &apos;%s&apos; (%d Dateien, Zutrittscode maskiert)</source>
        <translation>Support archive written: &apos;%s&apos; (%d files, access code masked)</translation>
    </message>
    <message>
        <source>Das Supportarchiv &apos;%s&apos; kann nicht geschrieben werden: %s</source>
        <translation>The support archive &apos;%s&apos; cannot be written: %s</translation>
    </message>
    <message>
        <source>Das ZIP-Archiv kann nicht erstellt werden: %s</source>
        <translation>The ZIP archive cannot be made: %s</translation>
    </message>
    <message>
        <source>Das ZIP-Archiv kann nicht erstellt werden: kein Speicher</source>
        <translation>The ZIP archive cannot be made: out of memory</translation>
    </message>
    <message>
        <source>Abbruch durch das Signal %s</source>
        <translation>Cancelled by the signal %s</translation>
    </message>
    <message>
        <source>die Einrichtung prüfen: Einstellungsdateien und
Werte, Verzeichnisse (vorhanden, beschreibbar),
ARCHIV.DEF, Treiber, Sprachmodule, die eingestellte
Schnittstelle (oder --port) und die Ländereinstellungen;
je Punkt eine Zeile mit OK oder FEHLER und Abhilfe</source>
        <translation>check the installation: settings files and values,
directories (present, writable), ARCHIV.DEF,
drivers, language modules, the configured port (or
--port) and the regional settings; one line per
item with OK, or ERROR and the remedy</translation>
    </message>
    <message>
        <source>BESCHREIBUNG|DATEI.PDC</source>
        <translation>DESCRIPTION|FILE.PDC</translation>
    </message>
    <message>
        <source>Programm in Vexa laden: die Programmbeschreibung
(*.PDC) im Verzeichnis HEXPATH, genannt durch ihre
Beschreibung oder ihren Dateinamen; die
Programmdatei muss im Verzeichnis HEXPATH liegen
und eine vollständige Intel-Hex-Datei sein</source>
        <translation>load a program into the Vexa: the program
description (*.PDC) in the directory HEXPATH, named
by its description or its file name; the program
file must lie in the directory HEXPATH and be a
complete Intel hex file</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>diese Schnittstelle für diesen Aufruf benutzen
(die Einstellung COM bleibt unverändert)</source>
        <translation>use this port for this call (the setting COM stays
as it is)</translation>
    </message>
    <message>
        <source>die Fragen nach Verbindung und Downloadmodus mit Ja
beantworten</source>
        <translation>answer the questions about the connection and the
download mode with Yes</translation>
    </message>
    <message>
        <source>bei info den Zutrittscode im Klartext ausgeben</source>
        <translation>info: print the access code in clear text</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Texte dieses Aufrufs in dieser Sprache: Sprachkennung
(1031, 1033) oder Kürzel (DEU, ENU, DE, EN); sonst
gilt LANGID des Benutzers, dann die des Systems</source>
        <translation>the texts of this call in this language: a locale
id (1031, 1033) or an abbreviation (DEU, ENU, DE,
EN); otherwise the user&apos;s LANGID applies, then the
system&apos;s language</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>bei readout, info, set und download den Verkehr
auf der Schnittstelle in DATEI mitschneiden
(Format des Schnittstellentreibers, nur für den
Besitzer lesbar); TRRS232.TXT bleibt unverändert;
bei support: diesen Mitschnitt ins Archiv nehmen</source>
        <translation>with readout, info, set and download: record the
traffic on the port in FILE (the serial driver&apos;s
format, readable by the owner only); TRRS232.TXT
stays unchanged; with support: put this trace into
the archive</translation>
    </message>
    <message>
        <source>bei support das Archiv an diese Stelle schreiben
(sonst vexa-support-JJJJMMTT-hhmmss.zip im
aktuellen Verzeichnis)</source>
        <translation>with support: write the archive here (otherwise
vexa-support-YYYYMMDD-hhmmss.zip in the current
directory)</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>Aufruf: vexacli [Optionen] BEFEHL [ARGUMENTE]

Vexa auslesen und setzen, Konsolenversion. Benutzt dieselben Einstellungen
und dasselbe Protokoll (TRjjmmtt.LOG) wie das Programm vexawork.
</source>
        <translation>Usage: vexacli [options] COMMAND [ARGUMENTS]

Read out and set the Vexa, console version. Uses the same settings and the
same run log (TRyymmdd.LOG) as the program vexawork.
</translation>
    </message>
    <message>
        <source>Befehle:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Ohne --yes werden Fragen am Terminal gestellt (j/n); ohne Terminal gilt Nein.
Strg-C oder SIGTERM bricht ab wie die Schaltfläche &quot;Abbruch&quot;.

Meldungen stehen auf der Standardausgabe, Fehler auf der Standardfehlerausgabe.

Rückgabewerte:
   0  erfolgreich
   1  fehlgeschlagen (auch: Wert abgelehnt, Programm nicht gefunden, keine
      Antwort &quot;OK&quot; nach dem Download; check: mindestens ein Punkt mit
      FEHLER)
   2  abgebrochen (Strg-C, SIGTERM oder Frage mit Nein beantwortet)
  64  falscher Aufruf
  78  Einstellungen fehlen oder sind unbrauchbar (auch: kein Sprachmodul für
      die Sprache von --language)
</source>
        <translation>Without --yes, questions are asked on the terminal (y/n); without a terminal
the answer is No. Ctrl-C or SIGTERM cancels like the &quot;Cancel&quot; button.

Messages go to standard output, errors to standard error.

Exit codes:
   0  success
   1  failed (also: value refused, program not found, no answer &quot;OK&quot; after
      the download; check: at least one item with ERROR)
   2  cancelled (Ctrl-C, SIGTERM or a question answered No)
  64  bad command line
  78  settings missing or unusable (also: no language module for the
      language of --language)
</translation>
    </message>
    <message>
        <source>Aufruf: vexacli [Optionen] %s</source>
        <translation>Usage: vexacli [options] %s</translation>
    </message>
    <message>
        <source>Alle Befehle und die Rückgabewerte: vexacli --help</source>
        <translation>All commands and the exit codes: vexacli --help</translation>
    </message>
    <message>
        <source>Verbindung aufbauen und die Werte des Vexa
(NAME=WERT) ausgeben; der Zutrittscode erscheint
wie im Dialog als Sternchen (siehe --show-code)</source>
        <translation>connect and print the Vexa&apos;s values (NAME=VALUE);
the access code shows as asterisks, as in the
dialog (see --show-code)</translation>
    </message>
    <message>
        <source>die seriellen Schnittstellen auflisten: Name,
Beschreibung (USB-Hersteller und -Produkt, wo
bekannt), ob dieser Benutzer sie öffnen darf und
ob ein anderes Programm sie belegt</source>
        <translation>list the serial ports: name, description (USB
maker and product where known), whether this user
may open them and whether another program holds
them</translation>
    </message>
    <message>
        <source>Vexa auslesen: Archiv- und Temp-Dateien schreiben,
ausgelesene Geräte im Vexa löschen</source>
        <translation>read out the Vexa: write the archive and temp files,
delete the devices read out from the Vexa</translation>
    </message>
    <message>
        <source>SCHLÜSSEL=WERT...</source>
        <translation>KEY=VALUE...</translation>
    </message>
    <message>
        <source>Werte im Vexa setzen, mit den Prüfungen des Dialogs
&quot;Werte im Vexa setzen&quot;: VEXASERIALNO, VEXAREADER,
VEXAZUTCODE, VEXAIOSIGN, VEXARIGHTS (0 nur Lesen,
1 Setzen und Lesen), VEXADATE (Datum und Uhrzeit
im Format der Ländereinstellung, Jahre 1980 bis
2079)</source>
        <translation>set values in the Vexa, with the checks of the
dialog &quot;Set values in the Vexa&quot;: VEXASERIALNO,
VEXAREADER, VEXAZUTCODE, VEXAIOSIGN, VEXARIGHTS
(0 read only, 1 set and read), VEXADATE (date and
time in the format of the regional settings, years
1980 to 2079)</translation>
    </message>
    <message>
        <source>ein ZIP-Archiv für den Support schreiben:
Protokolle der letzten 7 Tage, Einstellungen,
Ausgabe von check, ARCHIV.DEF, Versionen,
Ländereinstellungen und die letzten Mitschnitte;
der Zutrittscode ist darin maskiert</source>
        <translation>write a ZIP archive for the support desk: run
logs of the last 7 days, settings, the output of
check, ARCHIV.DEF, versions, regional settings and
the latest traces; the access code is masked in it</translation>
    </message>
    <message>
        <source>%s und %s</source>
        <translation>%s and %s</translation>
    </message>
    <message>
        <source>Die Option %s gilt nur für %s, nicht für &apos;%s&apos;</source>
        <translation>The option %s applies only to %s, not to &apos;%s&apos;</translation>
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
    <name>DeviceData</name>
    <message>
        <source>%s (Wert %s fehlt in den Daten des Vexa)</source>
        <translation>%s (value %s missing from the Vexa&apos;s data)</translation>
    </message>
    <message>
        <source>%s (Wert %s fehlt in den Gerätedaten eines Kyto-10)</source>
        <translation>%s (value %s missing from the device data of a Kyto-10)</translation>
    </message>
    <message>
        <source>%s (Wert %s fehlt in den Gerätedaten von Gerät %s)</source>
        <translation>%s (value %s missing from the device data of device %s)</translation>
    </message>
    <message>
        <source>%s (Wert %s fehlt in der Archivinformation von Gerät %s)</source>
        <translation>%s (value %s missing from the archive information of device %s)</translation>
    </message>
    <message>
        <source>%s (Wert %s in den Daten des Vexa)</source>
        <translation>%s (value %s in the Vexa&apos;s data)</translation>
    </message>
    <message>
        <source>%s (Wert %s in den Gerätedaten eines Kyto-10)</source>
        <translation>%s (value %s in the device data of a Kyto-10)</translation>
    </message>
    <message>
        <source>%s (Wert %s in den Gerätedaten von Gerät %s)</source>
        <translation>%s (value %s in the device data of device %s)</translation>
    </message>
    <message>
        <source>%s (Wert %s in der Archivinformation von Gerät %s)</source>
        <translation>%s (value %s in the archive information of device %s)</translation>
    </message>
    <message>
        <source>%s (Wert %s in den Gerätedaten eines Kyto-10: das Vexa hat die Statusantwort %s statt der Daten gesandt)</source>
        <translation>%s (value %s in the device data of a Kyto-10: the Vexa sent the status answer %s instead of the data)</translation>
    </message>
    <message>
        <source>%s (Wert %s fehlt: das Vexa hat die Archivinformation von Gerät %s ohne eine Zeile gesandt)</source>
        <translation>%s (value %s missing: the Vexa sent the archive information of device %s without a line)</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Programm in Vexa laden</source>
        <translation>Load program into the Vexa</translation>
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
        <source>Die maximale Wartezeit wurde überschritten.<byte value="xd"/>Es kann sein, dass das Vexa nicht korrekt programmiert wurde!<byte value="xd"/>Bitte wiederholen Sie den Vorgang.</source>
        <translation>The maximum waiting time was exceeded.<byte value="xd"/>The Vexa may not have been programmed correctly!<byte value="xd"/>Please repeat the operation.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Zeile %%d von %d</source>
        <translation>Line %%d of %d</translation>
    </message>
    <message>
        <source>Das Programm wird nun in das Flash übertragen. Bitte warten ...</source>
        <translation>The program is now being written to the flash. Please wait ...</translation>
    </message>
    <message>
        <source> (Schnittstelle &apos;%s&apos;)</source>
        <translation> (port &apos;%s&apos;)</translation>
    </message>
    <message>
        <source>Die Programmzeile ist länger als 254 Zeichen und kann nicht gesendet werden</source>
        <translation>The program line is longer than 254 characters and cannot be sent</translation>
    </message>
    <message>
        <source>Datei %s kann nicht geöffnet werden</source>
        <translation>File %s cannot be opened</translation>
    </message>
    <message>
        <source>Zeile %d der Programmdatei %s ist länger als %d Zeichen; es wurde nichts übertragen</source>
        <translation>Line %d of the program file %s is longer than %d characters; nothing was transferred</translation>
    </message>
    <message>
        <source>Die Programmdatei &apos;%s&apos; liegt nicht im Verzeichnis der Programmdateien &apos;%s&apos;</source>
        <translation>The program file &apos;%s&apos; is not in the program file directory &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Die Programmdatei &apos;%s&apos; liegt nicht im Verzeichnis der Programmdateien &apos;%s&apos;: sie verweist auf &apos;%s&apos;</source>
        <translation>The program file &apos;%s&apos; is not in the program file directory &apos;%s&apos;: it points to &apos;%s&apos;</translation>
    </message>
    <message>
        <source>leere Zeile</source>
        <translation>empty line</translation>
    </message>
    <message>
        <source>Motorola-S-Record; das Vexa nimmt nur Intel-Hex-Dateien</source>
        <translation>Motorola S-record; the Vexa takes Intel hex files only</translation>
    </message>
    <message>
        <source>beginnt nicht mit &apos;:&apos;</source>
        <translation>does not begin with &apos;:&apos;</translation>
    </message>
    <message>
        <source>Zeichen %d (&apos;%s&apos;) ist keine Hexadezimalziffer</source>
        <translation>character %d (&apos;%s&apos;) is not a hexadecimal digit</translation>
    </message>
    <message>
        <source>ungerade Anzahl Hexadezimalziffern</source>
        <translation>odd number of hexadecimal digits</translation>
    </message>
    <message>
        <source>zu kurz für einen Datensatz</source>
        <translation>too short for a record</translation>
    </message>
    <message>
        <source>die Längenangabe %d passt nicht zu den %d Datenbytes</source>
        <translation>the length %d does not match the %d data bytes</translation>
    </message>
    <message>
        <source>unbekannter Satztyp %s</source>
        <translation>unknown record type %s</translation>
    </message>
    <message>
        <source>Satztyp %s muss %d Datenbytes haben, nicht %d</source>
        <translation>record type %s must have %d data bytes, not %d</translation>
    </message>
    <message>
        <source>Prüfsumme falsch (%s in der Datei, richtig wäre %s)</source>
        <translation>wrong checksum (%s in the file, %s would be right)</translation>
    </message>
    <message>
        <source>Die Programmdatei %s ist keine gültige Intel-Hex-Datei: %s; es wurde nichts übertragen</source>
        <translation>The program file %s is not a valid Intel hex file: %s; nothing was transferred</translation>
    </message>
    <message>
        <source>sie ist leer</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>Zeile %d: %s</source>
        <translation>line %d: %s</translation>
    </message>
    <message>
        <source>Zeile %d folgt auf den Endesatz in Zeile %d</source>
        <translation>line %d follows the end record in line %d</translation>
    </message>
    <message>
        <source>der Endesatz (:00000001FF) fehlt nach Zeile %d</source>
        <translation>the end record (:00000001FF) is missing after line %d</translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation>Error: &apos;%s&apos;</translation>
    </message>
</context>
<context>
    <name>Driver</name>
    <message>
        <source>Fehler &apos;%s&apos; beim Laden der DLL &apos;%s&apos;</source>
        <translation>Error &apos;%s&apos; while loading the library &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Funktion DriverProc nicht in &apos;%s&apos; gefunden</source>
        <translation>Function DriverProc not found in &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Fehler %d beim Initialisieren des Kommunikationstreibers. %s</source>
        <translation>Error %d while initialising the communication driver. %s</translation>
    </message>
    <message>
        <source>Fehler %d beim Initialisieren des Kommunikationstreibers</source>
        <translation>Error %d while initialising the communication driver</translation>
    </message>
    <message>
        <source>Fehler %d beim Initialisieren des Protokolltreibers</source>
        <translation>Error %d while initialising the protocol driver</translation>
    </message>
    <message>
        <source>Ist das Vexa angeschlossen und bereit?</source>
        <translation>Is the Vexa connected and ready?</translation>
    </message>
    <message>
        <source>Kein Fehler</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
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
        <source>Verbindung zum Vexa unterbrochen: %s</source>
        <translation>Connection to the Vexa interrupted: %s</translation>
    </message>
    <message>
        <source>Treiberfehler</source>
        <translation>Driver error</translation>
    </message>
    <message>
        <source>Fehler %d aufgetreten</source>
        <translation>Error %d occurred</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa unterbrochen</source>
        <translation>Connection to the Vexa interrupted</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Fehler im Datentelegramm (die Daten sind länger, als das Programm annehmen kann: 4096 Zeichen je Gerät; ein Gerät mit längeren Daten kann nie ausgelesen werden und hält die Geräte dahinter im Vexa zurück)</source>
        <translation>Error in the data telegram (the data is longer than the program can take: 4096 characters per device; a device with longer data can never be read out and holds back the devices behind it in the Vexa)</translation>
    </message>
    <message>
        <source>Ungültiger Aufruf des Treibers (Daten fehlen oder Länge negativ)</source>
        <translation>Invalid call of the driver (data missing or length negative)</translation>
    </message>
    <message>
        <source>Die Schnittstelle nimmt die Leitungseinstellung nicht an</source>
        <translation>The port does not take the line setting</translation>
    </message>
    <message>
        <source>Interner Fehler im Treiber</source>
        <translation>Internal error in the driver</translation>
    </message>
    <message>
        <source>Der Mitschnitt &apos;%s&apos; kann nicht geschrieben werden: %s</source>
        <translation>The trace &apos;%s&apos; cannot be written: %s</translation>
    </message>
    <message>
        <source>an dieser Stelle steht ein symbolischer Link</source>
        <translation>a symbolic link stands at that path</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>that is not a regular file</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird mitgeschnitten in &apos;%s&apos;</source>
        <translation>The serial line is being traced into &apos;%s&apos;</translation>
    </message>
    <message>
        <source>die Datei gehört dem Benutzer &apos;%s&apos;, der den Mitschnitt mit dem Zugangscode lesen könnte; wählen Sie eine neue Datei oder löschen Sie diese</source>
        <translation>the file belongs to the user &apos;%s&apos;, who could read the trace with the access code; choose a new file or delete this one</translation>
    </message>
    <message>
        <source>die Datei hat noch weitere Namen (harte Links), unter denen sie mitbeschrieben würde; wählen Sie eine neue Datei</source>
        <translation>the file has further names (hard links) under which it would be written as well; choose a new file</translation>
    </message>
    <message>
        <source>ihre Rechte lassen sich nicht auf 0600 (nur der Besitzer) setzen: %s</source>
        <translation>its permissions cannot be set to 0600 (owner only): %s</translation>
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
    <name>Host</name>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation>Error: &apos;%s&apos;</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Verbindungsaufbau zum Vexa</source>
        <translation>Connecting to the Vexa</translation>
    </message>
    <message>
        <source>Vexa-Werte lesen</source>
        <translation>Read Vexa values</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Die Schnittstelle %s</source>
        <translation>The port %s</translation>
    </message>
    <message>
        <source>Die Schnittstelle %s (%s)</source>
        <translation>The port %s (%s)</translation>
    </message>
    <message>
        <source>%s: keine Berechtigung. Sie gehört %s, und auch ihre Gruppe %s darf sie nicht lesen und schreiben (Rechte %s); ein Administrator muss die Rechte des Geräts ändern.</source>
        <translation>%s: no permission. It belongs to %s, and its group %s may not read and write it either (mode %s); an administrator must change the permissions of the device.</translation>
    </message>
    <message>
        <source>%s: keine Berechtigung. Der Benutzer %s ist Mitglied der Gruppe %s, aber erst nach der nächsten Anmeldung: bitte ab- und wieder anmelden.</source>
        <translation>%s: no permission. The user %s is a member of the group %s, but only from the next login on: please log out and log in again.</translation>
    </message>
    <message>
        <source>%s: keine Berechtigung. Sie gehört der Gruppe %s, der Benutzer %s ist nicht Mitglied. Ein Administrator nimmt ihn auf mit &apos;sudo adduser %s %s&apos;; danach ab- und wieder anmelden.</source>
        <translation>%s: no permission. It belongs to the group %s, and the user %s is not a member. An administrator adds the user with &apos;sudo adduser %s %s&apos;; then log out and log in again.</translation>
    </message>
    <message>
        <source>%s wird schon benutzt von einem anderen Programm. Warten Sie, bis es fertig ist, oder beenden Sie es, und versuchen Sie es dann noch einmal.</source>
        <translation>%s is already used by another program. Wait until it has finished, or end it, and then try again.</translation>
    </message>
    <message>
        <source>%s wird schon benutzt von %s. Warten Sie, bis es fertig ist, oder beenden Sie es, und versuchen Sie es dann noch einmal.</source>
        <translation>%s is already used by %s. Wait until it has finished, or end it, and then try again.</translation>
    </message>
    <message>
        <source>%s gibt es nicht mehr (der Verweis zeigt auf %s, das fehlt).</source>
        <translation>%s no longer exists (the link points to %s, which is missing).</translation>
    </message>
    <message>
        <source>%s gibt es nicht.</source>
        <translation>%s does not exist.</translation>
    </message>
    <message>
        <source>Es ist keine serielle Schnittstelle vorhanden: ist das Kabel zum Vexa (USB-Adapter) eingesteckt?</source>
        <translation>There is no serial port: is the cable to the Vexa (USB adapter) plugged in?</translation>
    </message>
    <message>
        <source>Vorhandene Schnittstellen: %s. Wählen Sie eine davon.</source>
        <translation>Available ports: %s. Choose one of them.</translation>
    </message>
    <message>
        <source>%s ist keine serielle Schnittstelle (kein Terminalgerät). Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation>%s is not a serial port (not a terminal device). Choose the port the Vexa is connected to.</translation>
    </message>
    <message>
        <source>%s lässt sich nicht öffnen: %s.</source>
        <translation>%s cannot be opened: %s.</translation>
    </message>
    <message>
        <source>Es ist keine serielle Schnittstelle eingestellt. Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation>No serial port is set. Choose the port the Vexa is connected to.</translation>
    </message>
    <message>
        <source>%s lässt sich nicht ansehen: %s.</source>
        <translation>%s cannot be examined: %s.</translation>
    </message>
    <message>
        <source>%s ist keine serielle Schnittstelle, sondern ein Verzeichnis. Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation>%s is not a serial port but a directory. Choose the port the Vexa is connected to.</translation>
    </message>
    <message>
        <source>%s ist keine serielle Schnittstelle, sondern eine Datei. Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation>%s is not a serial port but a file. Choose the port the Vexa is connected to.</translation>
    </message>
    <message>
        <source>%s ist keine serielle Schnittstelle, sondern kein Gerät. Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation>%s is not a serial port, nor any device. Choose the port the Vexa is connected to.</translation>
    </message>
    <message>
        <source>%s nimmt die Leitungseinstellungen nicht an: %s.</source>
        <translation>%s does not accept the line settings: %s.</translation>
    </message>
    <message>
        <source>%s ließ sich nicht öffnen; sie ist jetzt aber frei. Bitte versuchen Sie es noch einmal.</source>
        <translation>%s could not be opened, but it is free now. Please try again.</translation>
    </message>
    <message>
        <source>Prozess %d</source>
        <translation>process %d</translation>
    </message>
    <message>
        <source>%s (Prozess %d)</source>
        <translation>%s (process %d)</translation>
    </message>
    <message>
        <source>Verweis auf %s (z. B. vexasim)</source>
        <translation>link to %s (e.g. vexasim)</translation>
    </message>
    <message>
        <source>darf geöffnet werden</source>
        <translation>may be opened</translation>
    </message>
    <message>
        <source>keine Berechtigung (Gruppe &apos;%s&apos;)</source>
        <translation>no permission (group &apos;%s&apos;)</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>keine serielle Schnittstelle</source>
        <translation>not a serial port</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>belegt</source>
        <translation>in use</translation>
    </message>
    <message>
        <source>belegt von %s</source>
        <translation>in use by %s</translation>
    </message>
    <message>
        <source>jetzt %s</source>
        <translation>now %s</translation>
    </message>
    <message>
        <source>USB %s, ohne Seriennummer</source>
        <translation>USB %s, no serial number</translation>
    </message>
    <message>
        <source>USB %s, Seriennummer %s</source>
        <translation>USB %s, serial number %s</translation>
    </message>
    <message>
        <source>Die eingestellte Schnittstelle %s fehlt; derselbe USB-Adapter (%s) ist als %s angeschlossen und wird verwendet.</source>
        <translation>The port set, %s, is missing; the same USB adapter (%s) is connected as %s and is used.</translation>
    </message>
    <message>
        <source>Die eingestellte Schnittstelle %s fehlt; mehrere USB-Adapter derselben Kennung sind angeschlossen (%s): bitte einen in den Einstellungen wählen.</source>
        <translation>The port set, %s, is missing; several USB adapters of the same identity are connected (%s): please choose one in the settings.</translation>
    </message>
    <message>
        <source>%s ist geöffnet in %s. Dieses Programm würde mitlesen, was das Vexa sendet, und die Übertragung stören. Schließen Sie dort die Schnittstelle oder beenden Sie es, und versuchen Sie es dann noch einmal.</source>
        <translation>%s is open in %s. That program would read along what the Vexa sends and disturb the transfer. Close the port there or end the program, and then try again.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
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
    <message>
        <source>Gerät %s wird im Vexa gelöscht; ein Abbruch wirkt erst, wenn das Vexa das Löschen beendet hat</source>
        <translation>The Vexa is deleting device %s; a cancel takes effect only once the Vexa has finished deleting</translation>
    </message>
    <message>
        <source>Kein Verzeichnis für die Gerätedaten gesetzt (LOGPATH)</source>
        <translation>No directory set for the device data (LOGPATH)</translation>
    </message>
    <message>
        <source>Archiv %d von Gerät %s: %d Datensätze nicht in die Archivdatei geschrieben, weil der Abschnitt [%s] in ARCHIV.DEF keine Spalten hat (COLS=0)</source>
        <translation>Archive %d of device %s: %d records not written to the archive file, because section [%s] in ARCHIV.DEF has no columns (COLS=0)</translation>
    </message>
    <message>
        <source>Ausgelesenes Gerät: %s, Gerätedaten ohne Archiv gespeichert in &apos;%s&apos;</source>
        <translation>Device read out: %s, device data without archive stored in &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Das Vexa hat die Anfrage nach Kyto-20-Gerätedaten (&quot;K&quot;) nicht beantwortet: kein Gerät mehr im Vexa</source>
        <translation>The Vexa did not answer the request for Kyto-20 device data (&quot;K&quot;): no device left in the Vexa</translation>
    </message>
    <message>
        <source>Rest eines abgebrochenen Schreibvorgangs entfernt: %s</source>
        <translation>Removed the remains of an interrupted write: %s</translation>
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
    <message>
        <source>Warnung: in die Protokolldatei &apos;%s&apos; kann nicht geschrieben werden (%s); Meldungen dieses Laufs fehlen darin</source>
        <translation>Warning: log file &apos;%s&apos; cannot be written to (%s); messages of this run are missing from it</translation>
    </message>
    <message>
        <source>Warnung: %d Meldung(en) dieses Laufs fehlen in der Protokolldatei &apos;%s&apos;</source>
        <translation>Warning: %d message(s) of this run are missing from log file &apos;%s&apos;</translation>
    </message>
</context>
<context>
    <name>SetValues</name>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Arbeitsmodus (0 oder 1)</source>
        <translation>&apos;%s&apos; is not a valid working mode (0 or 1)</translation>
    </message>
    <message>
        <source>Unbekannter Wert &apos;%s&apos;</source>
        <translation>Unknown value &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Der Wert &apos;%s&apos; kann nicht gesetzt werden</source>
        <translation>The value &apos;%s&apos; cannot be set</translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist zu lang für %s (höchstens %d Zeichen)</source>
        <translation>&apos;%s&apos; is too long for %s (at most %d characters)</translation>
    </message>
    <message>
        <source>&apos;%s&apos; enthält Zeichen, die %s nicht annimmt</source>
        <translation>&apos;%s&apos; contains characters that %s does not accept</translation>
    </message>
    <message>
        <source>Werte im Vexa setzen</source>
        <translation>Set values in the Vexa</translation>
    </message>
    <message>
        <source>Verbindungsaufbau zum Vexa</source>
        <translation>Connecting to the Vexa</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa abgebrochen!</source>
        <translation>Connection to the Vexa lost!</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>serial number</translation>
    </message>
    <message>
        <source>das Vexa nimmt nur eine Zahl von 0 bis 999999999999</source>
        <translation>the Vexa only takes a number from 0 to 999999999999</translation>
    </message>
    <message>
        <source>Ausleser</source>
        <translation>reader</translation>
    </message>
    <message>
        <source>das Vexa nimmt höchstens 12 Zeichen</source>
        <translation>the Vexa takes at most 12 characters</translation>
    </message>
    <message>
        <source>Zutrittscode</source>
        <translation>access code</translation>
    </message>
    <message>
        <source>das Vexa nimmt nur eine Zahl von 0 bis 99999999 (höchstens 8 Ziffern)</source>
        <translation>the Vexa only takes a number from 0 to 99999999 (at most 8 digits)</translation>
    </message>
    <message>
        <source>I/O-Marke</source>
        <translation>I/O mark</translation>
    </message>
    <message>
        <source>das Vexa nimmt nur eine Zahl von 0 bis 255</source>
        <translation>the Vexa only takes a number from 0 to 255</translation>
    </message>
    <message>
        <source>Rechte für Ausleser</source>
        <translation>reader rights</translation>
    </message>
    <message>
        <source>das Vexa nimmt nur 0 oder 1</source>
        <translation>the Vexa only takes 0 or 1</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>date and time</translation>
    </message>
    <message>
        <source>das Vexa nimmt nur ein Datum mit Uhrzeit</source>
        <translation>the Vexa only takes a date with a time</translation>
    </message>
    <message>
        <source>&apos;%s&apos; liegt nicht in den Jahren %d bis %d, die das Vexa speichern kann</source>
        <translation>&apos;%s&apos; is not within the years %d to %d that the Vexa can store</translation>
    </message>
    <message>
        <source>Fehler in Gerätenummer: %s</source>
        <translation>Error in device number: %s</translation>
    </message>
    <message>
        <source>Fehler in Datum/Uhrzeit: %s</source>
        <translation>Error in date/time: %s</translation>
    </message>
    <message>
        <source>Fehler in I/O-Marke: %s</source>
        <translation>Error in I/O mark: %s</translation>
    </message>
    <message>
        <source>Wert ist größer als 255</source>
        <translation>value is greater than 255</translation>
    </message>
    <message>
        <source>Fehler beim Setzen des Wertes %s</source>
        <translation>Error setting the value %s</translation>
    </message>
    <message>
        <source>der Wert ist länger als %d Zeichen</source>
        <translation>the value is longer than %d characters</translation>
    </message>
    <message>
        <source>Fehler beim Setzen des Wertes %s: %s</source>
        <translation>Error setting the value %s: %s</translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation>Error: &apos;%s&apos;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Fehler beim Anlegen einer Datei in &apos;%s&apos;: %s</source>
        <translation>Error creating a file in &apos;%s&apos;: %s</translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Rechte für &apos;%s&apos;: %s</source>
        <translation>Error setting the permissions of &apos;%s&apos;: %s</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben von &apos;%s&apos;: %s</source>
        <translation>Error writing &apos;%s&apos;: %s</translation>
    </message>
    <message>
        <source>Fehler beim Sichern von &apos;%s&apos;: %s</source>
        <translation>Error flushing &apos;%s&apos; to disk: %s</translation>
    </message>
    <message>
        <source>Fehler beim Schließen von &apos;%s&apos;: %s</source>
        <translation>Error closing &apos;%s&apos;: %s</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen von &apos;%s&apos;: %s</source>
        <translation>Error replacing &apos;%s&apos;: %s</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Verzeichnisses &apos;%s&apos;: %s</source>
        <translation>Error opening the directory &apos;%s&apos;: %s</translation>
    </message>
    <message>
        <source>Fehler beim Sichern des Verzeichnisses &apos;%s&apos;: %s</source>
        <translation>Error flushing the directory &apos;%s&apos; to disk: %s</translation>
    </message>
    <message>
        <source>Programmverzeichnis nicht ermittelbar: %s</source>
        <translation>The program directory cannot be determined: %s</translation>
    </message>
    <message>
        <source>ReadRegData: Falsche oder fehlende Angabe für &apos;%s&apos;</source>
        <translation>ReadRegData: wrong or missing setting for &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Verzeichnis &apos;%s&apos; existiert nicht</source>
        <translation>Directory &apos;%s&apos; does not exist</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des Schlüssels &apos;%s&apos;</source>
        <translation>Error creating the key &apos;%s&apos;</translation>
    </message>
    <message>
        <source>ReadRegData: Fehler beim Öffnen des Schlüssels &apos;%s&apos;</source>
        <translation>ReadRegData: error opening the key &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Schlüssels &apos;%s&apos;</source>
        <translation>Error opening the key &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Programms: &apos;%s&apos;</source>
        <translation>Error initialising the program: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Daten für &apos;%s&apos;</source>
        <translation>Error reading the data for &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%s&apos;</source>
        <translation>Invalid data type for &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Daten für &apos;%s&apos;: Schlüssel nicht zum Schreiben geöffnet</source>
        <translation>Error setting the data for &apos;%s&apos;: key not opened for writing</translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Daten für &apos;%s&apos;: Wert nicht speicherbar</source>
        <translation>Error setting the data for &apos;%s&apos;: value cannot be stored</translation>
    </message>
    <message>
        <source>Verzeichnis der Archivdateien</source>
        <translation>directory of the archive files</translation>
    </message>
    <message>
        <source>Verzeichnis der Temp-Dateien</source>
        <translation>directory of the temp files</translation>
    </message>
    <message>
        <source>Verzeichnis des Tagesprotokolls</source>
        <translation>directory of the daily log</translation>
    </message>
    <message>
        <source>Verzeichnis der Vexa-Programmdateien</source>
        <translation>directory of the Vexa program files</translation>
    </message>
    <message>
        <source>serielle Schnittstelle, z. B. ttyS0 oder /dev/ttyUSB0</source>
        <translation>serial port, e.g. ttyS0 or /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Abhilfe: das Paket vexawork installieren oder die Datei mit den Zeilen ARCPATH=, TEMPPATH=, LOGPATH= und HEXPATH= anlegen, je mit einem Verzeichnis</source>
        <translation>remedy: install the package vexawork or create the file with the lines ARCPATH=, TEMPPATH=, LOGPATH= and HEXPATH=, each with a directory</translation>
    </message>
    <message>
        <source>Abhilfe: die Datei anlegen</source>
        <translation>remedy: create the file</translation>
    </message>
    <message>
        <source> (in %s; Abhilfe: eine Zeile %s=&lt;%s&gt; eintragen)</source>
        <translation> (in %s; remedy: add a line %s=&lt;%s&gt;)</translation>
    </message>
    <message>
        <source>%s ist nicht angegeben%s</source>
        <translation>%s is not given%s</translation>
    </message>
    <message>
        <source>Verzeichnis &apos;%s&apos; (%s in %s)</source>
        <translation>Directory &apos;%s&apos; (%s in %s)</translation>
    </message>
    <message>
        <source>%s ist kein Verzeichnis; Abhilfe: %s auf ein Verzeichnis setzen</source>
        <translation>%s is not a directory; remedy: set %s to a directory</translation>
    </message>
    <message>
        <source>adduser %s %s, danach neu anmelden</source>
        <translation>adduser %s %s, then log in again</translation>
    </message>
    <message>
        <source>Abhilfe: die Rechte des Verzeichnisses prüfen (namei -l %s)</source>
        <translation>remedy: check the directory&apos;s permissions (namei -l %s)</translation>
    </message>
    <message>
        <source>Abhilfe: das Dateisystem beschreibbar einhängen oder ein Verzeichnis auf einem beschreibbaren wählen</source>
        <translation>remedy: mount the file system writable or choose a directory on a writable one</translation>
    </message>
    <message>
        <source>Abhilfe: den Benutzer in die Gruppe %s des Verzeichnisses aufnehmen (%s)</source>
        <translation>remedy: add the user to the directory&apos;s group %s (%s)</translation>
    </message>
    <message>
        <source>Abhilfe: die Rechte des Verzeichnisses und der Verzeichnisse darüber prüfen (namei -l %s)</source>
        <translation>remedy: check the permissions of the directory and of the directories above it (namei -l %s)</translation>
    </message>
    <message>
        <source>Abhilfe: das Verzeichnis der Gruppe %s geben (als root: %s)</source>
        <translation>remedy: give the directory to the group %s (as root: %s)</translation>
    </message>
    <message>
        <source> und den Benutzer in diese Gruppe aufnehmen (%s)</source>
        <translation> and add the user to that group (%s)</translation>
    </message>
    <message>
        <source>Datei %s ist nicht lesbar: %s; Abhilfe: allen das Leserecht geben (als root: chmod a+r %s)</source>
        <translation>file %s is not readable: %s; remedy: give everybody read permission (as root: chmod a+r %s)</translation>
    </message>
    <message>
        <source>%s ist keine Datei; %s</source>
        <translation>%s is not a file; %s</translation>
    </message>
    <message>
        <source>Datei %s, Zeile %d: länger als %d Zeichen, keine Zeile NAME=WERT; Abhilfe: die Zeile kürzen oder löschen</source>
        <translation>file %s, line %d: longer than %d characters, not a NAME=VALUE line; remedy: shorten or delete the line</translation>
    </message>
    <message>
        <source>Datei %s ist größer als %d Bytes, keine Einstellungsdatei; Abhilfe: die Datei durch eine mit den Zeilen NAME=WERT ersetzen</source>
        <translation>file %s is larger than %d bytes, not a settings file; remedy: replace it with a file of NAME=VALUE lines</translation>
    </message>
    <message>
        <source>Datei %s fehlt; %s</source>
        <translation>file %s is missing; %s</translation>
    </message>
    <message>
        <source>%s existiert nicht; Abhilfe: anlegen und der Gruppe %s Schreibrecht geben (%s) oder %s auf ein vorhandenes Verzeichnis setzen</source>
        <translation>%s does not exist; remedy: create it and give the group %s write permission (%s) or set %s to an existing directory</translation>
    </message>
    <message>
        <source>%s ist für den Benutzer %s nicht beschreibbar; %s</source>
        <translation>%s is not writable for the user %s; %s</translation>
    </message>
    <message>
        <source>%s ist für den Benutzer %s nicht lesbar; %s</source>
        <translation>%s is not readable for the user %s; %s</translation>
    </message>
    <message>
        <source>der Benutzer ist schon in der Gruppe %s, diese Anmeldung noch nicht: neu anmelden</source>
        <translation>the user is in the group %s already, this login is not yet: log in again</translation>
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
    <message>
        <source>Beendet durch das Signal %s</source>
        <translation>Ended by the signal %s</translation>
    </message>
</context>
</TS>
