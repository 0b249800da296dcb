// The profile interpreter's core: the profile code and the interpretation table.
// Plain data and functions, no widgets, so it is tested and measured alone.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace quorvela {

// The DNA mode holds the warning dialog's answer in message-box numbering:
// only 6 (Yes: no HBV-DNA result) means the six-marker mode.
inline constexpr int kDnaUnknown = 6;
inline constexpr int kDnaKnown = 7;

inline constexpr int kMarkerCount = 7;

inline const QString kHeadingSingular = QStringLiteral("SI VERIFICA NELLA SEGUENTE SITUAZIONE");
inline const QString kHeadingPlural = QStringLiteral("SI VERIFICA NELLE SEGUENTI SITUAZIONI");
inline const QString kNotCovered = QStringLiteral("Caso non contemplato.");

struct TableRow {
    std::span<const char* const> codes;
    bool plural;  // which heading stands over the row
    std::span<const char* const> situations;
};

// The 38 rows in the order in which they are searched.
std::span<const TableRow> interpretationTable();

// One result character per marker in marker order; in the six-marker mode the
// HBV-DNA result (the seventh) is left out.
QString profileCode(const QStringList& results, int dnaMode);

struct Interpretation {
    QString heading;     // for lblSiVerifica
    QString situations;  // for Label11: CR LF before each situation
    int row = 0;         // 1-based row that matched, 0 for none
    friend bool operator==(const Interpretation&, const Interpretation&) = default;
};

// First row holding a code equal to the whole of `code`.
Interpretation interpret(const QString& code);

}  // namespace quorvela
