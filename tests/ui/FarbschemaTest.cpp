// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>
#include <utility>

#include "FensterTest.h"
#include "Kontrast.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"
#include "VeraendernFenster.h"

// The frame under the desktop's colour schemes: every "X" stands out from its stone, and the counts,
// grid lines, buttons and dialog stay readable. Each row builds a new window under its palette.
class FarbschemaTest : public QObject {
    Q_OBJECT

private:
    QPalette standard;
    std::unique_ptr<Steinrahmen> fenster;

    template <typename T = QWidget>
    T* finde(QObject* in, const QString& name)
    {
        return findeIn<T>(in, name);
    }
    SteinZelle* zelle(int i) { return finde<SteinZelle>(fenster.get(), QStringLiteral("Stein_%1").arg(i)); }
    void klicke(int zelle, Qt::MouseButton knopf)
    {
        QTest::mouseClick(finde(fenster.get(), "Brett"), knopf, {}, this->zelle(zelle)->geometry().center());
    }

    static Kontrast::Rgb rgb(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }
    // The strongest contrast any pixel inside `innen` of `bild` has against `grund`.
    static double staerkster(const QImage& bild, const QRect& innen, QRgb grund)
    {
        double best = 1;
        for (int y = innen.top(); y <= innen.bottom(); ++y)
            for (int x = innen.left(); x <= innen.right(); ++x)
                best = std::max(best, Kontrast::verhaeltnis(rgb(bild.pixel(x, y)), rgb(grund)));
        return best;
    }
    // How well the "X" (or the text) inside a control stands out from the control's own ground.
    static double hervor(QWidget* w, int rand)
    {
        const QImage bild = w->grab().toImage();
        const QRect innen = bild.rect().adjusted(rand, rand, -rand, -rand);
        return staerkster(bild, innen, bild.pixel(innen.topLeft()));
    }

    static QPalette schema(QColor text, QColor fenster, QColor grund, QColor knopf)
    {
        // windowText, button, light, dark, mid, text, bright text, base, window
        return {text, knopf, knopf.lighter(150), text, text, text, text, grund, fenster};
    }

private slots:
    void initTestCase() { standard = QApplication::palette(); }
    void cleanup()
    {
        fenster.reset();
        QApplication::setPalette(standard);
    }

