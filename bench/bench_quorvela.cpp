// How quick and light the program is, measured against the floor that no Qt
// program can beat: a bare QWidget window of the main window's size.
//
//   bench_quorvela [google benchmark flags]   times, and each as a ratio to the floor
//   bench_quorvela --peak=floor|all           peak resident memory (KiB) of a
//                                             process that shows the bare window, or
//                                             every window of the program once
#include "iconography/figurepage.h"
#include "iconography/frmicon.h"
#include "iconography/pages.h"
#include "interpreter/frmavvio.h"
#include "interpreter/interpretation.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// Shows the window made by `make` and returns once its first paint has run.
class FirstPaint : public QObject {
public:
    // Only notes that a paint arrived and returns false, so the event still reaches the window and
    // the window really draws.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    // Set by the first Paint event and polled by showUntilPainted.
    bool painted = false;
};

// Installs the probe before show() so the first paint cannot be missed. It then turns the event
// loop until that paint has run, so each timed iteration covers construction, layout and one full
// paint.
void showUntilPainted(QWidget& w)
{
    FirstPaint probe;
    w.installEventFilter(&probe);
    w.show();
    // The whole window is painted in the one pass that delivers this event.
    while (!probe.painted)
        QCoreApplication::processEvents();
    // Detached before the local probe goes out of scope, so later events of the window are no
    // longer routed to it.
    w.removeEventFilter(&probe);
}

// One event pass after close() handles what closing posted inside the same iteration, rather than
// leaving it for the next one.
void closeAndSettle(QWidget& w)
{
    w.close();
    QCoreApplication::processEvents();
}

// Builds once, in a function-local static, every '+'/'-' string of length 7 and then of length 6,
// most significant bit first: 128 + 64 = 192 codes. For example, length 6 with bits 5 (000101)
// gives "---+-+".
const QStringList& allCodes()
{
    static const QStringList codes = [] {
        QStringList out;
        for (int length : {7, 6})
            for (int bits = 0; bits < (1 << length); ++bits) {
                QString code;
                for (int i = length - 1; i >= 0; --i)
                    code += (bits >> i) & 1 ? u'+' : u'-';
                out << code;
            }
        return out;
    }();
    return codes;
}

// One iteration interprets all 192 codes; DoNotOptimize keeps each result so the calls are not
// dropped.
void BM_Lookup192(benchmark::State& state)
{
    for (auto _ : state)
        for (const QString& code : allCodes())
            benchmark::DoNotOptimize(quorvela::interpret(code));
}
BENCHMARK(BM_Lookup192)->Name("lookup_192_codes");

// The floor: a bare QWidget fixed at 644 x 500 pixels, shown until painted and closed, with
// nothing of the program in it.
void BM_Floor(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget w;
        w.setFixedSize(644, 500);
        showUntilPainted(w);
        closeAndSettle(w);
    }
}
BENCHMARK(BM_Floor)->Name("floor_bare_window")->Unit(benchmark::kMillisecond);

void BM_MainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        FrmAvvio w;
        showUntilPainted(w);
        closeAndSettle(w);
    }
}
BENCHMARK(BM_MainWindow)->Name("main_window")->Unit(benchmark::kMillisecond);

void BM_Index(benchmark::State& state)
{
    for (auto _ : state) {
        iconography::FrmIcon w(nullptr);
        showUntilPainted(w);
        closeAndSettle(w);
    }
}
BENCHMARK(BM_Index)->Name("open/frmIcon")->Unit(benchmark::kMillisecond);

// Page name to design; it feeds both the page benchmarks registered in main() and the all-windows
// memory run.
const std::pair<const char*, const iconography::PageDesign*> kPages[] = {
    {"frm01HBsAg", &iconography::pages::frm01HBsAg},     {"frm02HBeAg", &iconography::pages::frm02HBeAg},
    {"frm03IgM", &iconography::pages::frm03IgM},         {"frm04IgG", &iconography::pages::frm04IgG},
    {"frm05antiHBe", &iconography::pages::frm05antiHBe}, {"frm06antiHBs", &iconography::pages::frm06antiHBs},
    {"frm07DNA", &iconography::pages::frm07DNA},         {"frmEC", &iconography::pages::frmEC},
    {"frmStruttura", &iconography::pages::frmStruttura}, {"frmVariante", &iconography::pages::frmVariante},
};

// Takes the design as the extra argument passed to RegisterBenchmark, so one function serves every
// page.
void BM_Page(benchmark::State& state, const iconography::PageDesign* design)
{
    for (auto _ : state) {
        iconography::FigurePage w(*design, nullptr);
        showUntilPainted(w);
        closeAndSettle(w);
    }
}

// Prints the usual table, then every time as a ratio to the floor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Times come in the run's own unit: milliseconds for the window benchmarks, otherwise taken as
    // nanoseconds and scaled by 1e-6, so 2,500,000 ns becomes 2.5 ms. Medians are kept apart from
    // plain runs.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const double ms = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond ? 1.0 : 1e-6);
            // With repetitions the median speaks for the benchmark.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                m_median[r.run_name.str()] = ms;
            else if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                m_ms[r.run_name.str()] = ms;
        }
    }
    // Medians overwrite the plain runs of the same name. Without a positive floor time no table is
    // printed. Each ratio is ms / floor, e.g. 30 ms against a 12 ms floor gives 2.50.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, ms] : m_median)
            m_ms[name] = ms;
        const auto floor = m_ms.find("floor_bare_window");
        if (floor == m_ms.end() || floor->second <= 0)
            return;
        std::printf("\n%-28s %10s %10s\n", "window", "ms", "x floor");
        for (const auto& [name, ms] : m_ms)
            std::printf("%-28s %10.3f %10.2f\n", name.c_str(), ms, ms / floor->second);
    }

private:
    // Keyed by run name; std::map prints the table in name order.
    std::map<std::string, double> m_ms, m_median;
};

// ru_maxrss is the process's peak resident size so far, which Linux reports in KiB.
long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// "floor" and "main" show one window; any other value opens the main window, the index and every
// page in turn. Because the figure is a peak, windows closed before the print still count.
int peak(const char* what)
{
    if (std::strcmp(what, "floor") == 0) {
        QWidget w;
        w.setFixedSize(644, 500);
        showUntilPainted(w);
    } else if (std::strcmp(what, "main") == 0) {
        FrmAvvio main;
        showUntilPainted(main);
    } else {
        FrmAvvio main;
        showUntilPainted(main);
        {
            iconography::FrmIcon index(&main);
            showUntilPainted(index);
            for (const auto& [name, design] : kPages) {
                iconography::FigurePage page(*design, &index);
                showUntilPainted(page);
                // Switching to the second figure lets its picture be shown as well, so the peak
                // includes both figures of a two-figure page.
                if (page.cmdFig2)  // the second figure too
                    page.cmdFig2->click(), QCoreApplication::processEvents();
                closeAndSettle(page);
            }
            closeAndSettle(index);
        }
    }
    std::printf("%ld\n", peakKiB());
    return 0;
}

}  // namespace

// A "--peak=" argument anywhere on the command line skips the benchmarks entirely. The Fusion
// style matches the program's, so paints cost the same.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--peak=", 7) == 0)
            return peak(argv[i] + 7);

    // Registered before Initialize, so the benchmark filter flags also match the "open/" page
    // names.
    for (const auto& [name, design] : kPages)
        benchmark::RegisterBenchmark((std::string("open/") + name).c_str(), BM_Page, design)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
