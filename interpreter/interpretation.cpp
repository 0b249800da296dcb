/*
 * Turns the markers' results into a profile code and finds that code's reading in a fixed table.
 * Rows 1 to 22 hold seven-character codes, used while HBV-DNA is known. Rows 23 to 38 hold
 * six-character codes, used when profileCode drops the DNA result. interpret scans the rows in
 * order and takes the first whose code list holds the exact code; the row's plural flag picks the
 * heading, and each situation goes on its own line.
 */
#include "interpreter/interpretation.h"

#include <array>

namespace quorvela {
namespace {

// Codes give the results in marker order: HBs Ag, HBe Ag, anti-HBc IgM,
// anti-HBc IgG, anti-HBe, anti-HBs and, in the seven-character codes, HBV-DNA.
// The texts are shown exactly as written here, blanks and periods included.
constexpr const char* c1[] = {"-------"};
constexpr const char* s1[] = {"- Nessun contatto con HBV", " - Suscettibile ad infezione"};
constexpr const char* c2[] = {"+------"};
constexpr const char* s2[] = {" - Incubazione."};
constexpr const char* c3[] = {"++----+"};
constexpr const char* s3[] = {" - Incubazione tardiva."};
constexpr const char* c4[] = {"++++--+"};
constexpr const char* s4[] = {" - Epatite acuta."};
// A row can list several codes that share one reading; here they differ only in the seventh
// result, DNA + or -.
constexpr const char* c5[] = {"--++--+", "--++---"};
constexpr const char* s5[] = {" - Epatite acuta (fase finestra)."};
constexpr const char* c6[] = {"+++++-+", "+++++--", "++-++-+", "++-++--"};
constexpr const char* s6[] = {" - Epatite acuta in risoluzione"};
constexpr const char* c7[] = {"+-+++-+"};
constexpr const char* s7[] = {" - Epatite acuta in risoluzione.",
                              " - Infezione attiva (variante HBV 'e minus')"};
constexpr const char* c8[] = {"+-++--+"};
constexpr const char* s8[] = {" - Infezione attiva (variante HBV 'e minus')"};
constexpr const char* c9[] = {"+-+++--", "+-++---"};
constexpr const char* s9[] = {" - Epatite acuta in risoluzione"};
constexpr const char* c10[] = {"--+++-+", "--+++--"};
constexpr const char* s10[] = {" - Inizio convalescenza."};
constexpr const char* c11[] = {"--++++-"};
constexpr const char* s11[] = {" - Guarigione iniziale."};
constexpr const char* c12[] = {"---+++-"};
constexpr const char* s12[] = {" - Guarigione."};
constexpr const char* c13[] = {"---+-+-", "---++--"};
constexpr const char* s13[] = {" - Pregressa infezione"};
constexpr const char* c14[] = {"---+---"};
constexpr const char* s14[] = {" - Pregressa infezione (vecchia)"};
constexpr const char* c15[] = {"++-+--+"};
constexpr const char* s15[] = {" - Portatore cronico (alta infettività)"};
constexpr const char* c16[] = {"+--+--+"};
constexpr const char* s16[] = {" - Portatore cronico (bassa infettività)."};
constexpr const char* c17[] = {"+--+---"};
constexpr const char* s17[] = {" - Portatore sano (bassa infettività)"};
constexpr const char* c18[] = {"+--++-+"};
constexpr const char* s18[] = {" - Epatite acuta in risoluzione",
                               " - Portatore cronico (variante HBV 'e minus').",
                               " - Portatore inattivo (HBV-DNA < 100.000 copie/ml)"};
constexpr const char* c19[] = {"++-+---"};
constexpr const char* s19[] = {" - Epatite cronica attiva"};
constexpr const char* c20[] = {"+--++--"};
constexpr const char* s20[] = {" - Epatite acuta in risoluzione",
                               " - Portatore inattivo (HBV-DNA < 100.000 copie/ml)"};
// Eight codes share this reading; each starts with HBs Ag - and ends with DNA +.
constexpr const char* c21[] = {"---++++", "---+-++", "---+--+", "---++-+",
                               "-----++", "----+++", "------+", "----+-+"};
constexpr const char* s21[] = {" - Infezione occulta (criptogenetica)"};
constexpr const char* c22[] = {"-----+-"};
constexpr const char* s22[] = {" - Vaccinazione"};
// This is the first six-character row. The all-minus code without DNA gets two situations, while
// row 1's seven-character all-minus code gets its own.
constexpr const char* c23[] = {"------"};
constexpr const char* s23[] = {" - Non immune (nessun contatto con HBV)", " - Infezione occulta (DNA+)"};
constexpr const char* c24[] = {"+-----"};
constexpr const char* s24[] = {" - Incubazione"};
constexpr const char* c25[] = {"++----"};
constexpr const char* s25[] = {" - Incubazione tardiva"};
constexpr const char* c26[] = {"++++--"};
constexpr const char* s26[] = {" - Epatite acuta"};
constexpr const char* c27[] = {"--++--"};
constexpr const char* s27[] = {"  - Epatite acuta (fase finestra)"};
constexpr const char* c28[] = {"+++++-", "++-++-"};
constexpr const char* s28[] = {" - Epatite acuta in risoluzione"};
constexpr const char* c29[] = {"+-+++-", "+-++--"};
constexpr const char* s29[] = {"  - Epatite acuta in risoluzione (variante HBV 'e minus')"};
constexpr const char* c30[] = {"+--++-"};
constexpr const char* s30[] = {" - Epatite acuta in risoluzione ",
                               " - Portatore inattivo (HBV-DNA < 100.000 copie/ml)"};
constexpr const char* c31[] = {"--+++-"};
constexpr const char* s31[] = {" - Inizio convalescenza"};
constexpr const char* c32[] = {"--++++"};
constexpr const char* s32[] = {" - Guarigione iniziale"};
constexpr const char* c33[] = {"---+++"};
constexpr const char* s33[] = {" - Guarigione"};
constexpr const char* c34[] = {"---+-+"};
constexpr const char* s34[] = {" - Pregressa infezione"};
constexpr const char* c35[] = {"---+--"};
constexpr const char* s35[] = {" - Pregressa infezione (vecchia)"};
constexpr const char* c36[] = {"++-+--"};
constexpr const char* s36[] = {" - Epatite cronica attiva"};
constexpr const char* c37[] = {"+--+--"};
constexpr const char* s37[] = {" - Portatore sano (bassa infettività)"};
constexpr const char* c38[] = {"-----+"};
constexpr const char* s38[] = {" - Vaccinazione"};

// The plural flag is set by hand. Every Many row has two or three situations and every One row has
// one, but the heading follows the flag, not the count.
constexpr bool One = false;
constexpr bool Many = true;

// The count 38 must match the list: std::array refuses extra initialisers but accepts fewer.
const std::array<TableRow, 38> kTable = {{
    {c1, Many, s1},   {c2, One, s2},    {c3, One, s3},    {c4, One, s4},    {c5, One, s5},
    {c6, One, s6},    {c7, Many, s7},   {c8, One, s8},    {c9, One, s9},    {c10, One, s10},
    {c11, One, s11},  {c12, One, s12},  {c13, One, s13},  {c14, One, s14},  {c15, One, s15},
    {c16, One, s16},  {c17, One, s17},  {c18, Many, s18}, {c19, One, s19},  {c20, Many, s20},
    {c21, One, s21},  {c22, One, s22},  {c23, Many, s23}, {c24, One, s24},  {c25, One, s25},
    {c26, One, s26},  {c27, One, s27},  {c28, One, s28},  {c29, One, s29},  {c30, Many, s30},
    {c31, One, s31},  {c32, One, s32},  {c33, One, s33},  {c34, One, s34},  {c35, One, s35},
    {c36, One, s36},  {c37, One, s37},  {c38, One, s38},
}};

}  // namespace

// Exposes the rows in order, so row n of interpret's result is at index n-1 here.
std::span<const TableRow> interpretationTable() { return kTable; }

QString profileCode(const QStringList& results, int dnaMode)
{
    // Takes at most six results, then the seventh only while DNA is known. Fewer than six results
    // give a short code that no row matches.
    QString code;
    for (int i = 0; i < 6 && i < results.size(); ++i)
        code += results.at(i);
    QString dna = results.size() > 6 ? results.at(6) : QString();
    if (dnaMode == kDnaUnknown)
        dna.clear();
    return code + dna;
}

Interpretation interpret(const QString& code)
{
    // Codes are ASCII, so compare bytes: a whole-code comparison, lengths included.
    const QByteArray key = code.toLatin1();
    // Counting starts at 1, so that 0 stays free for the not-covered result.
    int rowNumber = 0;
    for (const TableRow& row : kTable) {
        ++rowNumber;
        for (const char* c : row.codes) {
            // QByteArray compared with a C string compares whole contents, so +--+-- never matches
            // +--+--+ as a prefix.
            if (key != c)
                continue;
            Interpretation out;
            out.heading = row.plural ? kHeadingPlural : kHeadingSingular;
            for (const char* s : row.situations)
                out.situations += QStringLiteral("\r\n") + QString::fromUtf8(s);
            out.row = rowNumber;
            return out;
        }
    }
    // Empty situations and row 0 tell callers that no row matched.
    return {kNotCovered, QString(), 0};
}

}  // namespace quorvela
