<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <source>Aufruf: vexacli [Optionen] BEFEHL [ARGUMENTE]

Vexa auslesen und setzen, Konsolenversion. Benutzt dieselben Einstellungen
und dasselbe Protokoll (TRjjmmtt.LOG) wie das Programm vexawork.

Befehle:
  readout                 Vexa auslesen: Archiv- und Temp-Dateien schreiben,
                          ausgelesene Geräte im Vexa löschen
  info                    Verbindung aufbauen und die Werte des Vexa
                          (NAME=WERT) ausgeben; der Zutrittscode erscheint
                          wie im Dialog als Sternchen (siehe --show-code)
  set SCHLÜSSEL=WERT...   Werte im Vexa setzen, mit den Prüfungen des Dialogs
                          &quot;Werte im Vexa setzen&quot;: VEXASERIALNO, VEXAREADER,
                          VEXAZUTCODE, VEXAIOSIGN, VEXARIGHTS (0 nur Lesen,
                          1 Setzen und Lesen), VEXADATE (Datum und Uhrzeit
                          im Format der Ländereinstellung, Jahre 1980 bis
                          2079)
  download BESCHREIBUNG|DATEI.PDC
                          Programm in Vexa laden: die Programmbeschreibung
                          (*.PDC) im Verzeichnis HEXPATH, genannt durch ihre
                          Beschreibung oder ihren Dateinamen; die
                          Programmdatei muss im Verzeichnis HEXPATH liegen
                          und eine vollständige Intel-Hex-Datei sein
  ports                   die seriellen Schnittstellen auflisten: Name,
                          Beschreibung (USB-Hersteller und -Produkt, wo
                          bekannt), ob dieser Benutzer sie öffnen darf und
                          ob ein anderes Programm sie belegt
  check                   die Einrichtung prüfen: Einstellungsdateien und
                          Werte, Verzeichnisse (vorhanden, beschreibbar),
                          ARCHIV.DEF, Treiber, Sprachmodule, die eingestellte
                          Schnittstelle (oder --port) und die Ländereinstellungen;
                          je Punkt eine Zeile mit OK oder FEHLER und Abhilfe

Optionen:
  -p, --port NAME         diese Schnittstelle für diesen Aufruf benutzen
                          (die Einstellung COM bleibt unverändert)
  -y, --yes               die Fragen nach Verbindung und Downloadmodus mit Ja
                          beantworten
      --show-code         bei info den Zutrittscode im Klartext ausgeben
      --language SPRACHE  Texte dieses Aufrufs in dieser Sprache: Sprachkennung
                          (1031, 1033) oder Kürzel (DEU, ENU, DE, EN); sonst
                          gilt LANGID des Benutzers, dann die des Systems
  -h, --help              diese Hilfe

Ohne --yes werden Fragen am Terminal gestellt (j/n); ohne Terminal gilt Nein.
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
        <translation>Usage: vexacli [options] COMMAND [ARGUMENTS]

Read out and set the Vexa, console version. Uses the same settings and the
same run log (TRyymmdd.LOG) as the program vexawork.

Commands:
  readout                 read out the Vexa: write the archive and temp files,
                          delete the devices read out from the Vexa
  info                    connect and print the Vexa&apos;s values (NAME=VALUE);
                          the access code shows as asterisks, as in the
                          dialog (see --show-code)
  set KEY=VALUE...        set values in the Vexa, with the checks of the
                          dialog &quot;Set values in the Vexa&quot;: VEXASERIALNO,
                          VEXAREADER, VEXAZUTCODE, VEXAIOSIGN, VEXARIGHTS
                          (0 read only, 1 set and read), VEXADATE (date and
                          time in the format of the regional settings, years
                          1980 to 2079)
  download DESCRIPTION|FILE.PDC
                          load a program into the Vexa: the program
                          description (*.PDC) in the directory HEXPATH, named
                          by its description or its file name; the program
                          file must lie in the directory HEXPATH and be a
                          complete Intel hex file
  ports                   list the serial ports: name, description (USB
                          maker and product where known), whether this user
                          may open them and whether another program holds
                          them
  check                   check the installation: settings files and values,
                          directories (present, writable), ARCHIV.DEF,
                          drivers, language modules, the configured port (or
                          --port) and the regional settings; one line per
                          item with OK, or ERROR and the remedy

Options:
  -p, --port NAME         use this port for this call (the setting COM stays
                          as it is)
  -y, --yes               answer the questions about the connection and the
                          download mode with Yes
      --show-code         info: print the access code in clear text
      --language LANGUAGE the texts of this call in this language: a locale
                          id (1031, 1033) or an abbreviation (DEU, ENU, DE,
                          EN); otherwise the user&apos;s LANGID applies, then the
                          system&apos;s language
  -h, --help              this help

Without --yes, questions are asked on the terminal (y/n); without a terminal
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
        <source>Bestätigung</source>
        <translation>Confirm</translation>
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
        <source>j, ja, y, yes</source>
        <translation>y, yes</translation>
    </message>
    <message>
        <source>n, nein, no</source>
        <translation>n, no</translation>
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
        <source>Vexa-Werte lesen</source>
        <translation>Read Vexa values</translation>
    </message>
    <message>
        <source>Verbindungsaufbau zum Vexa</source>
        <translation>Connecting to the Vexa</translation>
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
        <source>fehlt oder ist nicht lesbar; %s</source>
        <translation>missing or not readable; %s</translation>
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
        <source>%s; Abhilfe: je Gerätetyp einen Abschnitt wie [KYTO20] mit ARCHIVS=&lt;Anzahl&gt; und je Archiv einen Abschnitt [ARCHIVTYPEn] mit TYPE= und COLS= eintragen</source>
        <translation>%s; remedy: enter one section such as [KYTO20] with ARCHIVS=&lt;count&gt; per device type and one section [ARCHIVTYPEn] with TYPE= and COLS= per archive</translation>
    </message>
    <message>
        <source>kein Gerätetyp definiert</source>
        <translation>no device type defined</translation>
    </message>
    <message>
        <source>kein Archivtyp definiert</source>
        <translation>no archive type defined</translation>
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
