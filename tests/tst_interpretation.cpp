// The interpretation without widgets: profile codes, the table's texts and its
// lookup.
#include "interpreter/interpretation.h"

#include <QtTest>

using namespace quorvela;

// Widget-free checks of interpret(), profileCode() and interpretationTable(); QTEST_APPLESS_MAIN
// builds no QApplication, so no test here may create widgets.
class TstInterpretation : public QObject {
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void profileCodeByMode_data();
    void profileCodeByMode();
    void tableCoversExpectedCodes();
    void headingsMatchSituationCount();
    void everyCodeOfARowGivesTheSameAnswer();
};

// Builds a situations text the way the table stores it: every entry, the first included, is
// preceded by CR LF. So {"a", "b"} gives "\r\na\r\nb", and an empty list gives an empty string.
// Entries are read as UTF-8 so that accented letters compare exactly.
static QString lines(std::initializer_list<const char*> situations)
{
    QString out;
    for (const char* s : situations)
        out += QStringLiteral("\r\n") + QString::fromUtf8(s);
    return out;
}

// Each row gives a code and the heading, the exact situations text and the 1-based table row it
// must yield. Blanks, periods and accents are compared character for character, so these rows pin
// down each text's spacing and punctuation. A code that matches no row must give kNotCovered, an
// empty text and row 0.
void TstInterpretation::lookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("situations");
    QTest::addColumn<int>("row");

    QTest::newRow("row 1, all negative: dash without a blank first")
        << "-------" << kHeadingPlural << lines({"- Nessun contatto con HBV", " - Suscettibile ad infezione"}) << 1;
    QTest::newRow("row 2 ends with a period") << "+------" << kHeadingSingular << lines({" - Incubazione."}) << 2;
    QTest::newRow("row 6 without the period of row 7")
        << "++-++--" << kHeadingSingular << lines({" - Epatite acuta in risoluzione"}) << 6;
    QTest::newRow("row 7 with its period")
        << "+-+++-+" << kHeadingPlural
        << lines({" - Epatite acuta in risoluzione.", " - Infezione attiva (variante HBV 'e minus')"}) << 7;
    QTest::newRow("row 16, the a with grave accent")
        << "+--+--+" << kHeadingSingular << lines({" - Portatore cronico (bassa infettività)."}) << 16;
    QTest::newRow("row 18, the longest list")
        << "+--++-+" << kHeadingPlural
        << lines({" - Epatite acuta in risoluzione", " - Portatore cronico (variante HBV 'e minus').",
                  " - Portatore inattivo (HBV-DNA < 100.000 copie/ml)"})
        << 18;
    QTest::newRow("row 21, last of its eight codes")
        << "----+-+" << kHeadingSingular << lines({" - Infezione occulta (criptogenetica)"}) << 21;
    QTest::newRow("row 23, six negatives")
        << "------" << kHeadingPlural
        << lines({" - Non immune (nessun contatto con HBV)", " - Infezione occulta (DNA+)"}) << 23;
    QTest::newRow("row 24 has no period") << "+-----" << kHeadingSingular << lines({" - Incubazione"}) << 24;
    QTest::newRow("row 27, two blanks before the dash")
        << "--++--" << kHeadingSingular << lines({"  - Epatite acuta (fase finestra)"}) << 27;
    QTest::newRow("row 30, trailing blank")
        << "+--++-" << kHeadingPlural
        << lines({" - Epatite acuta in risoluzione ", " - Portatore inattivo (HBV-DNA < 100.000 copie/ml)"})
        << 30;
    QTest::newRow("row 38, last row") << "-----+" << kHeadingSingular << lines({" - Vaccinazione"}) << 38;
    // Matching is by whole code: a wrong length, a prefix or extension of a listed code, an empty
    // code or a character other than '+' and '-' all fall through to row 0.
    QTest::newRow("all positive: no row") << "+++++++" << kNotCovered << QString() << 0;
    QTest::newRow("anti-HBc IgM alone: no row") << "--+----" << kNotCovered << QString() << 0;
    QTest::newRow("six-character prefix of a seven-character row") << "---++-" << kNotCovered << QString() << 0;
    QTest::newRow("seven-character extension of a six-character row")
        << "+-----+" << kNotCovered << QString() << 0;
    QTest::newRow("empty code") << "" << kNotCovered << QString() << 0;
    QTest::newRow("eight characters") << "--------" << kNotCovered << QString() << 0;
    QTest::newRow("a character that is no result") << "------x" << kNotCovered << QString() << 0;
}

