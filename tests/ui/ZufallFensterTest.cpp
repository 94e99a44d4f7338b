// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <cmath>
#include <deque>
#include <random>

#include "BlinkKnopf.h"
#include "Farbe.h"
#include "FensterTest.h"
#include "MehrWeniger.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"
#include "VeraendernFenster.h"
#include "ZahlLesen.h"

// Tens of thousands of random events through the real widgets; after each one every cell, count,
// button caption and the blink timer must show what the model holds. The window redraws by diff,
// so a stale cell or label is what this looks for. STEINRAHMEN_SEED repeats a run,
// STEINRAHMEN_EREIGNISSE sets its length.
class ZufallFensterTest : public FensterTest {
    Q_OBJECT

private:
    // The random choices of a run all come from this generator, so the seed fixes the whole
    // sequence of events. Adding, removing or reordering a draw changes what an old seed produces.
    std::mt19937 zufall;
    // The controls that are checked after every event, looked up once.
    std::array<SteinZelle*, 400> zellen{};
    // Indexed by field, as in the model; zellen above uses 100 * field + position.
    std::array<QAbstractButton*, Rahmen::kFelder> zahlen{};
    // Index i stands for the gap between fields i and i + 1. It holds Bndln_i here and EntBndln_(i
    // + 1) in the array below, so the two arrays share an index but not a name suffix.
    std::array<BlinkKnopf*, Rahmen::kFelder - 1> bndln{};
    std::array<BlinkKnopf*, Rahmen::kFelder - 1> entBndln{};  // EntBndln_1..3
    QTimer* timer1 = nullptr;
    // Holds at most twelve entries, the oldest first.
    std::deque<QString> zuletzt;  // the last events, for the failure message

