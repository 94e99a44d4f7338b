// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "BlinkKnopf.h"
#include "FensterTest.h"
#include "KlickFeld.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"

// The window grown to the size of a board or projector: the frame scales by one factor, centred.
class SkalierungTest : public FensterTest {
    Q_OBJECT

private:
    SteinZelle* zelle(int i) { return finde<SteinZelle>(QStringLiteral("Stein_%1").arg(i)); }
    bool gelegt(int i) { return fenster->rahmen().FeldInhalt(i / 100)[i % 100] != Rahmen::kLeer; }
    int anzahl() const
    {
        int n = 0;
        for (int f = 0; f < Rahmen::kFelder; ++f)
            n += fenster->rahmen().FeldAnzahl(f);
        return n;
    }
    void aufGroesse(QSize neu)
    {
        fenster->resize(neu);
        QCOMPARE(fenster->size(), neu);
    }
    static void groessen()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("Start 881x318") << QSize(881, 318);
        QTest::newRow("doppelt 1762x636") << QSize(1762, 636);
        QTest::newRow("Full HD 1920x1080") << QSize(1920, 1080);
        QTest::newRow("Laptop 1366x768") << QSize(1366, 768);
        QTest::newRow("schmal 1000x900") << QSize(1000, 900);
        QTest::newRow("flach 2400x400") << QSize(2400, 400);
    }

