#include "report/printer_text.h"

#include <vector>

#include "support/bytes.h"

using namespace ferrolin;

namespace {

// A page of 100 x 200 units in a font 10 wide, text 12 high and characters 14 high,
// recording each piece drawn and each new page.
class FakeSurface final : public TextSurface {
public:
    struct Piece {
        int page, x, y;
        std::string text;
        bool operator==(const Piece&) const = default;
    };
    std::vector<Piece> pieces;
    int page = 0;

    int PageWidth() const override { return 100; }
    int PageHeight() const override { return 200; }
    int TextWidth(std::string_view text) const override {
        int characters = 0;
        for (const char c : text) {
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
        return 10 * characters;
    }
    int TextHeight(std::string_view) const override { return 12; }
    int CharHeight() const override { return 14; }
    int AverageCharWidth() const override { return 2; }  // tab stops every 16
    void DrawText(int x, int y, std::string_view text) override {
        pieces.push_back({page, x, y, std::string(text)});
    }
    void NewPage() override { ++page; }
};

}  // namespace

namespace QTest {
template <>
inline char* toString(const std::vector<FakeSurface::Piece>& pieces) {
    QByteArray text;
    for (const auto& p : pieces) {
        text += QByteArray::number(p.page) + ":" + QByteArray::number(p.x) + "," +
                QByteArray::number(p.y) + " '" + QByteArray::fromStdString(p.text) + "' ";
    }
    return qstrdup(text.constData());
}
}  // namespace QTest

class TestPrinterText : public QObject {
    Q_OBJECT

private slots:
    void linesMoveDownByTheirHeight() {
        FakeSurface surface;
        PrinterText out(surface);
        out.WriteLine("abc");
        out.WriteLine("");  // an empty line is the character height
        out.Write("de");
        out.Write("f");  // continues where the last piece ended
        out.EndLine();
        QCOMPARE(surface.pieces, (std::vector<FakeSurface::Piece>{
                                     {0, 0, 0, "abc"}, {0, 0, 28, "de"}, {0, 20, 28, "f"}}));
        QCOMPARE(out.Y(), 28 + 14);
    }

    void longTextWrapsInWholeCharacters() {
        FakeSurface surface;
        PrinterText out(surface);
        out.WriteLine("0123456789abcde");  // ten characters fit in 100 units
        out.WriteLine(
            "\xC2\xBC"
            "123456789\xC2\xBD"
            "x");  // a two-byte character stays whole
        QCOMPARE(surface.pieces, (std::vector<FakeSurface::Piece>{{0, 0, 0, "0123456789"},
                                                                  {0, 0, 14, "abcde"},
                                                                  {0, 0, 28,
                                                                   "\xC2\xBC"
                                                                   "123456789"},
                                                                  {0, 0, 42,
                                                                   "\xC2\xBD"
                                                                   "x"}}));
    }

    void pageBreaksBeforeTheBottom() {
        FakeSurface surface;
        PrinterText out(surface);
        // Lines of 14: after the 13th the position is 182, below 200 - 2 * 14.
        for (int i = 0; i < 13; ++i) {
            out.WriteLine("x");
        }
        QCOMPARE(surface.page, 1);
        QCOMPARE(out.Y(), 0);
        out.WriteLine("y");
        QCOMPARE(surface.pieces.back(), (FakeSurface::Piece{1, 0, 0, "y"}));
    }

    void emptyLinesBreakOnlyPastTheBottom() {
        FakeSurface surface;
        PrinterText out(surface);
        for (int i = 0; i < 14; ++i) {
            out.EndLine();  // 14 high each: 196 after fourteen, still on the page
        }
        QCOMPARE(surface.page, 0);
        out.EndLine();
        QCOMPARE(surface.page, 1);
    }

    void controlCharacters() {
        FakeSurface surface;
        PrinterText out(surface);
        out.WriteLine("a\tb");  // from 10 to the next stop: 10 + 16 - 11 % 16 + 1 = 16
        out.WriteLine("c\rd");  // a carriage return draws nothing
        out.WriteLine("e\ff");  // a form feed ends the page
        out.Write("0123456789");
        out.Write("\tz");  // a tab past the right edge begins a new line
        out.EndLine();
        QCOMPARE(surface.pieces, (std::vector<FakeSurface::Piece>{{0, 0, 0, "a"},
                                                                  {0, 16, 0, "b"},
                                                                  {0, 0, 14, "c"},
                                                                  {0, 10, 14, "d"},
                                                                  {0, 0, 28, "e"},
                                                                  {1, 0, 0, "f"},
                                                                  {1, 0, 14, "0123456789"},
                                                                  {1, 0, 28, "z"}}));
    }
};

QTEST_APPLESS_MAIN(TestPrinterText)
#include "test_printer_text.moc"
