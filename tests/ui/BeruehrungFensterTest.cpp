// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "BlinkKnopf.h"
#include "FensterTest.h"
#include "MehrWeniger.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"

// A finger on a touch screen or board: taps, holds and drags on the real window.
class BeruehrungFensterTest : public FensterTest {
    Q_OBJECT

private:
    // The test's touch screen: Qt registers it, the test owns and deletes it.
    std::unique_ptr<QPointingDevice> touchscreen{QTest::createTouchDevice()};
    QPointingDevice* geraet = touchscreen.get();

    SteinZelle* zelle(int i) { return finde<SteinZelle>(QStringLiteral("Stein_%1").arg(i)); }
    bool gelegt(int i) { return fenster->rahmen().FeldInhalt(i / 100)[i % 100] != Rahmen::kLeer; }
    bool markiert(int i) { return fenster->rahmen().FeldInhalt(i / 100)[i % 100] == Rahmen::kMarkiert; }
    QString inhalt(int feld) { return QString::fromStdString(fenster->rahmen().FeldInhalt(feld)); }
    QTimer* halten() { return finde<QTimer>("Halten"); }
    // The hold time, shortened once so that the tests need not wait half a second for each hold.
    void vorbereiten() override { halten()->setInterval(30); }

    QPoint mitte(int i) { return zelle(i)->geometry().center(); }
    void runter(int i) { QTest::touchEvent(fenster, geraet).press(0, mitte(i), fenster); }
    void zu(int i) { QTest::touchEvent(fenster, geraet).move(0, mitte(i), fenster); }
    void hoch(int i) { QTest::touchEvent(fenster, geraet).release(0, mitte(i), fenster); }
    void tippe(int i)
    {
        runter(i);
        hoch(i);
    }
    // Holds the finger on cell i until the hold has acted, and leaves it down.
    void halte(int i)
    {
        runter(i);
        QTRY_VERIFY(!halten()->isActive());
    }
    void ziehe(const QList<int>& zellen)
    {
        runter(zellen.first());
        for (int i : zellen.mid(1))
            zu(i);
        hoch(zellen.last());
    }
    // A tap on a control that is not a cell, at its centre.
    void tippeAuf(QWidget* w)
    {
        QWidget* fensterVon = w->window();
        const QPoint p = w->mapTo(fensterVon, w->rect().center());
        QTest::touchEvent(fensterVon, geraet).press(0, p, fensterVon);
        QTest::touchEvent(fensterVon, geraet).release(0, p, fensterVon);
    }
    // Ten marked stones in field 0, laid and marked by finger.
    void zehnMarkierte()
    {
        ziehe({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        halte(0);
        for (int i = 1; i < 10; ++i)
            zu(i);
        hoch(9);
    }

private slots:
    void tippenLegtUndNimmt()
    {
        tippe(305);
        QVERIFY(gelegt(305));
        QCOMPARE(fenster->rahmen().Feldnr, 3);
        QCOMPARE(finde<QAbstractButton>("Zahl_3")->text(), QStringLiteral("1"));
        QVERIFY(zelle(305)->hintergrund() != fenster->palette().color(QPalette::Button));
        tippe(305);
        QVERIFY(!gelegt(305));
    }

    // The mark appears while the finger is still down.
    void haltenMarkiertSofort()
    {
        tippe(7);
        halte(7);
        QVERIFY(markiert(7));
        QVERIFY(zelle(7)->markiert());
        hoch(7);
        QVERIFY(markiert(7));
    }

    void ziehenLegtInJedeBetreteneZelle()
    {
        ziehe({200, 201, 211, 212});
        QCOMPARE(inhalt(2).left(13), QStringLiteral("1100000000011"));
        QCOMPARE(finde<QAbstractButton>("Zahl_2")->text(), QStringLiteral("4"));
    }

    void haltenDannZiehenMarkiert()
    {
        ziehe({100, 101, 102, 103});
        halte(100);
        zu(101);
        zu(102);
        hoch(102);
        QCOMPARE(inhalt(1).left(5), QStringLiteral("22210"));
    }

    // While a bundle waits, every gesture that would change field 0 is refused, as the mouse's is.
    void waehrendDesBuendelnsAbgelehnt()
    {
        zehnMarkierte();
        tippe(50);
        QTest::mouseClick(finde("Bndln_0"), Qt::LeftButton);
        QVERIFY(fenster->rahmen().BndlnAktiv());
        const QString vorher = inhalt(0);

        tippe(20);
        tippe(50);
        halte(50);
        hoch(50);
        halte(3);
        zu(4);
        hoch(4);
        ziehe({30, 31, 32});
        QCOMPARE(inhalt(0), vorher);
        QVERIFY(fenster->rahmen().BndlnAktiv());
        QCOMPARE(fenster->rahmen().Feldnr, 0);

        // A stone in the target is allowed, and completes the bundle.
        tippe(150);
        QVERIFY(!fenster->rahmen().BndlnAktiv());
        QCOMPARE(fenster->rahmen().FeldAnzahl(0), 1);
        QCOMPARE(fenster->rahmen().FeldAnzahl(1), 1);
    }

    // From the first mark to the completing stone, the button included, by finger alone.
    void buendelnNurMitDemFinger()
    {
        zehnMarkierte();
        tippeAuf(finde("Bndln_0"));
        QVERIFY(fenster->rahmen().BndlnAktiv());
        QVERIFY(finde<QTimer>("Timer1")->isActive());
        tippe(155);
        QVERIFY(!fenster->rahmen().BndlnAktiv());
        QVERIFY(!finde<QTimer>("Timer1")->isActive());
        QCOMPARE(finde<QAbstractButton>("Zahl_0")->text(), QStringLiteral("0"));
        QCOMPARE(finde<QAbstractButton>("Zahl_1")->text(), QStringLiteral("1"));
        QCOMPARE(finde<BlinkKnopf>("Bndln_0")->beschriftung(), QStringLiteral("<--"));
    }

    // The platform takes a touch away (for a gesture of its own): the hold never acts, a drag lays no
    // more stones, what the platform still sends of that finger is ignored, and the next touch works.
    void abgebrochenerFingerTutNichtsMehr()
    {
        const auto abbrechen = [this] {
            QTouchEvent abbruch(QEvent::TouchCancel, geraet);
            QApplication::sendEvent(brett(), &abbruch);
        };
        QTimer* t = halten();
        runter(40);
        abbrechen();
        QVERIFY(!t->isActive());
        zu(41);
        hoch(41);
        QCOMPARE(inhalt(0).mid(40, 2), QStringLiteral("00"));

        runter(60);
        zu(61);
        abbrechen();
        zu(62);
        hoch(62);
        QCOMPARE(inhalt(0).mid(60, 3), QStringLiteral("110"));

        tippe(70);
        QVERIFY(gelegt(70));
        halte(71);
        hoch(71);
        QVERIFY(!gelegt(71));
    }

    // A second finger beside a first that has not acted yet makes a pinch, which does nothing; once
    // the first finger drags, a second one changes nothing.
    void zweiterFingerIstEinKneifen()
    {
        QTest::touchEvent(fenster, geraet).press(0, mitte(0), fenster);
        QTest::touchEvent(fenster, geraet).stationary(0).press(1, mitte(5), fenster);
        QTest::touchEvent(fenster, geraet).move(0, mitte(1), fenster).move(1, mitte(6), fenster);
        QTest::touchEvent(fenster, geraet).stationary(0).release(1, mitte(6), fenster);
        QTest::touchEvent(fenster, geraet).release(0, mitte(1), fenster);
        QCOMPARE(inhalt(0).left(8), QStringLiteral("00000000"));

        QTest::touchEvent(fenster, geraet).press(0, mitte(0), fenster);
        QTest::touchEvent(fenster, geraet).move(0, mitte(1), fenster);
        QTest::touchEvent(fenster, geraet).stationary(0).press(1, mitte(5), fenster);
        QTest::touchEvent(fenster, geraet).move(0, mitte(2), fenster).release(1, mitte(6), fenster);
        QTest::touchEvent(fenster, geraet).release(0, mitte(2), fenster);
        QCOMPARE(inhalt(0).left(8), QStringLiteral("11100000"));

        // Two fingers that come down at once make a pinch from the start.
        QTest::touchEvent(fenster, geraet).press(0, mitte(4), fenster).press(1, mitte(6), fenster);
        QTest::touchEvent(fenster, geraet).move(0, mitte(5), fenster).move(1, mitte(7), fenster);
        QTest::touchEvent(fenster, geraet).release(0, mitte(5), fenster).release(1, mitte(7), fenster);
        QCOMPARE(inhalt(0).left(8), QStringLiteral("11100000"));
    }

    // A long press of the mouse is one left press: no hold is counted, nothing is marked.
    void langerMausdruckLegtNur()
    {
        QTimer* t = halten();
        QTest::mousePress(brett(), Qt::LeftButton, {}, mitte(12));
        QVERIFY(!t->isActive());
        QTest::mouseRelease(brett(), Qt::LeftButton, {}, mitte(12));
        QVERIFY(gelegt(12));
        QVERIFY(!markiert(12));
    }

    // Everything that is not a cell answers a tap as it answers a click.
    void tippenAufDieAnderenBedienelemente()
    {
        auto* mw = qobject_cast<MehrWeniger*>(finde("MehrWeniger_1"));
        tippeAuf(mw->aufKnopf());
        tippeAuf(mw->aufKnopf());
        tippeAuf(mw->abKnopf());
        QCOMPARE(finde<QAbstractButton>("Zahl_1")->text(), QStringLiteral("1"));

        tippeAuf(finde("AktivFarbe_1"));
        QCOMPARE(fenster->rahmen().AktuelleFarbe(), '2');
        tippe(3);
        QCOMPARE(fenster->rahmen().FeldFarben(0)[3], '2');

        tippeAuf(finde("Zahl_2"));
        VeraendernFenster* d = fenster->verndr();
        QVERIFY(d && d->isVisible());
        tippeAuf(finde(d, "VerndOpt_1"));
        QVERIFY(finde<QRadioButton>(d, "VerndOpt_1")->isChecked());
        tippeAuf(finde(d, "VerndAnz_2"));
        QVERIFY(finde<QRadioButton>(d, "VerndOpt_2")->isChecked());
        tippeAuf(finde(d, "VerndAnz_1"));
        QTest::keyClicks(finde(d, "VerndAnz_1"), QStringLiteral("3"));
        tippeAuf(finde(d, "VerndOK"));
        QTRY_VERIFY(!fenster->verndr());
        QCOMPARE(finde<QAbstractButton>("Zahl_2")->text(), QStringLiteral("3"));

        tippe(101);
        halte(101);
        hoch(101);
        tippeAuf(finde("EntBndln_1"));
        QVERIFY(fenster->rahmen().EntBndlnAktiv());
    }
};

QTEST_MAIN(BeruehrungFensterTest)
#include "BeruehrungFensterTest.moc"
