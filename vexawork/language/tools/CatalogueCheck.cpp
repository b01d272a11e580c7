// Checks a translation catalogue (.ts) before it becomes a language module:
// every translation keeps the Format directives of its German source (the
// same arguments, each read as the same kind of value), and with
// --complete no text is left untranslated. Prints one line per fault as
// "file: context: source: reason" and exits with 1 when there is one.
#include "vexa/common/FormatDirectives.hpp"

#include <cstdio>
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <string>

namespace {

// Gathers one <message> element while the reader passes through it; CheckMessage judges it at the
// end tag.
struct Message {
    QString Context;
    QString Source;
    QString Translation;
    bool Unfinished = false;
    bool Retired = false; // vanished or obsolete: not in the module
};

// The text of a <source> or <translation> element; lupdate writes control
// characters as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
    // The reader must stand on the element's start tag. Text may arrive in several pieces around
    // <byte> elements, so it is appended: "Abbruch", value "xd" and "%s" become "Abbruch", a
    // carriage return and "%s".
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            // mid(1) drops the leading x and the rest is read as hexadecimal, so "xd" gives 13. A
            // value that doesn't parse adds nothing.
            bool ok = false;
            const uint value =
                xml.attributes().value(QLatin1String("value")).toString().mid(1).toUInt(&ok, 16);
            // The end tag of <byte> must not stop the loop, since more text can follow it; any
            // other end tag does.
            if (ok) text += QChar(value);
        } else if (xml.isEndElement() && xml.name() != u"byte") {
            break;
        }
    }
    return text;
}

// The caller's counter is raised with each printed line, and CheckFile derives its result from it.
void Report(const QString& file, const Message& message, const std::string& reason, int& faults) {
    std::fprintf(stderr, "%s: %s: \"%s\": %s\n", qPrintable(file), qPrintable(message.Context),
                 qPrintable(message.Source), reason.c_str());
    ++faults;
}

void CheckMessage(const QString& file, const Message& message, bool complete, int& faults) {
    if (message.Retired) return;
    // An unfinished translation that has text still goes through the directive check, even without
    // --complete, so with it one message can be reported twice. An empty one has nothing to
    // compare.
    if (message.Translation.isEmpty() || message.Unfinished) {
        if (complete) Report(file, message, "nicht übersetzt", faults);
        if (message.Translation.isEmpty()) return;
    }
    const vexa::DirectiveList source = vexa::FormatDirectivesOf(message.Source.toStdString());
    const vexa::DirectiveList translation = vexa::FormatDirectivesOf(message.Translation.toStdString());
    if (!translation.Valid) {
        // The arguments are compared, not the wording, so a translation may take them in another
        // order by index. "%d" against "%s" differs as 0:i against 0:s. If the source itself has
        // no valid directives, only the translation's validity counts.
        Report(file, message, "ungültige Formatangabe in der Übersetzung", faults);
    } else if (source.Valid && source.Arguments != translation.Arguments) {
        Report(file, message,
               "die Formatangaben der Übersetzung (" + vexa::DescribeDirectives(translation) +
                   ") passen nicht zum Ausgangstext (" + vexa::DescribeDirectives(source) + ")",
               faults);
    }
}

int CheckFile(const QString& fileName, bool complete) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(fileName), qPrintable(file.errorString()));
        return 1;
    }
    QXmlStreamReader xml(&file);
    int faults = 0;
    // Kept outside Message because one <name> serves the messages that follow it, up to the next
    // <name>.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                // Starting afresh keeps the text and flags of the previous message from leaking
                // into one that lacks a <translation>.
                message = Message();
                message.Context = context;
            } else if (xml.name() == u"source") {
                message.Source = ReadText(xml);
            } else if (xml.name() == u"translation") {
                // The attributes belong to the start tag, so they are read before ReadText moves
                // the reader on. Without a type both flags stay false.
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                message.Unfinished = type == u"unfinished";
                message.Retired = type == u"vanished" || type == u"obsolete";
                message.Translation = ReadText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            CheckMessage(fileName, message, complete, faults);
        }
    }
    // Broken XML fails the file even if the messages before the error had no faults.
    if (xml.hasError()) {
        std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(fileName), xml.lineNumber(),
                     qPrintable(xml.errorString()));
        return 1;
    }
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool complete = false;
    int result = 0;
    int files = 0;
    // The switch affects only the files after it, so "de.ts --complete en.ts" lets the first have
    // gaps and not the second.
    for (const QString& argument : app.arguments().mid(1)) {
        if (argument == u"--complete") {
            complete = true;
            continue;
        }
        // Combining with OR keeps an earlier failure while the remaining files are still checked.
        result |= CheckFile(argument, complete);
        ++files;
    }
    if (files == 0) {
        std::fprintf(stderr, "Aufruf: vexa_catalogue_check [--complete] KATALOG.ts...\n");
        return 2;
    }
    return result;
}
