#include "data/byte_scan.h"

#include <string>

#include "support/bytes.h"

// The loader's byte searches against plain loops, for every text length around the 16-byte
// loads and the 64-byte masks and every place of the bytes looked for. Each text is cut
// from the middle of a larger one, so that a read past either of its ends would see bytes
// that are looked for.
class TestByteScan : public QObject {
    Q_OBJECT

    static constexpr char kSought = '/';

    // Texts of every length to 80 with the sought byte at one place, at every place, and
    // nowhere.
    template <typename Check>
    static void ForEachText(Check check) {
        for (std::size_t length = 0; length <= 80; ++length) {
            for (std::size_t place = 0; place <= length + 1; ++place) {
                std::string text(length, 'x');
                if (place < length) {
                    text[place] = kSought;
                } else if (place == length + 1) {
                    text.assign(length, kSought);
                }
                const std::string framed =
                    std::string(16, kSought) + text + std::string(16, kSought);
                check(std::string_view(framed).substr(16, length));
            }
        }
    }

private slots:
    void findFirstOf() {
        ForEachText([](std::string_view text) {
            QCOMPARE(ferrolin::FindFirstOf(text, '\n', kSought, '\r'), text.find(kSought));
        });
    }

    void countByte() {
        ForEachText([](std::string_view text) {
            std::size_t count = 0;
            for (const char c : text) {
                count += c == kSought;
            }
            QCOMPARE(ferrolin::CountByte(text, kSought), count);
        });
    }

    void byteMask64() {
        ForEachText([](std::string_view text) {
            for (std::size_t from = 0; from <= text.size(); from += 16) {
                std::uint64_t mask = 0;
                for (std::size_t i = from; i < std::min(text.size(), from + 64); ++i) {
                    mask |= std::uint64_t{text[i] == kSought} << (i - from);
                }
                QCOMPARE(ferrolin::ByteMask64(text, from, kSought), mask);
            }
        });
    }

    void countBits() {
        for (const std::uint64_t mask : {0ull, 1ull, 0x8000000000000000ull, ~0ull, 0x5555ull}) {
            QCOMPARE(ferrolin::CountBits(mask),
                     static_cast<std::uint32_t>(__builtin_popcountll(mask)));
        }
    }
};

QTEST_APPLESS_MAIN(TestByteScan)
#include "test_byte_scan.moc"
