// The digest a calculation sheet names its data file by, against FIPS 180-4's examples.
#include <QTest>
#include <string>

#include "files/sha256.h"

using namespace ferrolin;

// Hashes messages of chosen lengths with Sha256Hex and compares the text with known digests of 64
// hex digits. The lengths matter because SHA-256 works on 64-byte blocks and ends the message with
// a 0x80 byte and an 8-byte bit count, so 55 bytes is the most that fits one block with its
// padding.
class TestSha256 : public QObject {
    Q_OBJECT

private slots:
    void knownDigests_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray()
                               << QByteArray(
                                      "e3b0c44298fc1c149afbf4c8996fb924"
                                      "27ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray(
                                    "ba7816bf8f01cfea414140de5dae2223"
                                    "b00361a396177a9cb410ff61f20015ad");
        // 56 bytes: the length no longer fits the first padding block.
        QTest::newRow("two blocks")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        // 1000000 is 15625 times 64, so this too ends in a block of padding alone.
        QTest::newRow("a million a") << QByteArray(1000000, 'a')
                                     << QByteArray(
                                            "cdc76e5c9914fb9281a1c7e284d73e67"
                                            "f1809a48a497200e046d39ccc7112cd0");
        // 64 bytes exactly: a whole block, then a block of padding alone.
        QTest::newRow("one whole block")
            << QByteArray(64, 'a')
            << QByteArray("ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
    }
    void knownDigests() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, digest);
        // The view takes its length from size(), not from a terminating NUL; for the empty row it
        // is zero.
        const std::string hex = Sha256Hex(
            std::string_view(message.constData(), static_cast<std::size_t>(message.size())));
        // Compared as text, so upper-case digits would fail.
        QCOMPARE(QByteArray::fromStdString(hex), digest);
    }
};

QTEST_APPLESS_MAIN(TestSha256)
#include "test_sha256.moc"
