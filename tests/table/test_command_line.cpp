// ferrolin-table's command line as GNU tools read theirs: each option in both forms,
// abbreviations, "--", "-" for standard output, every kind of usage error with its text;
// and the help, the man page and the parser naming the same options.
#include "table/command_line.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest/QtTest>

#include "support/bytes.h"

using namespace ferrolin;

namespace {

// Hands the arguments to ParseCommandLine as UTF-8 strings. The list starts with the first
// argument, not with the program's name, so an empty list is a command line without options.
ParsedCommandLine Parse(const QStringList& arguments) {
    std::vector<std::string> list;
    for (const QString& argument : arguments) {
        list.push_back(argument.toStdString());
    }
    return ParseCommandLine(list);
}

// The line's fields as one text, to compare in a table of cases.
QString Described(const CommandLine& line) {
    // Indexed by the enumerator's number, so the names must stand in the enumeration's order; an
    // added material needs its name here, or the index runs past the array.
    const char* materials[] = {"carbon", "stainless", "both"};
    return QString("%1 %2%3 data=%4 ini=%5 output=%6")
        .arg(materials[static_cast<int>(line.options.materials)])
        .arg(line.options.format == TableFormat::Tsv ? QString("tsv")
                                                     : QString("csv") + line.options.csvSeparator)
        .arg(line.options.raw ? " raw" : "")
        .arg(QString::fromStdString(line.data), QString::fromStdString(line.ini),
             QString::fromStdString(line.output));
}

// Collects the first capture group of every match. A set drops order and repeats, so two texts
// compare equal when they name the same options, however they arrange them.
QSet<QString> Matches(const QString& text, const QString& pattern) {
    QSet<QString> names;
    for (const QRegularExpressionMatch& m : QRegularExpression(pattern).globalMatch(text)) {
        names << m.captured(1);
    }
    return names;
}

}  // namespace

