<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Archive</name>
    <message>
        <source>Datei %s nicht gefunden; Abhilfe: die Archivdefinitionen unter diesem Namen ablegen (Abschnitt [KYTO20] mit ARCHIVS=&lt;Anzahl&gt;, je Archiv ein Abschnitt [ARCHIVTYPEn])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätetyp %s nicht definiert; Abhilfe: in %s einen Abschnitt [%s] mit ARCHIVS=&lt;Anzahl der Archive&gt; eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivtyp %s ist nicht definiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivtyp %s ist nicht gültig für Gerätetyp %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in %s, Abschnitt [%s]: %s=%s %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ist keine ganze Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liegt nicht im Bereich %d bis %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist keine ganze Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; liegt nicht im Bereich %d bis %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s kann nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Archivnummer für Archiv gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Gerätetyp definiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in %s: %s; Abhilfe: je Gerätetyp einen Abschnitt wie [KYTO20] mit ARCHIVS=&lt;Anzahl&gt; und je Archiv einen Abschnitt [ARCHIVTYPEn] mit TYPE= und COLS= eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fehlt oder ist leer; ohne TYPE ungleich 0 gilt der Archivtyp als nicht definiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ist 0; so gilt der Archivtyp als nicht definiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passt nicht zur Archivnummer: erlaubt ist ein %s für die Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nennt den Abschnitt [%s], den es nicht gibt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passt nicht zu Kanal, Archivnummer und zweitem Index (drei ganze Zahlen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aber kein Abschnitt [ARCHIVTYPEn] ist für diesen Gerätetyp definiert; Abhilfe: einen Abschnitt [ARCHIVTYPEn] mit TYPE= und USEDBY=%s (oder ohne USEDBY) eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätetyp nicht definiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
        <source>Bestätigung</source>
        <translation type="unfinished">Bestätigung</translation>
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
        <source>%s -&gt; Nein (kein Terminal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s [j/n] </source>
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
        <source>Abhilfe: das Paket vexawork neu installieren (apt-get install --reinstall vexawork)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen %s</source>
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
    <message>
        <source>Vexa auslesen und setzen (Konsole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option %s ist mehrfach angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option %s braucht einen Dateinamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supportarchiv geschrieben: &apos;%s&apos; (%d Dateien, Zutrittscode maskiert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Supportarchiv &apos;%s&apos; kann nicht geschrieben werden: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ZIP-Archiv kann nicht erstellt werden: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ZIP-Archiv kann nicht erstellt werden: kein Speicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbruch durch das Signal %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Einrichtung prüfen: Einstellungsdateien und
Werte, Verzeichnisse (vorhanden, beschreibbar),
ARCHIV.DEF, Treiber, Sprachmodule, die eingestellte
Schnittstelle (oder --port) und die Ländereinstellungen;
je Punkt eine Zeile mit OK oder FEHLER und Abhilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BESCHREIBUNG|DATEI.PDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm in Vexa laden: die Programmbeschreibung
(*.PDC) im Verzeichnis HEXPATH, genannt durch ihre
Beschreibung oder ihren Dateinamen; die
Programmdatei muss im Verzeichnis HEXPATH liegen
und eine vollständige Intel-Hex-Datei sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diese Schnittstelle für diesen Aufruf benutzen
(die Einstellung COM bleibt unverändert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Fragen nach Verbindung und Downloadmodus mit Ja
beantworten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei info den Zutrittscode im Klartext ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte dieses Aufrufs in dieser Sprache: Sprachkennung
(1031, 1033) oder Kürzel (DEU, ENU, DE, EN); sonst
gilt LANGID des Benutzers, dann die des Systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei readout, info, set und download den Verkehr
auf der Schnittstelle in DATEI mitschneiden
(Format des Schnittstellentreibers, nur für den
Besitzer lesbar); TRRS232.TXT bleibt unverändert;
bei support: diesen Mitschnitt ins Archiv nehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei support das Archiv an diese Stelle schreiben
(sonst vexa-support-JJJJMMTT-hhmmss.zip im
aktuellen Verzeichnis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: vexacli [Optionen] BEFEHL [ARGUMENTE]

Vexa auslesen und setzen, Konsolenversion. Benutzt dieselben Einstellungen
und dasselbe Protokoll (TRjjmmtt.LOG) wie das Programm vexawork.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befehle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: vexacli [Optionen] %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Befehle und die Rückgabewerte: vexacli --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung aufbauen und die Werte des Vexa
(NAME=WERT) ausgeben; der Zutrittscode erscheint
wie im Dialog als Sternchen (siehe --show-code)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die seriellen Schnittstellen auflisten: Name,
Beschreibung (USB-Hersteller und -Produkt, wo
bekannt), ob dieser Benutzer sie öffnen darf und
ob ein anderes Programm sie belegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexa auslesen: Archiv- und Temp-Dateien schreiben,
ausgelesene Geräte im Vexa löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCHLÜSSEL=WERT...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte im Vexa setzen, mit den Prüfungen des Dialogs
&quot;Werte im Vexa setzen&quot;: VEXASERIALNO, VEXAREADER,
VEXAZUTCODE, VEXAIOSIGN, VEXARIGHTS (0 nur Lesen,
1 Setzen und Lesen), VEXADATE (Datum und Uhrzeit
im Format der Ländereinstellung, Jahre 1980 bis
2079)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein ZIP-Archiv für den Support schreiben:
Protokolle der letzten 7 Tage, Einstellungen,
Ausgabe von check, ARCHIV.DEF, Versionen,
Ländereinstellungen und die letzten Mitschnitte;
der Zutrittscode ist darin maskiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s und %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option %s gilt nur für %s, nicht für &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Integerwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Gleitkommawert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiges Argument zum Codieren des Datums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiges Argument zum Codieren der Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist keine gültige Datums- und Uhrzeitangabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format &apos;%s&apos; ungültig oder nicht kompatibel mit Argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Argument für Format &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>%s (Wert %s fehlt in den Daten des Vexa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s fehlt in den Gerätedaten eines Kyto-10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s fehlt in den Gerätedaten von Gerät %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s fehlt in der Archivinformation von Gerät %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s in den Daten des Vexa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s in den Gerätedaten eines Kyto-10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s in den Gerätedaten von Gerät %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s in der Archivinformation von Gerät %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s in den Gerätedaten eines Kyto-10: das Vexa hat die Statusantwort %s statt der Daten gesandt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Wert %s fehlt: das Vexa hat die Archivinformation von Gerät %s ohne eine Zeile gesandt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Programm in Vexa laden</source>
        <translation type="unfinished">Programm in Vexa laden</translation>
    </message>
    <message>
        <source>Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus</source>
        <translation type="unfinished">Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus</translation>
    </message>
    <message>
        <source>Das Programm wurde erfolgreich übertragen</source>
        <translation type="unfinished">Das Programm wurde erfolgreich übertragen</translation>
    </message>
    <message>
        <source>Die maximale Wartezeit wurde überschritten.<byte value="xd"/>Es kann sein, dass das Vexa nicht korrekt programmiert wurde!<byte value="xd"/>Bitte wiederholen Sie den Vorgang.</source>
        <translation type="unfinished">Die maximale Wartezeit wurde überschritten.<byte value="xd"/>Es kann sein, dass das Vexa nicht korrekt programmiert wurde!<byte value="xd"/>Bitte wiederholen Sie den Vorgang.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished">Warnung</translation>
    </message>
    <message>
        <source>Zeile %%d von %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm wird nun in das Flash übertragen. Bitte warten ...</source>
        <translation type="unfinished">Das Programm wird nun in das Flash übertragen. Bitte warten ...</translation>
    </message>
    <message>
        <source> (Schnittstelle &apos;%s&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Programmzeile ist länger als 254 Zeichen und kann nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s kann nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %d der Programmdatei %s ist länger als %d Zeichen; es wurde nichts übertragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Programmdatei &apos;%s&apos; liegt nicht im Verzeichnis der Programmdateien &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Programmdatei &apos;%s&apos; liegt nicht im Verzeichnis der Programmdateien &apos;%s&apos;: sie verweist auf &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leere Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorola-S-Record; das Vexa nimmt nur Intel-Hex-Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beginnt nicht mit &apos;:&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen %d (&apos;%s&apos;) ist keine Hexadezimalziffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ungerade Anzahl Hexadezimalziffern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu kurz für einen Datensatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Längenangabe %d passt nicht zu den %d Datenbytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannter Satztyp %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satztyp %s muss %d Datenbytes haben, nicht %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfsumme falsch (%s in der Datei, richtig wäre %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Programmdatei %s ist keine gültige Intel-Hex-Datei: %s; es wurde nichts übertragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sie ist leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %d: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %d folgt auf den Endesatz in Zeile %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Endesatz (:00000001FF) fehlt nach Zeile %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Driver</name>
    <message>
        <source>Fehler &apos;%s&apos; beim Laden der DLL &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion DriverProc nicht in &apos;%s&apos; gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler %d beim Initialisieren des Kommunikationstreibers. %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler %d beim Initialisieren des Kommunikationstreibers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler %d beim Initialisieren des Protokolltreibers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist das Vexa angeschlossen und bereit?</source>
        <translation type="unfinished">Ist das Vexa angeschlossen und bereit?</translation>
    </message>
    <message>
        <source>Kein Fehler</source>
        <translation type="unfinished">Kein Fehler</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished">Timeout</translation>
    </message>
    <message>
        <source>Fehler in Prüfsumme</source>
        <translation type="unfinished">Fehler in Prüfsumme</translation>
    </message>
    <message>
        <source>Fehlende Telegrammbestätigung</source>
        <translation type="unfinished">Fehlende Telegrammbestätigung</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa konnte nicht hergestellt werden</source>
        <translation type="unfinished">Verbindung zum Vexa konnte nicht hergestellt werden</translation>
    </message>
    <message>
        <source>Abbruch durch den Anwender</source>
        <translation type="unfinished">Abbruch durch den Anwender</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa unterbrochen: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treiberfehler</source>
        <translation type="unfinished">Treiberfehler</translation>
    </message>
    <message>
        <source>Fehler %d aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung zum Vexa unterbrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler im Datentelegramm (die Daten sind länger, als das Programm annehmen kann: 4096 Zeichen je Gerät; ein Gerät mit längeren Daten kann nie ausgelesen werden und hält die Geräte dahinter im Vexa zurück)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Aufruf des Treibers (Daten fehlen oder Länge negativ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schnittstelle nimmt die Leitungseinstellung nicht an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler im Treiber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Mitschnitt &apos;%s&apos; kann nicht geschrieben werden: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an dieser Stelle steht ein symbolischer Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schnittstelle wird mitgeschnitten in &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei gehört dem Benutzer &apos;%s&apos;, der den Mitschnitt mit dem Zugangscode lesen könnte; wählen Sie eine neue Datei oder löschen Sie diese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei hat noch weitere Namen (harte Links), unter denen sie mitbeschrieben würde; wählen Sie eine neue Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ihre Rechte lassen sich nicht auf 0600 (nur der Besitzer) setzen: %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Ungültiger Dateiname &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Sichern der Datei %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Sichern des Verzeichnisses %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s kann nicht erstellt werden: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s existiert bereits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Platz mehr um temporäre Dateien anzulegen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HexStream</name>
    <message>
        <source>Falsche Zeilenreihenfolge. Erwartet: %d  Gelesen:%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsches Zeichen im Datenstrom ($%x) in Zeile %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende oder ungültige Zeichen in Zeile %d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Verbindungsaufbau zum Vexa</source>
        <translation type="unfinished">Verbindungsaufbau zum Vexa</translation>
    </message>
    <message>
        <source>Vexa-Werte lesen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Die Schnittstelle %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schnittstelle %s (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: keine Berechtigung. Sie gehört %s, und auch ihre Gruppe %s darf sie nicht lesen und schreiben (Rechte %s); ein Administrator muss die Rechte des Geräts ändern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: keine Berechtigung. Der Benutzer %s ist Mitglied der Gruppe %s, aber erst nach der nächsten Anmeldung: bitte ab- und wieder anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: keine Berechtigung. Sie gehört der Gruppe %s, der Benutzer %s ist nicht Mitglied. Ein Administrator nimmt ihn auf mit &apos;sudo adduser %s %s&apos;; danach ab- und wieder anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s wird schon benutzt von einem anderen Programm. Warten Sie, bis es fertig ist, oder beenden Sie es, und versuchen Sie es dann noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s wird schon benutzt von %s. Warten Sie, bis es fertig ist, oder beenden Sie es, und versuchen Sie es dann noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s gibt es nicht mehr (der Verweis zeigt auf %s, das fehlt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist keine serielle Schnittstelle vorhanden: ist das Kabel zum Vexa (USB-Adapter) eingesteckt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorhandene Schnittstellen: %s. Wählen Sie eine davon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist keine serielle Schnittstelle (kein Terminalgerät). Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s lässt sich nicht öffnen: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist keine serielle Schnittstelle eingestellt. Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s lässt sich nicht ansehen: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist keine serielle Schnittstelle, sondern ein Verzeichnis. Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist keine serielle Schnittstelle, sondern eine Datei. Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist keine serielle Schnittstelle, sondern kein Gerät. Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s nimmt die Leitungseinstellungen nicht an: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ließ sich nicht öffnen; sie ist jetzt aber frei. Bitte versuchen Sie es noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prozess %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Prozess %d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verweis auf %s (z. B. vexasim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>darf geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Berechtigung (Gruppe &apos;%s&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine serielle Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belegt von %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jetzt %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB %s, ohne Seriennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB %s, Seriennummer %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die eingestellte Schnittstelle %s fehlt; derselbe USB-Adapter (%s) ist als %s angeschlossen und wird verwendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die eingestellte Schnittstelle %s fehlt; mehrere USB-Adapter derselben Kennung sind angeschlossen (%s): bitte einen in den Einstellungen wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist geöffnet in %s. Dieses Programm würde mitlesen, was das Vexa sendet, und die Übertragung stören. Schließen Sie dort die Schnittstelle oder beenden Sie es, und versuchen Sie es dann noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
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
    <name>Readout</name>
    <message>
        <source>Auslesen Vexa</source>
        <translation type="unfinished">Auslesen Vexa</translation>
    </message>
    <message>
        <source>%s (Datensatz %d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (Feld %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgelesenes Gerät: %s, Archiv %d%s gespeichert in &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgelesenes Gerät: %s (ausgelesen am: %s) gespeichert in &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei &apos;%s&apos; von Gerät %s konnte nicht entfernt werden: %s; bitte von Hand löschen, das Gerät bleibt im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei &apos;%s&apos; von Gerät %s wieder entfernt, das Gerät bleibt im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Gerät gelöscht werden?</source>
        <translation type="unfinished">Soll das Gerät gelöscht werden?</translation>
    </message>
    <message>
        <source>%d Gerät(e) ausgelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s; %d Gerät(e) ausgelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Vexa meldet Status E%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Lesen der Gerätedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Lesen der Gerätedaten von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Lesen der Archivinformationen von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Lesen von Archiv %d von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Speichern von Archiv %d von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Speichern von Gerät %s; das Gerät bleibt im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Speichern von Gerät %s; keine Datei des Geräts bleibt, das Gerät bleibt im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Löschen von Gerät %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beim Löschen von Gerät %s. Seine Dateien sind gespeichert: %s. Ist das Gerät noch im Vexa, wird es beim nächsten Auslesen noch einmal gespeichert; diese Dateien dann löschen, bevor sie weiterverarbeitet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungsaufbau zum Vexa</source>
        <translation type="unfinished">Verbindungsaufbau zum Vexa</translation>
    </message>
    <message>
        <source>Auszulesendes Vexa: %s V %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen der allgemeinen Gerätedaten</source>
        <translation type="unfinished">Lesen der allgemeinen Gerätedaten</translation>
    </message>
    <message>
        <source>Lesen Daten von Gerät: %s (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen der allgemeinen Archivinformationen</source>
        <translation type="unfinished">Lesen der allgemeinen Archivinformationen</translation>
    </message>
    <message>
        <source>Lesen Archiv %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen Archiv %d, Datenblock %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät %s wird im Vexa gelöscht; ein Abbruch wirkt erst, wenn das Vexa das Löschen beendet hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Verzeichnis für die Gerätedaten gesetzt (LOGPATH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiv %d von Gerät %s: %d Datensätze nicht in die Archivdatei geschrieben, weil der Abschnitt [%s] in ARCHIV.DEF keine Spalten hat (COLS=0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgelesenes Gerät: %s, Gerätedaten ohne Archiv gespeichert in &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Vexa hat die Anfrage nach Kyto-20-Gerätedaten (&quot;K&quot;) nicht beantwortet: kein Gerät mehr im Vexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest eines abgebrochenen Schreibvorgangs entfernt: %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Integerwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Feldtyp %d in Feld %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Sequenznummer angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsche Reihenfolge der Datensätze (Soll: %d  Ist:%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typstring und/oder Formatstring nicht gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>Warnung: Protokolldatei &apos;%s&apos; kann nicht geschrieben werden (%s); dieser Lauf wird nicht protokolliert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung: in die Protokolldatei &apos;%s&apos; kann nicht geschrieben werden (%s); Meldungen dieses Laufs fehlen darin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung: %d Meldung(en) dieses Laufs fehlen in der Protokolldatei &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetValues</name>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Arbeitsmodus (0 oder 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Wert &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert &apos;%s&apos; kann nicht gesetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist zu lang für %s (höchstens %d Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; enthält Zeichen, die %s nicht annimmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte im Vexa setzen</source>
        <translation type="unfinished">Werte im Vexa setzen</translation>
    </message>
    <message>
        <source>Verbindungsaufbau zum Vexa</source>
        <translation type="unfinished">Verbindungsaufbau zum Vexa</translation>
    </message>
    <message>
        <source>Verbindung zum Vexa abgebrochen!</source>
        <translation type="unfinished">Verbindung zum Vexa abgebrochen!</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Vexa nimmt nur eine Zahl von 0 bis 999999999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausleser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Vexa nimmt höchstens 12 Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zutrittscode</source>
        <translation type="unfinished">Zutrittscode</translation>
    </message>
    <message>
        <source>das Vexa nimmt nur eine Zahl von 0 bis 99999999 (höchstens 8 Ziffern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O-Marke</source>
        <translation type="unfinished">I/O-Marke</translation>
    </message>
    <message>
        <source>das Vexa nimmt nur eine Zahl von 0 bis 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechte für Ausleser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Vexa nimmt nur 0 oder 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Vexa nimmt nur ein Datum mit Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%s&apos; liegt nicht in den Jahren %d bis %d, die das Vexa speichern kann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in Gerätenummer: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in Datum/Uhrzeit: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in I/O-Marke: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert ist größer als 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Setzen des Wertes %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Wert ist länger als %d Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Setzen des Wertes %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Fehler beim Anlegen einer Datei in &apos;%s&apos;: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Rechte für &apos;%s&apos;: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben von &apos;%s&apos;: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Sichern von &apos;%s&apos;: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schließen von &apos;%s&apos;: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen von &apos;%s&apos;: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Verzeichnisses &apos;%s&apos;: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Sichern des Verzeichnisses &apos;%s&apos;: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmverzeichnis nicht ermittelbar: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadRegData: Falsche oder fehlende Angabe für &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis &apos;%s&apos; existiert nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des Schlüssels &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadRegData: Fehler beim Öffnen des Schlüssels &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Schlüssels &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Programms: &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Daten für &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Daten für &apos;%s&apos;: Schlüssel nicht zum Schreiben geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Daten für &apos;%s&apos;: Wert nicht speicherbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis der Archivdateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis der Temp-Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis des Tagesprotokolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis der Vexa-Programmdateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serielle Schnittstelle, z. B. ttyS0 oder /dev/ttyUSB0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhilfe: das Paket vexawork installieren oder die Datei mit den Zeilen ARCPATH=, TEMPPATH=, LOGPATH= und HEXPATH= anlegen, je mit einem Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhilfe: die Datei anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (in %s; Abhilfe: eine Zeile %s=&lt;%s&gt; eintragen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist nicht angegeben%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis &apos;%s&apos; (%s in %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist kein Verzeichnis; Abhilfe: %s auf ein Verzeichnis setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adduser %s %s, danach neu anmelden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhilfe: die Rechte des Verzeichnisses prüfen (namei -l %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhilfe: das Dateisystem beschreibbar einhängen oder ein Verzeichnis auf einem beschreibbaren wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhilfe: den Benutzer in die Gruppe %s des Verzeichnisses aufnehmen (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhilfe: die Rechte des Verzeichnisses und der Verzeichnisse darüber prüfen (namei -l %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhilfe: das Verzeichnis der Gruppe %s geben (als root: %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und den Benutzer in diese Gruppe aufnehmen (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s ist nicht lesbar: %s; Abhilfe: allen das Leserecht geben (als root: chmod a+r %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist keine Datei; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s, Zeile %d: länger als %d Zeichen, keine Zeile NAME=WERT; Abhilfe: die Zeile kürzen oder löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s ist größer als %d Bytes, keine Einstellungsdatei; Abhilfe: die Datei durch eine mit den Zeilen NAME=WERT ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s fehlt; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s existiert nicht; Abhilfe: anlegen und der Gruppe %s Schreibrecht geben (%s) oder %s auf ein vorhandenes Verzeichnis setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist für den Benutzer %s nicht beschreibbar; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s ist für den Benutzer %s nicht lesbar; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Benutzer ist schon in der Gruppe %s, diese Anmeldung noch nicht: neu anmelden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stream</name>
    <message>
        <source>Stream-Read-Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream-Schreibfehler</source>
        <translation type="unfinished"></translation>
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
    <name>TempFile</name>
    <message>
        <source>%s (Feld %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsche ID für Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Dateityp angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei %s existiert bereits</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Beendet durch das Signal %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
