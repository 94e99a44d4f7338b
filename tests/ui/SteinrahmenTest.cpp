// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "BlinkKnopf.h"
#include "FensterTest.h"
#include "MehrWeniger.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"

namespace {
// Stones laid while colour choice 0 is active, as it is at the start, are expected yellow, and
// those laid under choice 1 blue.
const QColor gelb(255, 255, 0);
const QColor blau(0, 0, 255);
}

// Drives the frame through real widget events and reads the outcome back from what the widgets
// show: a cell's background and mark, a count's text, a button's caption. Cells are numbered
// through the four fields, 100 to each, so cell i belongs to field i / 100, and field 0 stands on
// the right. The expected counts take an empty board as the start of each test.
class SteinrahmenTest : public FensterTest {
    Q_OBJECT

private:
    SteinZelle* zelle(int i) { return finde<SteinZelle>(QStringLiteral("Stein_%1").arg(i)); }
    QString zahl(int f) { return finde<QAbstractButton>(QStringLiteral("Zahl_%1").arg(f))->text(); }
    // An empty cell has the window's own button colour, so the comparison follows the palette in
    // use instead of a fixed colour.
    QColor leer() { return fenster->palette().color(QPalette::Button); }

    // A pointer move over the point `ueber` of the window, as the platform delivers it: the cells let
    // the mouse through to the board, and while a button is held the board has grabbed it anyway.
    void bewege(QPoint ueber, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The position is given in the board's coordinates and once more as a global one, and both
        // must name the same point. The button argument stays NoButton because a move changes no
        // button; the ones held down go in `buttons`.
        QMouseEvent ev(QEvent::MouseMove, QPointF(ueber), brett()->mapToGlobal(QPointF(ueber)), Qt::NoButton, buttons,
                       modifiers);
        QApplication::sendEvent(brett(), &ev);
    }
    // The centre is in the coordinates of the cell's parent, which is what `bewege` expects. Cell
    // 0, at 672,64 and 17 pixels square, gives 680,72.
    QPoint mitte(int i) { return zelle(i)->geometry().center(); }

private slots:
    // The rows pin the grid by its corners. Cells are 17 pixels wide but 16 apart, so neighbours
    // share a border line: Stein_9 starts at 672 + 9 * 16 = 816. Fields are 208 apart, so field 3
    // starts at 672 - 3 * 208 = 48 and its last column at 48 + 144 = 192.
    void geometrie_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Stein_0 oben links im rechten Feld") << "Stein_0" << QRect(672, 64, 17, 17);
        QTest::newRow("Stein_9 oben rechts") << "Stein_9" << QRect(816, 64, 17, 17);
        QTest::newRow("Stein_90 unten links") << "Stein_90" << QRect(672, 208, 17, 17);
        QTest::newRow("Stein_399 unten rechts im linken Feld") << "Stein_399" << QRect(192, 208, 17, 17);
        QTest::newRow("Zahl_0") << "Zahl_0" << QRect(720, 232, 49, 25);
        QTest::newRow("Zahl_3") << "Zahl_3" << QRect(96, 232, 49, 25);
        QTest::newRow("MehrWeniger_0") << "MehrWeniger_0" << QRect(768, 232, 17, 25);
        QTest::newRow("MehrWeniger_2") << "MehrWeniger_2" << QRect(352, 232, 17, 25);
        // The bundling buttons stand in the gaps between fields. Bndln_i and EntBndln_(i+1) share
        // a gap, hence the same x for Bndln_0 and EntBndln_1; the second counts from 1 because it
        // is named after the field to the left of the gap.
        QTest::newRow("Bndln_0") << "Bndln_0" << QRect(632, 160, 33, 17);
        QTest::newRow("Bndln_2") << "Bndln_2" << QRect(216, 160, 33, 17);
        QTest::newRow("EntBndln_1") << "EntBndln_1" << QRect(632, 112, 33, 17);
        QTest::newRow("EntBndln_3") << "EntBndln_3" << QRect(216, 112, 33, 17);
        QTest::newRow("AktivFarbe_0") << "AktivFarbe_0" << QRect(440, 32, 17, 17);
        QTest::newRow("AktivFarbe_1") << "AktivFarbe_1" << QRect(424, 32, 17, 17);
    }
    void geometrie()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QCOMPARE(finde(name)->geometry(), rect);
        QCOMPARE(fenster->size(), QSize(881, 318));
    }

    void startAussehen()
    {
        // Covers all four fields of 100 cells, so a single cell that starts filled or marked fails
        // the test.
        for (int i = 0; i < 400; ++i) {
            QCOMPARE(zelle(i)->hintergrund(), leer());
            QVERIFY(!zelle(i)->markiert());
        }
        for (int f = 0; f < 4; ++f)
            QCOMPARE(zahl(f), QStringLiteral("0"));
        auto* farbe0 = finde<QAbstractButton>("AktivFarbe_0");
        auto* farbe1 = finde<QAbstractButton>("AktivFarbe_1");
        QCOMPARE(farbe0->palette().color(QPalette::Window), gelb);
        QCOMPARE(farbe1->palette().color(QPalette::Window), blau);
        // The X shows which colour is active, and just one of the two buttons may carry it.
        QCOMPARE(farbe0->text(), QStringLiteral("X"));
        QCOMPARE(farbe1->text(), QString());
        QCOMPARE(finde<BlinkKnopf>("Bndln_1")->beschriftung(), QStringLiteral("<--"));
        QCOMPARE(finde<BlinkKnopf>("EntBndln_1")->beschriftung(), QStringLiteral("-->"));
        QVERIFY(!finde<QTimer>("Timer1")->isActive());
    }

    void klickLegtMarkiertUndNimmt()
    {
        QTest::mouseClick(zelle(0), Qt::LeftButton);
        QCOMPARE(zelle(0)->hintergrund(), gelb);
        QCOMPARE(zahl(0), QStringLiteral("1"));

        // A right click on a stone marks it and leaves its colour alone; the mark and the
        // background are checked separately for that reason.
        QTest::mouseClick(zelle(0), Qt::RightButton);
        QVERIFY(zelle(0)->markiert());
        QCOMPARE(zelle(0)->hintergrund(), gelb);

        // Taking a marked stone must clear its mark too, or the empty cell would go on counting as
        // marked.
        QTest::mouseClick(zelle(0), Qt::LeftButton);
        QCOMPARE(zelle(0)->hintergrund(), leer());
        QVERIFY(!zelle(0)->markiert());
        QCOMPARE(zahl(0), QStringLiteral("0"));
    }

    // Qt turns the second press of a quick double click into a double-click event.
    void doppelklickLegtUndNimmt()
    {
        SteinZelle* z = zelle(5);
        const QPointF p(8, 8);
        // The double-click event stands in for the second press, so it has to act like one: the
        // first press lays the stone, the double click takes it again. A cell that ignored it
        // would end up yellow with a count of 1.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            // On a release, the state of held buttons no longer includes the one just let go, so
            // it is empty there and LeftButton for the two presses.
            QMouseEvent ev(t, p, z->mapToGlobal(p), Qt::LeftButton,
                           t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(z, &ev);
        }
        QCOMPARE(z->hintergrund(), leer());
        QCOMPARE(zahl(0), QStringLiteral("0"));
    }

    void ctrlUndShiftFegen()
    {
        for (int i = 200; i < 205; ++i)
            bewege(mitte(i), Qt::ControlModifier);
        // A second move inside the cell just swept must not lay or take again. The offset of 2
        // from the centre stays within the 17 pixels of cell 204, and the count has to remain 5.
        bewege(mitte(204) + QPoint(2, 2), Qt::ControlModifier);
        for (int i = 200; i < 205; ++i)
            QCOMPARE(zelle(i)->hintergrund(), gelb);
        QCOMPARE(zahl(2), QStringLiteral("5"));

        // The sweep leaves out both ends of the row, so cells 200 and 204 show that marking
        // touches just the cells passed over.
        for (int i = 201; i < 204; ++i)
            bewege(mitte(i), Qt::ShiftModifier);
        QCOMPARE(zelle(200)->markiert(), false);
        QCOMPARE(zelle(202)->markiert(), true);
        QCOMPARE(zelle(204)->markiert(), false);

        // With both keys held neither sweep applies, and the empty cell stays empty.
        bewege(mitte(210), Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(zelle(210)->hintergrund(), leer());
    }

    // With a button held, the cell under the pointer acts, not the pressed one.
    void fegenMitGehaltenerTaste()
    {
        // The button is pressed and not released, and the press itself lays stone 10. The three
        // moves add 11 to 13, which makes the count of 4.
        QTest::mousePress(zelle(10), Qt::LeftButton);
        for (int i = 11; i < 14; ++i)
            bewege(mitte(i), Qt::ControlModifier, Qt::LeftButton);
        QCOMPARE(zelle(10)->hintergrund(), gelb);
        for (int i = 11; i < 14; ++i)
            QCOMPARE(zelle(i)->hintergrund(), gelb);
        QCOMPARE(zahl(0), QStringLiteral("4"));
    }

    void pfeileLegenUndNehmen()
    {
        auto* mw = finde<MehrWeniger>("MehrWeniger_1");
        // Starting in the middle of the field shows where the arrows work: up lays after the last
        // stone, at 105 and 106, without filling the free cells 100 to 103, and down takes the
        // last one, 106.
        QTest::mouseClick(zelle(104), Qt::LeftButton);
        QTest::mouseClick(mw->aufKnopf(), Qt::LeftButton);
        QTest::mouseClick(mw->aufKnopf(), Qt::LeftButton);
        QCOMPARE(zelle(105)->hintergrund(), gelb);
        QCOMPARE(zelle(106)->hintergrund(), gelb);
        QCOMPARE(zahl(1), QStringLiteral("3"));

        QTest::mouseClick(mw->abKnopf(), Qt::LeftButton);
        QCOMPARE(zelle(106)->hintergrund(), leer());
        QCOMPARE(zahl(1), QStringLiteral("2"));
        QCOMPARE(zahl(0), QStringLiteral("0"));
    }

    // Every control that can hold the focus leaves Backspace to the window.
    void backspaceErreichtDasFensterVonJedemKnopf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Bündeln") << "Bndln_0";
        QTest::newRow("Entbündeln") << "EntBndln_2";
        QTest::newRow("Pfeil auf") << "MehrWeniger_1/auf";
        QTest::newRow("Pfeil ab") << "MehrWeniger_3/ab";
    }
    void backspaceErreichtDasFensterVonJedemKnopf()
    {
        QFETCH(QString, name);
        // Field 3 gets three marked stones and field 0 one. Backspace may clear just the current
        // field's marked stones, so the one in field 0 is the control.
        for (int i : {300, 301, 302, 0}) {
            QTest::mouseClick(zelle(i), Qt::LeftButton);
            QTest::mouseClick(zelle(i), Qt::RightButton);
        }
        // The loop ends in field 0, so without this click field 3 would not be the one Backspace
        // empties.
        QTest::mouseClick(zelle(303), Qt::RightButton);  // field 3 becomes current
        // The arrows are called "auf" and "ab" in every MehrWeniger, so their rows give a path and
        // the arrow is looked up inside its own parent.
        const QStringList pfad = name.split(QLatin1Char('/'));
        QWidget* knopf = pfad.size() == 1 ? finde(name) : finde(finde(pfad[0]), pfad[1]);
        QVERIFY(knopf->focusPolicy() != Qt::NoFocus);
        knopf->setFocus();
        QTest::keyClick(knopf, Qt::Key_Backspace);
        QCOMPARE(zahl(3), QStringLiteral("0"));
        QCOMPARE(zelle(300)->hintergrund(), leer());
        QCOMPARE(zahl(0), QStringLiteral("1"));
        QVERIFY(zelle(0)->markiert());
    }

    // Ctrl+C copies the board's code; Ctrl+V takes a board from a pasted code or link, closing the
    // count dialog, and leaves the board as it was, dialog and all, when what was pasted holds none.
    void kopierenUndEinfuegenTragenDasBrett()
    {
        // Two stones in different fields, one of them marked, so the code has to carry positions
        // and marks alike.
        QTest::mouseClick(zelle(17), Qt::LeftButton);
        QTest::mouseClick(zelle(117), Qt::LeftButton);
        QTest::mouseClick(zelle(117), Qt::RightButton);
        QTest::keyClick(zelle(17), Qt::Key_C, Qt::ControlModifier);
        const QString code = QGuiApplication::clipboard()->text();
        QCOMPARE(code.toStdString(), fenster->rahmen().Code());

        // A second frame with its own empty board; the clipboard is the one thing that passes
        // between the two.
        Steinrahmen anderes;
        anderes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anderes));
        const auto zelleAnders = [&](int i) {
            return findeIn<SteinZelle>(&anderes, QStringLiteral("Stein_%1").arg(i));
        };
        QTest::mouseClick(findeIn(&anderes, QStringLiteral("Zahl_2")), Qt::LeftButton);
        QVERIFY(anderes.verndr() != nullptr);
        // The unusable texts come before the good one, while cell 17 is still empty, so a board
        // taken by mistake would show. The second is a link whose code is whole but for one
        // character too many, and it must be refused outright, not read up to the surplus.
        for (const QString& kaputt :
             {QStringLiteral("kein Brett"), QStringLiteral("https://x.example/#") + code + QLatin1Char('A')}) {
            QGuiApplication::clipboard()->setText(kaputt);
            QTest::keyClick(zelleAnders(0), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(zelleAnders(17)->hintergrund(), leer());
            QVERIFY(anderes.verndr() != nullptr);
        }
        // The space in front and the line break behind are what copying from a text often brings
        // along, and they must not spoil the link.
        QGuiApplication::clipboard()->setText(QStringLiteral(" https://schule.example/steinrahmen/#") + code
                                              + QLatin1Char('\n'));
        QTest::keyClick(zelleAnders(0), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(zelleAnders(17)->hintergrund(), gelb);
        QVERIFY(zelleAnders(117)->markiert());
        QCOMPARE(findeIn<QAbstractButton>(&anderes, QStringLiteral("Zahl_1"))->text(), QStringLiteral("1"));
        // The dialog may go only once the event loop runs, hence the wait; the model's own flag is
        // checked as well, so that window and model agree.
        QTRY_VERIFY(anderes.verndr() == nullptr);
        QVERIFY(!anderes.rahmen().Verndr().Aktiv);
    }

    // The program's argument, a link or a code, is taken the same way.
    void einLinkAlsArgumentBringtSeinBrett()
    {
        QTest::mouseClick(zelle(250), Qt::LeftButton);
        // This frame is never shown: a board can be taken before the window appears.
        Steinrahmen neu;
        QVERIFY(neu.brettNehmen(QStringLiteral("https://schule.example/#")
                                + QString::fromStdString(fenster->rahmen().Code())));
        QCOMPARE(findeIn<SteinZelle>(&neu, QStringLiteral("Stein_250"))->hintergrund(), gelb);
        // A refused argument returns false and leaves the board taken before in place.
        QVERIFY(!neu.brettNehmen(QStringLiteral("--hilfe")));
        QCOMPARE(findeIn<SteinZelle>(&neu, QStringLiteral("Stein_250"))->hintergrund(), gelb);
    }

    void farbwahlSetztDieFarbeNeuerSteine()
    {
        QTest::mouseClick(zelle(1), Qt::LeftButton);
        QTest::mouseClick(finde("AktivFarbe_1"), Qt::LeftButton);
        QCOMPARE(finde<QAbstractButton>("AktivFarbe_0")->text(), QString());
        QCOMPARE(finde<QAbstractButton>("AktivFarbe_1")->text(), QStringLiteral("X"));
        // The choice applies to stones laid from now on; stone 1 was laid before it and keeps its
        // yellow.
        QTest::mouseClick(zelle(2), Qt::LeftButton);
        QCOMPARE(zelle(1)->hintergrund(), gelb);
        QCOMPARE(zelle(2)->hintergrund(), blau);
    }

    void buendelnBlinktBisZumLetztenStein()
    {
        // Ten marked stones make a full bundle, and the eleventh at 10 stays unmarked to show that
        // bundling takes just the marked ones.
        for (int i = 0; i < 10; ++i) {
            QTest::mouseClick(zelle(i), Qt::LeftButton);
            QTest::mouseClick(zelle(i), Qt::RightButton);
        }
        QTest::mouseClick(zelle(10), Qt::LeftButton);
        auto* knopf = finde<BlinkKnopf>("Bndln_0");
        auto* timer = finde<QTimer>("Timer1");
        QTest::mouseClick(knopf, Qt::LeftButton);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        // The empty caption is awaited first, because the arrow is also the resting caption and
        // would match at once without any blinking. The limit of 1500 ms leaves room for three
        // ticks of 500.
        QTRY_COMPARE_WITH_TIMEOUT(knopf->beschriftung(), QString(), 1500);
        QTRY_COMPARE_WITH_TIMEOUT(knopf->beschriftung(), QStringLiteral("<--"), 1500);

        QTest::mouseClick(zelle(5), Qt::LeftButton);  // refused: the source cannot change
        QVERIFY(zelle(5)->markiert());
        // Cell 150 lies in field 1, the target, so this stone completes the move: the ten leave
        // field 0 and one stands for them. The worth stays the same, 11 ones before and 1 ten with
        // 1 one after.
        QTest::mouseClick(zelle(150), Qt::LeftButton);
        QVERIFY(!timer->isActive());
        // The move can end while the caption is blanked, so the arrow must be put back when the
        // timer stops.
        QCOMPARE(knopf->beschriftung(), QStringLiteral("<--"));
        QCOMPARE(zahl(0), QStringLiteral("1"));
        QCOMPARE(zahl(1), QStringLiteral("1"));
        QCOMPARE(zelle(5)->hintergrund(), leer());
        QCOMPARE(zelle(10)->hintergrund(), gelb);
    }
};

QTEST_MAIN(SteinrahmenTest)
#include "SteinrahmenTest.moc"
