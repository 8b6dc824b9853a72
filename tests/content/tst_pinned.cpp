// Every committed content file by its SHA-256, as tests/support/content.sha256 lists them (the
// format of sha256sum). A text's letters or a picture's coding can change while every count, size
// and form the other tests check holds; only the bytes tell. After a deliberate change, refresh
// the list as tools/draw-pictures/README.md says.
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

namespace {

const QString kRoot = QStringLiteral(ZELOVIR_SOURCE_DIR "/");

QMap<QString, QByteArray> pinned()
{
    QMap<QString, QByteArray> hashes;
    QFile list(kRoot + QStringLiteral("tests/support/content.sha256"));
    if (!list.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(list.fileName()));
    for (const QByteArray& line : list.readAll().split('\n'))
        if (!line.isEmpty())
            hashes.insert(QString::fromUtf8(line.mid(66)), line.left(64));
    return hashes;
}

}  // namespace

class PinnedTest : public QObject {
    Q_OBJECT

private slots:
    void everyFileAsPinned_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("sha256");
        const auto hashes = pinned();
        for (auto it = hashes.begin(); it != hashes.end(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }

    void everyFileAsPinned()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, sha256);
        QFile f(kRoot + file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file + QStringLiteral(": cannot be read")));
        const QByteArray actual = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        QVERIFY2(actual == sha256, qPrintable(QStringLiteral("%1: SHA-256 %2, pinned %3").arg(file, actual, sha256)));
    }

    // Ten descriptions, the glossary, the advice, eleven pictures and the icon; nothing unpinned.
    void nothingUnpinned()
    {
        const auto hashes = pinned();
        QStringList unpinned;
        for (QDirIterator it(kRoot + QStringLiteral("content"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next().mid(kRoot.size());
            if (!file.endsWith(QStringLiteral(".cpp")) && !file.endsWith(QStringLiteral("CMakeLists.txt")) &&
                !hashes.contains(file))
                unpinned << file;
        }
        QVERIFY2(unpinned.isEmpty(), qPrintable(unpinned.join(QStringLiteral(", ")) + QStringLiteral(": not pinned")));
    }
};

QTEST_GUILESS_MAIN(PinnedTest)
#include "tst_pinned.moc"
