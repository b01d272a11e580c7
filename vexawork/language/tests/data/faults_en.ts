<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Readout</name>
    <message>
        <source>Lesen Archiv %d, Datenblock %d</source>
        <translation>Reading archive %d, data block %d</translation>
    </message>
    <message>
        <source>%d Gerät(e) ausgelesen</source>
        <translation>%s device(s) read</translation>
    </message>
    <message>
        <source>Fehler: &apos;%s&apos;</source>
        <translation>Error: &apos;%s&apos; (%d)</translation>
    </message>
    <message>
        <source>Gerät %s von %d</source>
        <translation>device %1:d of %0:s</translation>
    </message>
    <message>
        <source>Abbruch<byte value="xd"/>%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung %s</source>
        <translation>Warning %</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="vanished">Old %d</translation>
    </message>
</context>
</TS>