private slots:
    // Every kind of control at s times its place, the grids seamless, fonts and borders scaled.
    void jedesBedienelementAnSeinemPlatz_data() { groessen(); }
    void jedesBedienelementAnSeinemPlatz()
    {
        QFETCH(QSize, groesse);
        aufGroesse(groesse);
        const double s = std::min(groesse.width() / 881.0, groesse.height() / 318.0);
        const double x0 = (groesse.width() - s * 881) / 2;
        const double y0 = (groesse.height() - s * 318) / 2;
        const int linie = std::max(1, int(std::lround(s)));

        const QList<QPair<QString, QRect>> orte = {
            {"Stein_0", {672, 64, 17, 17}},      {"Stein_99", {816, 208, 17, 17}},
            {"Stein_399", {192, 208, 17, 17}},   {"Zahl_0", {720, 232, 49, 25}},
            {"Zahl_3", {96, 232, 49, 25}},       {"MehrWeniger_2", {352, 232, 17, 25}},
            {"Bndln_0", {632, 160, 33, 17}},     {"EntBndln_3", {216, 112, 33, 17}},
            {"AktivFarbe_0", {440, 32, 17, 17}}, {"AktivFarbe_1", {424, 32, 17, 17}}};
        for (const auto& [name, start] : orte) {
            const QRect ist = finde(name)->geometry();
            const QRectF soll(x0 + s * start.x(), y0 + s * start.y(), s * start.width(), s * start.height());
            const QString was = QStringLiteral("%1 at %2,%3 %4x%5, not near %6,%7 %8x%9")
                                    .arg(name)
                                    .arg(ist.x())
                                    .arg(ist.y())
                                    .arg(ist.width())
                                    .arg(ist.height())
                                    .arg(soll.x())
                                    .arg(soll.y())
                                    .arg(soll.width())
                                    .arg(soll.height());
            QVERIFY2(std::abs(ist.x() - soll.x()) <= 1 && std::abs(ist.y() - soll.y()) <= 1, qPrintable(was));
            QVERIFY2(std::abs(ist.width() - soll.width()) <= linie + 1
                         && std::abs(ist.height() - soll.height()) <= linie + 1,
                     qPrintable(was));
        }

        // Neighbours share exactly one border line: each overlaps the next by the line's width.
        for (int f = 0; f < Rahmen::kFelder; ++f) {
            for (int r = 0; r < Rahmen::kZeilen; ++r) {
                for (int c = 0; c + 1 < Rahmen::kSpalten; ++c) {
                    const int i = 100 * f + 10 * r + c;
                    QCOMPARE(zelle(i)->geometry().right() - zelle(i + 1)->x() + 1, linie);
                    QCOMPARE(zelle(i)->y(), zelle(i + 1)->y());
                }
            }
            for (int r = 0; r + 1 < Rahmen::kZeilen; ++r)
                QCOMPARE(zelle(100 * f + 10 * r)->geometry().bottom() - zelle(100 * f + 10 * r + 10)->y() + 1, linie);
        }

        auto* zahl = finde<KlickFeld>("Zahl_1");
        QCOMPARE(zahl->font().pointSizeF(), 12 * s);
        QCOMPARE(zahl->linie(), linie);
        QCOMPARE(finde("Bndln_1")->font().pointSizeF(), 9.75 * s);
        QCOMPARE(zelle(5)->font().pointSizeF(), 10 * s);
    }

    // Places worked out by hand: at twice the start size every start pixel is two, and a border line
    // two wide; at 1920 x 1080 the factor is 1920 / 881 and the frame stands 193.5 pixels down.
    void wortwoertlicheOrte_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("doppelt Stein_0") << QSize(1762, 636) << "Stein_0" << QRect(1344, 128, 34, 34);
        QTest::newRow("doppelt Zahl_3") << QSize(1762, 636) << "Zahl_3" << QRect(192, 464, 98, 50);
        QTest::newRow("doppelt Bndln_0") << QSize(1762, 636) << "Bndln_0" << QRect(1264, 320, 66, 34);
        QTest::newRow("Full HD Stein_0") << QSize(1920, 1080) << "Stein_0" << QRect(1465, 333, 36, 37);
        QTest::newRow("Full HD Zahl_3") << QSize(1920, 1080) << "Zahl_3" << QRect(209, 699, 107, 54);
        QTest::newRow("Full HD Bndln_0") << QSize(1920, 1080) << "Bndln_0" << QRect(1377, 542, 72, 37);
    }
    void wortwoertlicheOrte()
    {
        QFETCH(QSize, groesse);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        aufGroesse(groesse);
        QCOMPARE(finde(name)->geometry(), rect);
    }

    // A press at the centre of cell k lays a stone in cell k, and in no other, at every size.
    void druckTrifftDieZelle_data() { groessen(); }
    void druckTrifftDieZelle()
    {
        QFETCH(QSize, groesse);
        aufGroesse(groesse);
        int gelegte = 0;
        for (int k : {0, 9, 10, 55, 99, 100, 123, 250, 309, 390, 399}) {
            QTest::mouseClick(brett(), Qt::LeftButton, {}, zelle(k)->geometry().center());
            QVERIFY2(gelegt(k), qPrintable(QStringLiteral("cell %1").arg(k)));
            QCOMPARE(anzahl(), ++gelegte);
        }
        // The top-left pixel of a cell lies on the border it shares with its neighbours: it is its own.
        QTest::mouseClick(brett(), Qt::LeftButton, {}, zelle(77)->geometry().topLeft());
        QVERIFY(gelegt(77));
        // An assistive tool's action does not depend on the size.
        QAccessible::queryAccessibleInterface(zelle(78))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(gelegt(78));
    }

    void dialogOeffnetImFaktorDesFensters()
    {
        aufGroesse(QSize(1762, 636));
        QTest::mouseClick(finde("Zahl_0"), Qt::LeftButton);
        QWidget* d = fenster->verndr();
        QVERIFY(d);
        QCOMPARE(d->size(), QSize(2 * 212, 2 * 168));
        QCOMPARE(finde(d, "VerndOK")->geometry(), QRect(2 * 56, 2 * 128, 2 * 57, 2 * 25));
        QCOMPARE(finde(d, "VerndAnz_0")->font().pointSizeF(), 24.0);
        QWidget* opt = finde(d, "VerndOpt_0");
        QCOMPARE(opt->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, opt),
                 2 * fenster->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth));
    }

    // A bundle started at one size is completed at another: the blink goes on through the resize and
    // stops with the completing stone, and the button shows its arrow again.
    void groesseWaehrendDesBlinkens()
    {
        for (int i = 0; i < 10; ++i) {
            QTest::mouseClick(brett(), Qt::LeftButton, {}, zelle(i)->geometry().center());
            QTest::mouseClick(brett(), Qt::RightButton, {}, zelle(i)->geometry().center());
        }
        QTest::mouseClick(finde("Bndln_0"), Qt::LeftButton);
        auto* timer = finde<QTimer>("Timer1");
        QVERIFY(timer->isActive());
        aufGroesse(QSize(1920, 1080));
        QSignalSpy blink(timer, &QTimer::timeout);
        QVERIFY(blink.wait(2000));
        QTest::mouseClick(brett(), Qt::LeftButton, {}, zelle(150)->geometry().center());
        QVERIFY(!timer->isActive());
        QCOMPARE(finde<BlinkKnopf>("Bndln_0")->beschriftung(), QStringLiteral("<--"));
        QCOMPARE(finde<QAbstractButton>("Zahl_1")->text(), QStringLiteral("1"));
        aufGroesse(QSize(881, 318));
        QCOMPARE(zelle(150)->geometry(), QRect(672 - 208 + 16 * 0, 64 + 16 * 5, 17, 17));
    }

    void nichtKleinerAlsAmStart()
    {
        QCOMPARE(fenster->minimumSize(), QSize(881, 318));
        fenster->resize(600, 200);
        QCOMPARE(fenster->size(), QSize(881, 318));
    }

    // Back at the start size, every control, font and pixel is as it was at start-up.
    void zurueckZurStartgroesse()
    {
        QTest::mouseClick(zelle(3), Qt::LeftButton);
        QTest::mouseClick(zelle(3), Qt::RightButton);
        const QImage vorher = fenster->grab().toImage();
        QHash<QWidget*, QPair<QRect, QFont>> start;
        for (QWidget* w : fenster->findChildren<QWidget*>())
            start.insert(w, {w->geometry(), w->font()});
        for (QSize g : {QSize(1920, 1080), QSize(1000, 333), QSize(881, 318)})
            aufGroesse(g);
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            QCOMPARE(w->geometry(), start[w].first);
            QCOMPARE(w->font(), start[w].second);
        }
        QCOMPARE(fenster->grab().toImage(), vorher);
    }
};

QTEST_MAIN(SkalierungTest)
#include "SkalierungTest.moc"