    // Gives 0 to n - 1, each equally likely; n must be at least 1.
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }
    template <typename T>
    const T& eins(std::initializer_list<T> l)
    {
        // The reference points into the list's temporary array, which lives only until the end of
        // the calling expression, so callers copy the value at once. Listing a value twice doubles
        // its chance.
        return *(l.begin() + wuerfel(int(l.size())));
    }
    void merke(const QString& was)
    {
        // Callers note an event before they send it, so that the event which causes a failure is
        // the last one in the message.
        zuletzt.push_back(was);
        if (zuletzt.size() > 12)
            zuletzt.pop_front();
    }
    // A left click on a control of the main window, by its name.
    void klicke(const QString& name)
    {
        merke(name);
        QTest::mouseClick(finde(name), Qt::LeftButton);
    }

    Qt::KeyboardModifiers modifier()
    {
        // Of nine entries, none, Ctrl and Shift have two each and the three rarer ones have one
        // each. Ctrl and Shift alone are frequent because they turn pointer moves into sweeps.
        return eins<Qt::KeyboardModifiers>({Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier, Qt::ControlModifier,
                                            Qt::ShiftModifier, Qt::ShiftModifier,
                                            Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier,
                                            Qt::ControlModifier | Qt::AltModifier});
    }
    // A point on or near a cell: its centre, or anywhere in it, its border and the gaps included.
    QPoint ort()
    {
        const QRect r = zellen[std::size_t(wuerfel(400))]->geometry();
        if (wuerfel(2) == 0)
            return r.center();
        // Reaches two pixels beyond the cell on every side: with left 50 and width 10 the cell
        // covers 50 to 59 and x runs from 48 to 61. The braces fix the order of the two draws, x
        // before y, which a repeatable run depends on.
        return {r.left() - 2 + wuerfel(r.width() + 4), r.top() - 2 + wuerfel(r.height() + 4)};
    }
    QString text()
    {
        // Mixes digits with signs, separators and letters, so that many texts are not plain
        // numbers. The repeated 9 makes large values more frequent.
        static const QString zeichen = QStringLiteral("0123456789999-+.,eE&hHoO x");
        QString t;
        // The length is 0 to 5, so a box is sometimes left empty.
        for (int n = wuerfel(6); n > 0; --n)
            t += zeichen[wuerfel(int(zeichen.size()))];
        return t;
    }

    void ereignis()
    {
        VeraendernFenster* d = fenster->verndr();
        // Without a dialog the draw stops at 9 and the default branch cannot be reached, so
        // dialog() does not get a null pointer. With one open, 10 and 11 lead there, two events in
        // twelve.
        switch (wuerfel(d ? 12 : 10)) {
        case 0:
        case 1:
        case 2: {
            // Half the presses are left clicks, and two thirds of all presses carry no modifier.
            const Qt::MouseButton b = eins({Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
            const Qt::KeyboardModifiers m = wuerfel(3) == 0 ? modifier() : Qt::NoModifier;
            const QPoint p = ort();
            merke(QStringLiteral("press %1 mods %2 at %3,%4").arg(int(b)).arg(int(m)).arg(p.x()).arg(p.y()));
            if (wuerfel(10) == 0)
                QTest::mouseDClick(brett(), b, m, p);
            else
                QTest::mouseClick(brett(), b, m, p);
            break;
        }
        case 3:
        case 4: {
            // One sweep keeps its modifiers and its held button through one to six moves; in a
            // quarter of the sweeps the left button is down.
            const Qt::KeyboardModifiers m = modifier();
            const Qt::MouseButtons knopf = wuerfel(4) == 0 ? Qt::LeftButton : Qt::NoButton;
            for (int n = 1 + wuerfel(6); n > 0; --n) {
                const QPoint p = ort();
                merke(QStringLiteral("move mods %1 buttons %2 to %3,%4")
                          .arg(int(m))
                          .arg(int(knopf))
                          .arg(p.x())
                          .arg(p.y()));
                // Built by hand because QTest::mouseMove takes neither modifiers nor held buttons.
                // The first button argument is NoButton, since a move changes no button; the held
                // ones go into the second.
                QMouseEvent ev(QEvent::MouseMove, QPointF(p), brett()->mapToGlobal(QPointF(p)), Qt::NoButton, knopf, m);
                QApplication::sendEvent(brett(), &ev);
                // Checked after each single move, so that a wrong cell is found before a later
                // move in the sweep can repaint it.
                pruefe();
            }
            break;
        }
        case 5: {
            auto* mw = qobject_cast<MehrWeniger*>(finde(QStringLiteral("MehrWeniger_%1").arg(wuerfel(4))));
            // Up is twice as likely as down, so the fields tend to fill rather than stay near
            // empty.
            const bool auf = wuerfel(3) != 0;
            merke(QStringLiteral("%1 %2").arg(auf ? "up" : "down", mw->objectName()));
            QTest::mouseClick(auf ? mw->aufKnopf() : mw->abKnopf(), Qt::LeftButton);
            break;
        }
        // The draws match the names: Bndln_0 to Bndln_2 and EntBndln_1 to EntBndln_3.
        case 6:
            klicke(wuerfel(2) == 0 ? QStringLiteral("Bndln_%1").arg(wuerfel(3))
                                   : QStringLiteral("EntBndln_%1").arg(1 + wuerfel(3)));
            break;
        case 7: klicke(QStringLiteral("AktivFarbe_%1").arg(wuerfel(2))); break;
        case 8:
            // The second condition draws anew, so the shares are 1/3 for Backspace on the button,
            // 2/9 for the blink and 4/9 for Backspace on the window. The key goes to both places
            // because a focused control may handle it differently from the window.
            if (wuerfel(3) == 0) {
                merke(QStringLiteral("Backspace on Bndln_0"));
                QTest::keyClick(finde("Bndln_0"), Qt::Key_Backspace);
            } else if (wuerfel(3) == 0) {
                merke(QStringLiteral("blink"));
                // Fires the timer's signal directly, so a blink costs no waiting time and can fall
                // between any two events. It works whether or not the timer is running.
                QMetaObject::invokeMethod(timer1, "timeout");
            } else {
                merke(QStringLiteral("Backspace"));
                QTest::keyClick(fenster, Qt::Key_Backspace);
            }
            break;
        case 9: klicke(QStringLiteral("Zahl_%1").arg(wuerfel(4))); break;
        default: dialog(d); break;
        }
        // Closed dialogs are deleted later, as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void dialog(VeraendernFenster* d)
    {
        // The row is drawn for every action, but in the OK case it only decides which box receives
        // Enter; the row that is applied is the one the model has selected.
        const int zeile = wuerfel(3);
        auto* anz = finde<QLineEdit>(d, QStringLiteral("VerndAnz_%1").arg(zeile));
        switch (wuerfel(5)) {
        case 0:
        case 1: {
            const QString t = text();
            merke(QStringLiteral("dialog row %1 text '%2'").arg(zeile).arg(t));
            QTest::mouseClick(anz, Qt::LeftButton);
            anz->selectAll();
            QTest::keyClicks(anz, t);
            break;
        }
        case 2:
            merke(QStringLiteral("dialog option %1").arg(zeile));
            QTest::mouseClick(finde(d, QStringLiteral("VerndOpt_%1").arg(zeile)), Qt::LeftButton);
            break;
        case 3: {
            merke(QStringLiteral("dialog OK"));
            // A reference to the live model. The field, the row, the typed value and the count are
            // therefore copied out before OK is triggered, while FeldAnzahl() in the check
            // afterwards reads the new count.
            const Rahmen& r = fenster->rahmen();
            const int feld = r.Verndr().Feldnr();
            const int reihe = r.Verndr().VerndOpt();
            const double v = ZahlLesen(r.Verndr().VerndAnz(reihe));
            const double c = r.FeldAnzahl(feld);  // the count at OK, after whatever happened while open
            // While a bundle or an unbundle waits, a field may refuse the change, so the simple
            // arithmetic below is not expected to hold.
            const bool wartet = r.BndlnAktiv() || r.EntBndlnAktiv();
            if (wuerfel(2) == 0)
                QTest::mouseClick(finde(d, "VerndOK"), Qt::LeftButton);
            else
                QTest::keyClick(anz, Qt::Key_Return);
            // Raising and lowering start from the count at OK.
            const double soll = reihe == 1 && v + c <= 100 ? c + v : reihe == 2 && v <= c ? c - v : c;
            // With six stones, "+ 1" expects 7. With 98, "+ 5" would pass 100 and expects 98
            // unchanged; with four, "- 5" would go below zero and expects 4. nearbyint rounds a
            // half to the even number by default, so 6.5 expects 6 and 7.5 expects 8. Row 0 has no
            // expectation here and is covered only by the comparison in pruefe().
            if (!wartet && reihe != 0 && std::abs(soll) < 30000 && r.FeldAnzahl(feld) != std::nearbyint(soll))
                QFAIL(qPrintable(QStringLiteral("OK in row %1 made %2 of %3, not %4; repeat with STEINRAHMEN_SEED=%5")
                                     .arg(reihe)
                                     .arg(r.FeldAnzahl(feld))
                                     .arg(c)
                                     .arg(soll)
                                     .arg(saat)));
            break;
        }
        default:
            merke(QStringLiteral("dialog Escape"));
            QTest::keyClick(anz, Qt::Key_Escape);
            break;
        }
    }

    // Every control against the model; the first difference fails the test with the seed.
    void pruefe()
    {
        // The loops and later checks run only while fehler is empty, so the message names the
        // first difference and is not overwritten by its consequences.
        const Rahmen& r = fenster->rahmen();
        QString fehler;
        for (int f = 0; f < Rahmen::kFelder && fehler.isEmpty(); ++f) {
            const std::string& inhalt = r.FeldInhalt(f);
            const std::string& farben = r.FeldFarben(f);
            for (int p = 0; p < Rahmen::kSteine; ++p) {
                const SteinZelle* z = zellen[std::size_t(100) * std::size_t(f) + std::size_t(p)];
                const char ch = inhalt[std::size_t(p)];
                // An empty place must show the background whatever digit the colour string holds
                // there; only a laid stone takes its colour from that digit.
                const QColor soll = farbe(ch == Rahmen::kLeer ? Rahmen::Hintergrund
                                                              : Rahmen::Farbe(ziffernWert(farben[std::size_t(p)])),
                                          fenster->palette());
                if (z->hintergrund() != soll || z->markiert() != (ch == Rahmen::kMarkiert)) {
                    fehler = QStringLiteral("%1 shows %2%3, the model holds '%4' in colour '%5'")
                                 .arg(z->objectName(), z->hintergrund().name(), z->markiert() ? " marked" : "")
                                 .arg(ch)
                                 .arg(farben[std::size_t(p)]);
                    // Leaves only the loop over the stones; the non-empty fehler then ends the
                    // loop over the fields.
                    break;
                }
            }
            const QString zahl = zahlen[std::size_t(f)]->text();
            if (fehler.isEmpty() && zahl != QString::number(r.FeldAnzahl(f)))
                fehler = QStringLiteral("Zahl_%1 shows %2, the model holds %3").arg(f).arg(zahl).arg(r.FeldAnzahl(f));
        }
        // Bundling captions are numbered from 0 and unbundling ones from 1, hence i and i + 1 for
        // the same gap.
        for (int i = 0; i < Rahmen::kFelder - 1 && fehler.isEmpty(); ++i) {
            const QString b = bndln[std::size_t(i)]->beschriftung();
            const QString e = entBndln[std::size_t(i)]->beschriftung();
            if (b != QString::fromStdString(r.BndlnCaption(i)) || e != QString::fromStdString(r.EntBndlnCaption(i + 1)))
                fehler = QStringLiteral("buttons of gap %1 show '%2' '%3'").arg(i).arg(b, e);
        }
        // Checked in both directions: a timer left running after the model has stopped blinking is
        // an error just like one that did not start.
        if (fehler.isEmpty() && timer1->isActive() != r.Timer1Enabled())
            fehler = QStringLiteral("the blink timer runs: %1").arg(timer1->isActive() ? 1 : 0);
        if (!fehler.isEmpty()) {
            QStringList verlauf(zuletzt.begin(), zuletzt.end());
            QFAIL(qPrintable(QStringLiteral("%1\nafter: %2\nrepeat with STEINRAHMEN_SEED=%3")
                                 .arg(fehler, verlauf.join(QStringLiteral(" | ")))
                                 .arg(saat)));
        }
    }

    // A member rather than a local, because dialog() and pruefe() quote it in their failure
    // messages.
    quint32 saat = 0;

    // The offscreen platform cannot raise the dialog and says so each time it is opened.
    static void filter(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
    {
        // Only this one message is dropped. Everything else goes on to the handler that was
        // installed before, so other warnings still reach the test log.
        if (!text.contains(QLatin1String("does not support raise()")))
            vorher(typ, ort, text);
    }
    // Static because Qt takes a plain function as message handler, which has no object to read the
    // old handler from.
    static inline QtMessageHandler vorher = nullptr;

private slots:
    // Runs once before the first row, so the filter is in place before a dialog can open.
    void initTestCase() { vorher = qInstallMessageHandler(filter); }

    void zufaelligeEreignisse_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("Startgröße") << QSize(881, 318);
        QTest::newRow("doppelte Größe") << QSize(1762, 636);
    }
    void zufaelligeEreignisse()
    {
        // The same kind of run is made at two sizes, since redrawing and hit testing depend on
        // where the cells lie.
        QFETCH(QSize, groesse);
        fenster->resize(groesse);
        QCOMPARE(fenster->size(), groesse);
        // Seeds are printed unsigned and may exceed an int, so they are read back unsigned.
        bool gesetzt = false;
        // The flag decides, not the value, so 0 is a usable seed. An unset variable or text that
        // is not an unsigned number leads to a random seed instead.
        saat = qEnvironmentVariable("STEINRAHMEN_SEED").toUInt(&gesetzt);
        if (!gesetzt)
            saat = std::random_device{}();
        // STEINRAHMEN_LANG=1 is the long run.
        const int anzahl = qEnvironmentVariableIsSet("STEINRAHMEN_EREIGNISSE")
                               ? qEnvironmentVariableIntValue("STEINRAHMEN_EREIGNISSE")
                           : qEnvironmentVariable("STEINRAHMEN_LANG") == QStringLiteral("1") ? 20000
                                                                                             : 5000;
        // Printed before the first event, so the seed is known even if the run crashes. When both
        // variables are set, STEINRAHMEN_EREIGNISSE wins over STEINRAHMEN_LANG.
        qInfo("seed %u, %d events", saat, anzahl);
        // Seeding again for each row means a given seed repeats a row even when it is run alone.
        // The event list is cleared so that a failure does not quote events from the row before.
        zufall.seed(saat);
        zuletzt.clear();
        // The pointers are fetched anew for each row, before the first event, because pruefe()
        // uses them without a null check.
        for (std::size_t i = 0; i < zellen.size(); ++i)
            zellen[i] = finde<SteinZelle>(QStringLiteral("Stein_%1").arg(i));
        for (std::size_t f = 0; f < zahlen.size(); ++f)
            zahlen[f] = finde<QAbstractButton>(QStringLiteral("Zahl_%1").arg(f));
        for (std::size_t i = 0; i < bndln.size(); ++i) {
            bndln[i] = finde<BlinkKnopf>(QStringLiteral("Bndln_%1").arg(i));
            entBndln[i] = finde<BlinkKnopf>(QStringLiteral("EntBndln_%1").arg(i + 1));
        }
        timer1 = finde<QTimer>("Timer1");
        for (int i = 0; i < anzahl; ++i) {
            ereignis();
            pruefe();
            // QFAIL returns only from the function it stands in, so a failure in dialog() or
            // pruefe() has to be asked for here. Without this the run would go on and report the
            // same damage after every further event.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(ZufallFensterTest)
#include "ZufallFensterTest.moc"