    void jedeMarkeStichtHervor_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("Standard") << QPalette();
        QTest::newRow("dunkel") << schema(Qt::white, QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a),
                                          QColor(0x35, 0x35, 0x35));
        QTest::newRow("Hochkontrast weiß auf schwarz") << schema(Qt::white, Qt::black, Qt::black, Qt::black);
        QTest::newRow("hell mit schwarzem Text")
            << schema(Qt::black, QColor(0xf6, 0xf5, 0xf4), Qt::white, QColor(0xed, 0xec, 0xeb));
    }
    void jedeMarkeStichtHervor()
    {
        QFETCH(QPalette, palette);
        const bool istStandard = QTest::currentDataTag() == QLatin1String("Standard");
        if (!istStandard)
            QApplication::setPalette(palette);
        programmstart();
        fenster = std::make_unique<Steinrahmen>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));

        // A marked yellow stone, a marked blue one, and blue chosen.
        klicke(0, Qt::LeftButton);
        klicke(0, Qt::RightButton);
        QTest::mouseClick(finde(fenster.get(), "AktivFarbe_1"), Qt::LeftButton);
        klicke(1, Qt::LeftButton);
        klicke(1, Qt::RightButton);

        // At least as well as black on blue, the default pairing.
        const double genug = 2.4;
        for (int i : {0, 1}) {
            SteinZelle* z = zelle(i);
            const double k = hervor(z, 1);
            QVERIFY2(k >= genug, qPrintable(QStringLiteral("the X on Stein_%1 stands out %2 : 1").arg(i).arg(k)));
        }
        QVERIFY(hervor(finde(fenster.get(), "AktivFarbe_1"), 1) >= genug);
        QTest::mouseClick(finde(fenster.get(), "AktivFarbe_0"), Qt::LeftButton);
        QVERIFY(hervor(finde(fenster.get(), "AktivFarbe_0"), 1) >= genug);

        if (istStandard) {
            // With the default palette each cell is drawn as it always was: a one-pixel black border,
            // the stone's own yellow or blue, and a black "X" in the middle, nothing else.
            for (const auto& [i, stein] : {std::pair{0, QColor(255, 255, 0)}, std::pair{1, QColor(0, 0, 255)}}) {
                const QImage bild = zelle(i)->grab().toImage();
                int schwarzInnen = 0;
                for (int y = 0; y < bild.height(); ++y) {
                    for (int x = 0; x < bild.width(); ++x) {
                        const QColor c = bild.pixelColor(x, y);
                        const bool rand = x == 0 || y == 0 || x == bild.width() - 1 || y == bild.height() - 1;
                        if (rand) {
                            QCOMPARE(c, QColor(Qt::black));
                            continue;
                        }
                        // Antialiased edges of the X lie between the two.
                        const bool schwarz = c == QColor(Qt::black);
                        schwarzInnen += schwarz ? 1 : 0;
                        QVERIFY2(
                            schwarz || c == stein
                                || (c.red() <= stein.red() && c.green() <= stein.green() && c.blue() <= stein.blue()),
                            qPrintable(QStringLiteral("Stein_%1 at %2,%3: %4").arg(i).arg(x).arg(y).arg(c.name())));
                    }
                }
                QCOMPARE(bild.pixelColor(bild.width() / 2, bild.height() / 2 + 1).value() < 128, true);
                QCOMPARE(bild.pixelColor(2, 2), stein);
                QVERIFY2(schwarzInnen >= 8 && schwarzInnen <= 60, qPrintable(QString::number(schwarzInnen)));
            }
        }

        // The keyboard's focus frame stands out on a yellow stone, a blue one and an empty cell, as the
        // "X" does: read from the ring's corner, one line inside the border.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QWidget* brett = finde(fenster.get(), "Brett");
        QWidget* gelb = finde(fenster.get(), "AktivFarbe_0");
        gelb->setFocus(Qt::TabFocusReason);
        QTest::keyClick(gelb, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), brett);
        for (int i : {0, 1, 2}) {
            if (i > 0)
                QTest::keyClick(brett, Qt::Key_Right);
            SteinZelle* z = zelle(i);
            QVERIFY(z->fokussiert());
            const QImage bild = z->grab().toImage();
            const double k = Kontrast::verhaeltnis(rgb(bild.pixel(2, 2)), rgb(bild.pixel(1, 1)));
            QVERIFY2(k >= genug,
                     qPrintable(QStringLiteral("the focus frame on Stein_%1 stands out %2 : 1").arg(i).arg(k)));
        }

        // Everything else stays readable: the count, the grid lines against the window, a button,
        // and the dialog's labels.
        QVERIFY(hervor(finde(fenster.get(), "Zahl_0"), 2) >= 4.5);
        const QImage ganz = fenster->grab().toImage();
        const QPoint rand = zelle(55)->geometry().topLeft();
        QVERIFY(Kontrast::verhaeltnis(rgb(ganz.pixel(rand)), rgb(ganz.pixel(2, 2))) >= 3);
        QVERIFY(hervor(finde(fenster.get(), "Bndln_0"), 3) >= 3);
        QTest::mouseClick(finde(fenster.get(), "Zahl_0"), Qt::LeftButton);
        QVERIFY(fenster->verndr());
        QVERIFY(hervor(finde(fenster->verndr(), "VerndOp_0"), 0) >= 4.5);
    }
};

QTEST_MAIN(FarbschemaTest)
#include "FarbschemaTest.moc"
