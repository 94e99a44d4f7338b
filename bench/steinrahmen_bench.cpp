// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, a Ctrl sweep and the model, each measured beside its floor in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <array>
#include <memory>
#include <random>

#include "BareFenster.h"
#include "Programmstart.h"
#include "Rahmen.h"
#include "Steinrahmen.h"

namespace {

// Paints everything that is due, as the event loop does before the next frame. The platform's
// frame timer is set to fire at once (in main), so that this measures work, not waiting.
void zeichnen()
{
    QCoreApplication::processEvents();
}

template <typename Fenster>
void start(benchmark::State& state)
{
    for (auto _ : state) {
        auto fenster = std::make_unique<Fenster>();
        fenster->show();
        // The first frame is painted once the platform has exposed the window.
        while (!fenster->windowHandle()->isExposed())
            zeichnen();
        zeichnen();
        state.PauseTiming();
        fenster.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(start, Steinrahmen)->Name("start/steinrahmen")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(start, BareFenster)->Name("start/floor")->Unit(benchmark::kMillisecond);

// A pointer move over the middle of a cell, delivered where the platform delivers it: to the board
// beneath the cells.
void bewege(QWidget* zelle, Qt::KeyboardModifiers modifiers)
{
    QWidget* brett = zelle->parentWidget();
    const QPointF ort = zelle->geometry().center();
    QMouseEvent ev(QEvent::MouseMove, ort, brett->mapToGlobal(ort), Qt::NoButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(brett, &ev);
    zeichnen();
}

// 400 pointer moves with Ctrl held through the real event path, each laying a stone, with the repaint.
void fegen(benchmark::State& state)
{
    Steinrahmen fenster;
    fenster.show();
    fenster.repaint();
    std::vector<QWidget*> zellen;
    zellen.reserve(400);
    for (int i = 0; i < 400; ++i)
        zellen.push_back(fenster.findChild<QWidget*>(QStringLiteral("Stein_%1").arg(i)));
    for (auto _ : state) {
        for (QWidget* z : zellen)
            bewege(z, Qt::ControlModifier);
        state.PauseTiming();
        for (QWidget* z : zellen)  // take the stones out again, unmeasured
            bewege(z, Qt::ControlModifier);
        state.ResumeTiming();
    }
    if (fenster.rahmen().FeldAnzahl(3) != 0)
        state.SkipWithError("the sweep did not lay and take every stone");
}
BENCHMARK(fegen)->Name("sweep/steinrahmen")->Unit(benchmark::kMillisecond);

// The floor: one plain label's background changed and repainted as often.
void fegenBoden(benchmark::State& state)
{
    BareFenster fenster;
    fenster.show();
    fenster.repaint();
    QLabel* l = fenster.ersteZelle();
    l->setAutoFillBackground(true);
    QPalette gelb = l->palette();
    QPalette leer = gelb;
    gelb.setColor(QPalette::Window, Qt::yellow);
    for (auto _ : state) {
        for (int i = 0; i < 400; ++i) {
            l->setPalette(i % 2 != 0 ? leer : gelb);
            zeichnen();
        }
    }
}
BENCHMARK(fegenBoden)->Name("sweep/floor")->Unit(benchmark::kMillisecond);

// What a face does after each Ctrl move of a sweep to learn what to redraw, with the model's handler:
// before, it asked for all 400 cells and compared each with what it showed; now it takes the model's
// record of what changed. One iteration is one move, which lays or takes a stone.
constexpr int kZellen = Rahmen::kFelder * Rahmen::kSteine;

void fegenJedeZelle(benchmark::State& state)
{
    Rahmen r;
    std::array<Belegung, kZellen> gezeigt{};
    int i = 0;
    int neu = 0;
    for (auto _ : state) {
        r.Stein_MouseMove(i, Umschalt::Ctrl);
        i = (i + 1) % kZellen;
        for (int z = 0; z < kZellen; ++z) {
            const Belegung b = r.BelegungAn(z);
            if (b != gezeigt.at(std::size_t(z))) {
                gezeigt.at(std::size_t(z)) = b;
                ++neu;
            }
        }
        benchmark::DoNotOptimize(neu);
    }
}
BENCHMARK(fegenJedeZelle)->Name("redraw/every cell");

void fegenAenderungen(benchmark::State& state)
{
    Rahmen r;
    r.AenderungenAbholen();
    int i = 0;
    int neu = 0;
    for (auto _ : state) {
        r.Stein_MouseMove(i, Umschalt::Ctrl);
        i = (i + 1) % kZellen;
        for (const int z : r.AenderungenAbholen().zellen)
            neu += r.BelegungAn(z).farbe;
        benchmark::DoNotOptimize(neu);
    }
}
BENCHMARK(fegenAenderungen)->Name("redraw/changed");

// The window resized from its start size to a projector's 1920 x 1080 and back, each time laid out
// anew and repainted whole; one iteration is one resize.
template <typename Fenster>
void groesse(benchmark::State& state)
{
    Fenster fenster;
    fenster.show();
    while (!fenster.windowHandle()->isExposed())
        zeichnen();
    zeichnen();
    bool gross = false;
    for (auto _ : state) {
        gross = !gross;
        fenster.resize(gross ? QSize(1920, 1080) : QSize(881, 318));
        zeichnen();
        fenster.repaint();
    }
    if (fenster.size() != QSize(881, 318) && fenster.size() != QSize(1920, 1080))
        state.SkipWithError("the window did not take the size");
}
BENCHMARK_TEMPLATE(groesse, Steinrahmen)->Name("resize/steinrahmen")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(groesse, BareFenster)->Name("resize/floor")->Unit(benchmark::kMillisecond);

// The model alone: a random mix of the editing handlers.
void modell(benchmark::State& state)
{
    Rahmen r;
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> art(0, 9);
    std::uniform_int_distribution<int> stein(0, 399);
    std::uniform_int_distribution<int> feld(0, 3);
    for (auto _ : state) {
        switch (art(gen)) {
        case 0:
        case 1:
        case 2: r.Stein_MouseDown(stein(gen), Knopf::Links, Umschalt::Keine); break;
        case 3: r.Stein_MouseDown(stein(gen), Knopf::Rechts, Umschalt::Keine); break;
        case 4:
        case 5: r.Stein_MouseMove(stein(gen), Umschalt::Ctrl); break;
        case 6: r.MehrWeniger_UpClick(feld(gen)); break;
        case 7: r.MehrWeniger_DownClick(feld(gen)); break;
        case 8: r.Bndln_Click(feld(gen)); break;
        default: r.Form_KeyPress(Rahmen::kBackspace); break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(modell)->Name("model/operations");

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication app(argc, argv);
    programmstart();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