// QTest runs a slot that has a _data partner once for each row the partner adds; QFETCH finds its
// value by the column's name, so the two must agree.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void accepted_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        const QString plain = "carbon csv, data= ini= output=";
        QTest::newRow("none") << QStringList{} << plain;
        QTest::newRow("all, separate values")
            << QStringList{"--material", "both",  "--format", "tsv",      "--raw", "--data",
                           "d",          "--ini", "i",        "--output", "o"}
            << "both tsv raw data=d ini=i output=o";
        QTest::newRow("all, joined values") << QStringList{"--material=stainless", "--format=tsv",
                                                           "--data=d", "--ini=i", "--output=o"}
                                            << "stainless tsv data=d ini=i output=o";
        // Each of these is the start of one long name only: "--mat" is accepted where "--ma" is
        // refused as ambiguous in refused_data. A new option that shares these letters breaks this
        // row.
        QTest::newRow("abbreviations")
            << QStringList{"--mat", "both", "--fo=tsv", "--ra", "--ou", "o"}
            << "both tsv raw data= ini= output=o";
        // Nothing may follow "--" here, since any word after it is refused as an unexpected
        // argument.
        QTest::newRow("-- ends the options")
            << QStringList{"--raw", "--"} << "carbon csv, raw data= ini= output=";
        // "-" leaves the output name empty, the same result as no --output at all; the next row
        // keeps "./-" as written, which is how a file of that name is reached.
        QTest::newRow("- is standard output") << QStringList{"--output", "-"} << plain;
        QTest::newRow("./- is a file")
            << QStringList{"--output=./-"} << "carbon csv, data= ini= output=./-";
        // The word after an option that takes a value is its value, whatever it looks like: data
        // becomes "--raw" and the raw flag stays off.
        QTest::newRow("a value that looks like an option")
            << QStringList{"--data", "--raw"} << "carbon csv, data=--raw ini= output=";
        QTest::newRow("semicolons")
            << QStringList{"--separator=;", "--format=csv"} << "carbon csv; data= ini= output=";
        QTest::newRow("commas, said") << QStringList{"--sep", ","} << plain;
    }

    void accepted() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        const ParsedCommandLine parsed = Parse(arguments);
        // The problem is compared first, so a refused line fails with its message instead of with
        // fields that mean nothing.
        QCOMPARE(parsed.problem, std::string());
        QCOMPARE(parsed.line.action, CommandLine::Action::Table);
        QCOMPARE(Described(parsed.line), line);
    }

    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("problem");
        QTest::newRow("unknown option")
            << QStringList{"--colour"} << QByteArray("unrecognized option '--colour'");
        // The message names the option up to the "=" and leaves the value out.
        QTest::newRow("unknown option with a value")
            << QStringList{"--colour=red"} << QByteArray("unrecognized option '--colour'");
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << QByteArray("invalid option -- 'x'");
        QTest::newRow("unknown material")
            << QStringList{"--material", "copper"}
            << QByteArray(
                   "invalid argument 'copper' for '--material'; valid arguments are "
                   "'carbon', 'stainless', 'both'");
        QTest::newRow("unknown format")
            << QStringList{"--format=xlsx"}
            << QByteArray(
                   "invalid argument 'xlsx' for '--format'; valid arguments are 'csv', "
                   "'tsv'");
        // The candidates are listed in full and the joined value is not repeated; an option added
        // under the same letters changes the expected text.
        QTest::newRow("an abbreviation of two")
            << QStringList{"--o=table.csv"}
            << QByteArray("option '--o' is ambiguous; possibilities: '--output' '--other-load'");
        // The flow's options share their first letters with older ones.
        QTest::newRow("--f") << QStringList{"--f=tsv"}
                             << QByteArray(
                                    "option '--f' is ambiguous; possibilities: '--format' "
                                    "'--flow' '--friction'");
        QTest::newRow("--v") << QStringList{"--v"}
                             << QByteArray(
                                    "option '--v' is ambiguous; possibilities: '--viscosity' "
                                    "'--version'");
        QTest::newRow("--ma") << QStringList{"--ma=both"}
                              << QByteArray(
                                     "option '--ma' is ambiguous; possibilities: '--material' "
                                     "'--max-velocity' '--max-drop'");
        QTest::newRow("--r") << QStringList{"--r"}
                             << QByteArray(
                                    "option '--r' is ambiguous; possibilities: '--raw' "
                                    "'--roughness'");
        // --lightest takes its value only joined by "="; given bare it is a flag, so a wrong word
        // can be refused only in this form.
        QTest::newRow("which lightest")
            << QStringList{"--lightest=all"}
            << QByteArray(
                   "invalid argument 'all' for '--lightest'; valid arguments are 'row', 'table'");
        QTest::newRow("unknown separator")
            << QStringList{"--separator=|"}
            << QByteArray("invalid argument '|' for '--separator'; valid arguments are ',', ';'");
        // The separator comes before the format, so the conflict can be told only once the whole
        // line is read.
        QTest::newRow("a separator for tsv")
            << QStringList{"--separator=;", "--format=tsv"}
            << QByteArray("option '--separator' applies to --format=csv only");
        QTest::newRow("missing value")
            << QStringList{"--format"} << QByteArray("option '--format' requires an argument");
        QTest::newRow("a value for a flag")
            << QStringList{"--raw=yes"} << QByteArray("option '--raw' doesn't allow an argument");
        QTest::newRow("twice") << QStringList{"--raw", "--raw"}
                               << QByteArray("option '--raw' given more than once");
        QTest::newRow("twice, two forms") << QStringList{"--data", "a", "--data=b"}
                                          << QByteArray("option '--data' given more than once");
        // An empty name is refused in both forms, separate here and joined in the next row; it
        // must not pass as the empty output that means standard output.
        QTest::newRow("empty file name")
            << QStringList{"--output", ""} << QByteArray("option '--output' requires a file name");
        QTest::newRow("empty joined file name")
            << QStringList{"--data="} << QByteArray("option '--data' requires a file name");
        QTest::newRow("not an option")
            << QStringList{"table.csv"} << QByteArray("unexpected argument 'table.csv'");
        QTest::newRow("after --") << QStringList{"--", "--raw"}
                                  << QByteArray("unexpected argument '--raw'");
        // A single "-" is a plain argument here, not a short option: compare "-x" above, refused
        // as an invalid option.
        QTest::newRow("a lone -") << QStringList{"-"} << QByteArray("unexpected argument '-'");
    }

    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, problem);
        QCOMPARE(Parse(arguments).problem, Bytes(problem));
    }

    void helpAndVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        // The action travels through the table as an int, a type QTest's columns know without any
        // declaration.
        const int help = static_cast<int>(CommandLine::Action::Help);
        const int version = static_cast<int>(CommandLine::Action::Version);
        QTest::newRow("--help") << QStringList{"--help"} << help;
        QTest::newRow("-h") << QStringList{"-h"} << help;
        QTest::newRow("--he") << QStringList{"--he"} << help;
        QTest::newRow("--version") << QStringList{"--version"} << version;
        // An earlier, valid option does not keep --version from deciding the action.
        QTest::newRow("after other options") << QStringList{"--raw", "--version"} << version;
    }

    void helpAndVersion() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        const ParsedCommandLine parsed = Parse(arguments);
        QCOMPARE(parsed.problem, std::string());
        QCOMPARE(static_cast<int>(parsed.line.action), action);
    }

    // The help, the man page and the parser name the same options, so they cannot drift.
    void helpManPageAndParserAgree() {
        // The parser's own list is the reference; the help's and the man page's names are each
        // compared with it, so an option missing from or left over in either fails.
        QSet<QString> parser;
        for (const std::string& name : LongOptionNames()) {
            parser << QString::fromStdString(name);
            // The "=x" draws other complaints, such as a flag that allows no argument or a value
            // that is not valid. Those are fine: only "unrecognized" would mean that a listed name
            // is unknown to the parser.
            QCOMPARE(
                Parse({QString::fromStdString("--" + name + "=x")}).problem.find("unrecognized"),
                std::string::npos);
        }
        const QString help = QString::fromStdString(HelpText());
        // Matches an option only at the start of a line, after blanks and perhaps a short form
        // such as "-h, ". The name ends at the first character that is no small letter or hyphen,
        // so "--output=FILE" gives "output".
        QCOMPARE(Matches(help, R"((?m)^\s+(?:-\w, )?--([a-z-]+))"), parser);
        // Each default the help names is its input row's.
        QVERIFY(!help.contains("(default )") && !help.contains('{'));
        QVERIFY(help.contains("(default 203GPa)") && help.contains("(default 0.018cP)"));

        QFile page(FERROLIN_SOURCE_DIR "/table/ferrolin-table.1");
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString man = QString::fromUtf8(page.readAll());
        // Takes the text from the OPTIONS heading to the next heading, so options mentioned in the
        // synopsis or the examples do not count.
        const QString options = man.section(".SH OPTIONS", 1).section("\n.SH ", 0, 0);
        // An entry is a .TP line followed by the bold name. The leading hyphens must be written
        // "\-\-" and those inside the name plain "-", or the name is cut at the backslash and the
        // sets differ.
        QCOMPARE(Matches(options, R"((?m)^\.TP\n(?:\\fB\\-\w\\fR, )?\\fB\\-\\-([a-z-]+))"), parser);
        for (const char* section :
             {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES", "EXAMPLES"}) {
            QVERIFY2(man.contains(QString(".SH ") + section), section);
        }
    }
};

// No application object is made: the tests only call functions and read one file.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