// The three fields are compared one by one, so a failure names the field that differs.
void TstInterpretation::lookup()
{
    QFETCH(QString, code);
    QFETCH(QString, heading);
    QFETCH(QString, situations);
    QFETCH(int, row);
    const Interpretation got = interpret(code);
    QCOMPARE(got.heading, heading);
    QCOMPARE(got.situations, situations);
    QCOMPARE(got.row, row);
}

// Mode kDnaKnown keeps all seven results and kDnaUnknown drops the last one, HBV-DNA. Mode 0
// stands for any other value and must keep all seven.
void TstInterpretation::profileCodeByMode_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("code");
    const QStringList hbsDna{"+", "-", "-", "-", "-", "-", "+"};
    QTest::newRow("seven markers") << hbsDna << kDnaKnown << "+-----+";
    QTest::newRow("six markers drop HBV-DNA") << hbsDna << kDnaUnknown << "+-----";
    QTest::newRow("any mode but 6 keeps it") << hbsDna << 0 << "+-----+";
}

void TstInterpretation::profileCodeByMode()
{
    QFETCH(QStringList, results);
    QFETCH(int, mode);
    QFETCH(QString, code);
    QCOMPARE(profileCode(results, mode), code);
}

// Every code over {+,-} of a length: how many match, and in which rows.
static int matchingCodes(int length, int firstRow, int lastRow)
{
    int count = 0;
    // Walks all 2^length codes. The highest bit becomes the first character and a set bit becomes
    // '+'. For example, with length 3, bits 5 (binary 101) gives "+-+".
    for (int bits = 0; bits < (1 << length); ++bits) {
        QString code;
        for (int i = length - 1; i >= 0; --i)
            code += (bits >> i) & 1 ? u'+' : u'-';
        const int row = interpret(code).row;
        if (row == 0)
            continue;
        // Any match outside [firstRow, lastRow] returns -1 at once. The caller then sees a count
        // no table can give.
        if (row < firstRow || row > lastRow)
            return -1;
        ++count;
    }
    return count;
}

// There are 38 rows. Of the 128 seven-character codes, exactly 36 match, all in rows 1–22. Of the
// 64 six-character codes, exactly 18 match, all in rows 23–38.
void TstInterpretation::tableCoversExpectedCodes()
{
    QCOMPARE(interpretationTable().size(), std::size_t(38));
    QCOMPARE(matchingCodes(7, 1, 22), 36);
    QCOMPARE(matchingCodes(6, 23, 38), 18);
}

// A row's heading is plural exactly when it lists more than one situation; the 1-based row counter
// labels the failure.
void TstInterpretation::headingsMatchSituationCount()
{
    int row = 0;
    for (const TableRow& r : interpretationTable()) {
        ++row;
        const bool many = r.situations.size() > 1;
        QVERIFY2(r.plural == many, qPrintable(QStringLiteral("row %1").arg(row)));
    }
}

// Every code listed in a row must report that row's number and the same whole Interpretation as
// the row's first code. Row lists therefore must not share codes, and a row's answer cannot depend
// on which of its codes matched.
void TstInterpretation::everyCodeOfARowGivesTheSameAnswer()
{
    int row = 0;
    for (const TableRow& r : interpretationTable()) {
        ++row;
        for (const char* c : r.codes) {
            const Interpretation got = interpret(QString::fromLatin1(c));
            QCOMPARE(got.row, row);  // no code stands in an earlier row
            QCOMPARE(got, interpret(QString::fromLatin1(r.codes.front())));
        }
    }
}

QTEST_APPLESS_MAIN(TstInterpretation)
#include "tst_interpretation.moc"
