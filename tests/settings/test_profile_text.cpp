/*
 * Checks the reading and writing of settings text held in memory: a lookup of one key, a change of
 * one key that leaves the other bytes alone, and a list of the keys with their sections. The
 * tables give the text before and the result expected after. Each written text is also read back
 * through the lookup, so the two must agree on which of several equal sections or keys counts. No
 * file is opened, and the tests share no state.
 */
#include "settings/profile_text.h"

#include "support/bytes.h"

using ferrolin::ProfileKeyNames;
using ferrolin::ReadProfileString;
using ferrolin::WriteProfileString;

class TestProfileText : public QObject {
    Q_OBJECT

private slots:
    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("value");

        // Values are streamed in the order of the columns above; QtTest checks their types but
        // cannot notice two of one type swapped.
        const auto row = [](const char* tag, const QByteArray& file, const char* section,
                            const char* key, bool found, const QByteArray& value) {
            QTest::newRow(tag) << file << QByteArray(section) << QByteArray(key) << found << value;
        };
        row("plain", "[Options]\nColumns=24\n", "Options", "Columns", true, "24");
        row("names ignore case", "[OPTIONS]\ncolumns=24\n", "Options", "Columns", true, "24");
        row("blanks trimmed", "  [ Options ]  \n  Columns  =  24  \n", "Options", "Columns", true,
            "24");
        row("tabs trimmed", "[Options]\n\tColumns\t=\t24\t\n", "Options", "Columns", true, "24");
        // Blanks are trimmed outside the quotes and kept inside them, so quotes are the way to
        // store a value with blanks at its ends.
        row("double quotes stripped", "[O]\nk=\" 24 \"\n", "O", "k", true, " 24 ");
        row("single quotes stripped", "[O]\nk='x'\n", "O", "k", true, "x");
        row("unmatched quotes kept", "[O]\nk=\"x'\n", "O", "k", true, "\"x'");
        // A lone quote is both the first and the last character of the value; a pair needs two.
        row("one quote kept", "[O]\nk=\"\n", "O", "k", true, "\"");
        row("empty value", "[O]\nk=\n", "O", "k", true, "");
        row("missing key", "[O]\nother=1\n", "O", "k", false, "");
        row("missing section", "[P]\nk=1\n", "O", "k", false, "");
        row("key in another section", "[P]\nk=1\n[O]\nj=2\n", "O", "k", false, "");
        row("comment line", "[O]\n;k=1\n", "O", "k", false, "");
        row("indented comment", "[O]\n  ; k=1\nk=2\n", "O", "k", true, "2");
        // A line without an equals sign is passed over and does not count as the key with an empty
        // value.
        row("line without equals", "[O]\nk\nk=3\n", "O", "k", true, "3");
        row("first key wins", "[O]\nk=1\nk=2\n", "O", "k", true, "1");
        // The search ends with the first section of that name, even when a later one has the key.
        row("first section wins", "[O]\nj=1\n[O]\nk=2\n", "O", "k", false, "");
        row("value holds equals", "[O]\nk=a=b\n", "O", "k", true, "a=b");
        // A CR alone ends a line, so this text has three lines although it has no LF.
        row("CR line ends", "[O]\rk=1\rj=2\r", "O", "j", true, "2");
        row("CR LF line ends", "[O]\r\nk=1\r\n", "O", "k", true, "1");
        row("no final line end", "[O]\nk=1", "O", "k", true, "1");
        row("byte-order mark skipped", "\xEF\xBB\xBF[O]\nk=1\n", "O", "k", true, "1");
        row("keys before any section", "k=1\n[O]\n", "O", "k", false, "");
        // The closing bracket may be missing: the rest of the line is the name.
        row("header without bracket", "[O\nk=1\n", "O", "k", true, "1");
        // Of 3000 characters the first 2047 are returned; the rest is dropped without an error.
        row("value cut at 2047", "[O]\nk=" + QByteArray(3000, 'v') + "\n", "O", "k", true,
            QByteArray(2047, 'v'));
        row("empty file", "", "O", "k", false, "");
    }

    void reading() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(bool, found);
        QFETCH(QByteArray, value);
        const auto result = ReadProfileString(Bytes(file), Bytes(section), Bytes(key));
        // Found or not is compared first, because an empty value and a missing key differ only in
        // that. The result is read only when there is one.
        QCOMPARE(result.has_value(), found);
        if (found) {
            QCOMPARE(*result, Bytes(value));
        }
    }

    void writing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("expected");

        const auto row = [](const char* tag, const QByteArray& file, const char* section,
                            const char* key, const char* value, const QByteArray& expected) {
            QTest::newRow(tag) << file << QByteArray(section) << QByteArray(key)
                               << QByteArray(value) << expected;
        };
        // The indent and the spelling of the key stay, while the blanks around the equals sign and
        // after the old value go.
        row("replace keeps key spelling and the rest",
            "; c\n[frame]\n  frameleft = 7 \nFrameTop=1\n", "Frame", "FrameLeft", "50",
            "; c\n[frame]\n  frameleft=50\nFrameTop=1\n");
        // The new line goes right after the last key, not at the section's end, so the blank line
        // and the note stay with the section that follows.
        row("new key after the section's last key",
            "[Frame]\nFrameLeft=1\n\n; note\n[Options]\nColumns=21\n", "Frame", "FrameTop", "9",
            "[Frame]\nFrameLeft=1\nFrameTop=9\n\n; note\n[Options]\nColumns=21\n");
        row("new key after a header without keys", "[Frame]\n[Options]\n", "Frame", "FrameTop", "9",
            "[Frame]\nFrameTop=9\n[Options]\n");
        // The added lines take the line end the file already uses, here CR LF.
        row("new section appended", "[Options]\r\nColumns=21\r\n", "Frame", "FrameLeft", "50",
            "[Options]\r\nColumns=21\r\n[Frame]\r\nFrameLeft=50\r\n");
        // The open last line is closed first, or the new header would become part of the value 21.
        row("new section after a last line without line end", "[Options]\nColumns=21", "Frame",
            "FrameLeft", "50", "[Options]\nColumns=21\n[Frame]\nFrameLeft=50\n");
        // Here the line end goes between the two keys, and the text still ends without one, as it
        // did before.
        row("new key after a last line without line end", "[Frame]\nFrameLeft=1", "Frame",
            "FrameTop", "2", "[Frame]\nFrameLeft=1\nFrameTop=2");
        row("empty file", "", "Frame", "FrameLeft", "50", "[Frame]\nFrameLeft=50\n");
        row("CR line ends are kept", "[Frame]\rFrameLeft=1\r", "Frame", "FrameTop", "2",
            "[Frame]\rFrameLeft=1\rFrameTop=2\r");
        row("byte-order mark kept", "\xEF\xBB\xBF[Frame]\nFrameLeft=1\n", "Frame", "FrameLeft", "3",
            "\xEF\xBB\xBF[Frame]\nFrameLeft=3\n");
        // Reading takes the first of equal keys, so the first is the one to change; a change to
        // the second would never be read.
        row("only the first of two keys", "[F]\nk=1\nk=2\n", "F", "k", "3", "[F]\nk=3\nk=2\n");
        // For the same reason the key is added to the first section, although the second already
        // has it.
        row("only the first of two sections", "[F]\nj=1\n[F]\nk=2\n", "F", "k", "3",
            "[F]\nj=1\nk=3\n[F]\nk=2\n");
        // A comment that looks like an entry does not move the place for the new key: it goes
        // after k, before the comment.
        row("comments are not keys", "[F]\nk=1\n;z=1\n", "F", "j", "2", "[F]\nk=1\nj=2\n;z=1\n");
        row("negative value", "[F]\nk=1\n", "F", "k", "-5", "[F]\nk=-5\n");
    }

    void writing() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, expected);
        const std::string written =
            WriteProfileString(Bytes(file), Bytes(section), Bytes(key), Bytes(value));
        QCOMPARE(written, Bytes(expected));
        // Reading back must give the same value. This holds for values that reading does not
        // alter, so the rows use none with outer blanks or quotes, or above 2047 characters.
        QCOMPARE(*ReadProfileString(written, Bytes(section), Bytes(key)), Bytes(value));
    }

    void valuesWithLineEndsAreRefused() {
        // A line end inside a value would split the entry in two. The last string is given its
        // length, 2, since otherwise it would end before its zero byte.
        for (const std::string& value :
             {std::string("1\n2"), std::string("1\r"), std::string("1\0", 2)}) {
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     WriteProfileString("[F]\n", "F", "k", value));
        }
    }

    // Every key with its section, by the reading's rules: a byte-order mark, comments, lines
    // without "=", blanks around names and every line end.
    void keyNames() {
        // The three line ends are mixed in one text. Hidden is in a comment and "no key" has no
        // equals sign, so neither may be listed.
        const std::string text =
            "\xEF\xBB\xBF[Options]\r\n Columns = 12\r\n;Hidden=1\r\nno key\r\n"
            "[ Design ]\rCode=B31.3\nMark=\n";
        // The names come in the order of the text, without the blanks around them. Mark is listed
        // although its value is empty.
        const std::vector<std::pair<std::string, std::string>> expected{
            {"Options", "Columns"}, {"Design", "Code"}, {"Design", "Mark"}};
        QCOMPARE(ProfileKeyNames(text), expected);
        QVERIFY(ProfileKeyNames("").empty());
    }
};

QTEST_APPLESS_MAIN(TestProfileText)
#include "test_profile_text.moc"
