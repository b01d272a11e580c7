<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Cli</name>
    <message>
        <source>FEHLER  Programmverzeichnis: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK      %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER  %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe: vexacli --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexacli: für die Sprache %d (%s) gibt es kein Sprachmodul %s; Abhilfe: das Paket vexawork neu installieren (apt-get install --reinstall vexawork) oder eine andere Sprache wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung: kein Tagesprotokoll: %s; dieser Lauf wird nicht protokolliert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmstart %s V %s</source>
        <translation type="unfinished">Programmstart %s V %s</translation>
    </message>
    <message>
        <source>Programmende</source>
        <translation type="unfinished">Programmende</translation>
    </message>
    <message>
        <source>Die Option --port braucht einen Schnittstellennamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --language braucht eine Sprache (z. B. 1033, ENU oder DE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --port ist mehrfach angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --language ist mehrfach angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Sprache &apos;%s&apos; (bekannt sind Sprachkennungen wie 1031 oder 1033 und Kürzel wie DEU, ENU, DE, EN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; erwartet keine Argumente: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;set&apos; erwartet mindestens ein Argument SCHLÜSSEL=WERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist keine Angabe der Form SCHLÜSSEL=WERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;download&apos; erwartet genau eine Beschreibung oder .PDC-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Option &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Befehl &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Befehl angegeben</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation type="unfinished">Bestätigung</translation>
    </message>
    <message>
        <source>%s -&gt; Nein (kein Terminal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s [j/n] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>j, ja, y, yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n, nein, no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte mit j (Ja) oder n (Nein) antworten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm in Vexa laden ist nicht möglich:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: keine Programmbeschreibung &apos;%s&apos; in %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexa-Werte lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungsaufbau zum Vexa</source>
        <translation type="unfinished">Verbindungsaufbau zum Vexa</translation>
    </message>
    <message>
        <source>Abhilfe: das Paket vexawork neu installieren (apt-get install --reinstall vexawork)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fehlt oder ist nicht lesbar; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARCPATH, TEMPPATH, LOGPATH und HEXPATH gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s fehlt oder ist leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht vorhanden; es gelten TEMPFORMAT=0 und TEMPNOFORMAT=N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPFORMAT=%s ist keine Zahl, es gilt 0; Abhilfe: eine ganze Zahl eintragen (0 = Standard) oder die Zeile löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANGID nicht gesetzt; es gilt die Sprache des Systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANGID=%s ist keine Zahl; Abhilfe: die Zeile löschen oder die Sprache im Info-Fenster von vexawork wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s vorhanden, beschreibbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s vorhanden, lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivdefinitionen %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fehlt oder ist nicht lesbar; Abhilfe: die Archivdefinitionen unter diesem Namen ablegen (Abschnitt [KYTO20] mit ARCHIVS=&lt;Anzahl&gt;, je Archiv ein Abschnitt [ARCHIVTYPEn])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (%d Archive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s; Abhilfe: je Gerätetyp einen Abschnitt wie [KYTO20] mit ARCHIVS=&lt;Anzahl&gt; und je Archiv einen Abschnitt [ARCHIVTYPEn] mit TYPE= und COLS= eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Gerätetyp definiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Archivtyp definiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätetypen %s; Archivtypen %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treiber %s%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meldet sich mit Ergebnis %d und Kennung %d statt %d; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geladen, Kennung %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprachmodule %svexawork.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist keine lesbare Übersetzungsdatei; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Modul für die Sprache LANGID=%d (%s), die Texte bleiben deutsch; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine gefunden; die Texte bleiben deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s; in Gebrauch: keines (die deutschen Texte des Programms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s; in Gebrauch: %s (Sprache %d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ländereinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Gebietsschema &apos;%s&apos; (%s) ist nicht installiert, es gelten die Formate des C-Gebietsschemas; Abhilfe: es in /etc/locale.gen freischalten und locale-gen ausführen (dpkg-reconfigure locales)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: Datum %s, Zeit %s, Dezimaltrennzeichen &apos;%s&apos;, Tausendertrennzeichen &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine eingestellt (COM in %s); Abhilfe: mit &apos;vexacli ports&apos; die Schnittstellen zeigen und eine als COM=NAME eintragen, in vexawork unter Extras/Einstellungen wählen oder --port NAME angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittstelle %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorhanden, darf geöffnet werden, frei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (eingestellt als COM in %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine serielle Schnittstelle eingestellt (COM in Mirel/VexaRead.conf); bitte mit --port NAME angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexa auslesen ist nicht möglich:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: %d Wert(e) geschrieben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Ist das Vexa angeschlossen und bereit?</source>
        <translation>Ist das Vexa angeschlossen und bereit?</translation>
    </message>
    <message>
        <source>Auslesen Vexa</source>
        <translation>Auslesen Vexa</translation>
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
        <source>Verbindungsaufbau zum Vexa</source>
        <translation>Verbindungsaufbau zum Vexa</translation>
    </message>
    <message>
        <source>Kein Fehler</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Treiberfehler</source>
        <translation>Treiberfehler</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Fehler im Datentelegramm</source>
        <translation>Fehler im Datentelegramm</translation>
    </message>
    <message>
        <source>Fehler in Prüfsumme</source>
        <translation>Fehler in Prüfsumme</translation>
    </message>
    <message>
        <source>Fehlende Telegrammbestätigung</source>
        <translation>Fehlende Telegrammbestätigung</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa konnte nicht hergestellt werden</source>
        <translation>Verbindung zum Vexa konnte nicht hergestellt werden</translation>
    </message>
    <message>
        <source>Abbruch durch den Anwender</source>
        <translation>Abbruch durch den Anwender</translation>
    </message>
    <message>
        <source>Lesen der allgemeinen Gerätedaten</source>
        <translation>Lesen der allgemeinen Gerätedaten</translation>
    </message>
    <message>
        <source>Lesen der allgemeinen Archivinformationen</source>
        <translation>Lesen der allgemeinen Archivinformationen</translation>
    </message>
    <message>
        <source>Soll das Gerät gelöscht werden?</source>
        <translation>Soll das Gerät gelöscht werden?</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa abgebrochen!</source>
        <translation>Verbindung zum Vexa abgebrochen!</translation>
    </message>
    <message>
        <source>Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus</source>
        <translation>Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus</translation>
    </message>
    <message>
        <source>Das Programm wurde erfolgreich übertragen</source>
        <translation>Das Programm wurde erfolgreich übertragen</translation>
    </message>
    <message>
        <source>Die maximale Wartezeit wurde überschritten.<byte value="xd"/>Es kann sein, dass das Vexa nicht korrekt programmiert wurde!<byte value="xd"/>Bitte wiederholen die den Vorgang.</source>
        <translation>Die maximale Wartezeit wurde überschritten.<byte value="xd"/>Es kann sein, dass das Vexa nicht korrekt programmiert wurde!<byte value="xd"/>Bitte wiederholen die den Vorgang.</translation>
    </message>
    <message>
        <source>Das Programm wird nun in das Flash übertragen. Bitte warten ...</source>
        <translation>Das Programm wird nun in das Flash übertragen. Bitte warten ...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
</context>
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
