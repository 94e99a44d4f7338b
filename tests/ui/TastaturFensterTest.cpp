// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Brett.h"
#include "FensterTest.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"
#include "VeraendernFenster.h"

// The whole window from the keyboard alone: real key events to whatever holds the focus.
class TastaturFensterTest : public FensterTest {
    Q_OBJECT

private:
    SteinZelle* zelle(int i) { return finde<SteinZelle>(QStringLiteral("Stein_%1").arg(i)); }
    Brett* brettWidget() { return finde<Brett>(QStringLiteral("Brett")); }
    QString inhalt(int feld) { return QString::fromStdString(fenster->rahmen().FeldInhalt(feld)); }

    // The name of the control that holds the focus; a spin arrow as "MehrWeniger_f/auf".
    static QString fokusName()
    {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return {};
        if (w->parentWidget() != nullptr && w->parentWidget()->objectName().startsWith(QLatin1String("MehrWeniger_")))
            return w->parentWidget()->objectName() + QLatin1Char('/') + w->objectName();
        return w->objectName();
    }
    static void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // Keys written as "Space", "Return", "Menu", "BS", "S-F10", "Left", "C-Right", "S-Up" …
    static void tasten(const QString& folge)
    {
        static const QHash<QString, Qt::Key> namen = {
            {"Space", Qt::Key_Space},  {"Return", Qt::Key_Return}, {"Menu", Qt::Key_Menu},
            {"BS", Qt::Key_Backspace}, {"F10", Qt::Key_F10},       {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right},  {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down}};
        for (QString t : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Qt::KeyboardModifiers m;
            if (t.startsWith(QLatin1String("C-")))
                m = Qt::ControlModifier;
            else if (t.startsWith(QLatin1String("S-")))
                m = Qt::ShiftModifier;
            if (m != Qt::NoModifier)
                t = t.mid(2);
            if (!namen.contains(t))
                qFatal("unknown key %s", qPrintable(t));
            taste(namen.value(t), m);
        }
    }
    // Tab until `name` holds the focus; fails when it cannot be reached.
    void tabZu(const QString& name, Qt::Key k = Qt::Key_Tab)
    {
        for (int i = 0; i < 40 && fokusName() != name; ++i)
            taste(k);
        if (fokusName() != name)
            qFatal("%s cannot be reached by Tab", qPrintable(name));
    }
    void klicke(int i, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(brett(), b, {}, zelle(i)->geometry().center());
    }

    void vorbereiten() override
    {
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster))
            qFatal("the window did not become active");
        finde("AktivFarbe_1")->setFocus(Qt::TabFocusReason);
    }

    static QStringList reihe()
    {
        QStringList r{"AktivFarbe_1", "AktivFarbe_0", "Brett"};
        for (int f = 3; f >= 0; --f) {
            r << QStringLiteral("Zahl_%1").arg(f) << QStringLiteral("MehrWeniger_%1/auf").arg(f)
              << QStringLiteral("MehrWeniger_%1/ab").arg(f);
            if (f > 0)
                r << QStringLiteral("EntBndln_%1").arg(f) << QStringLiteral("Bndln_%1").arg(f - 1);
        }
        return r;
    }

private slots:
    // Tab follows the screen and comes round again; Shift+Tab goes the same way back. The cells are
    // one stop, and Tab always leaves them.
    void tabRundUndZurueck()
    {
        const QStringList soll = reihe();
        QStringList vor;
        for (int i = 0; i <= soll.size(); ++i) {
            vor << fokusName();
            taste(Qt::Key_Tab);
        }
        QCOMPARE(vor, soll + QStringList{soll.first()});
        finde(soll.first())->setFocus(Qt::TabFocusReason);
        QStringList zurueck;
        for (int i = 0; i <= soll.size(); ++i) {
            zurueck << fokusName();
            taste(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QStringList umgekehrt(soll.rbegin(), soll.rend());
        umgekehrt.prepend(soll.first());
        QCOMPARE(zurueck, umgekehrt);
    }

    // The focus enters the cells at the top-left cell of the current field, crosses the gap between
    // two fields, and shows a frame only after a key: a click takes it away.
    void fokusUeberDieLueckeUndNurNachEinerTaste()
    {
        klicke(205, Qt::RightButton);  // field 2 becomes current
        const QImage leer = zelle(208)->grab().toImage();
        tabZu("Brett");
        QCOMPARE(brettWidget()->gezeigterFokus(), 200);
        tasten("Right Down Left Left");
        QCOMPARE(brettWidget()->gezeigterFokus(), 319);
        QVERIFY(zelle(319)->fokussiert());
        QVERIFY(zelle(319)->grab().toImage() != leer);
        QVERIFY2(fenster->rahmen().FeldAnzahl(2) + fenster->rahmen().FeldAnzahl(3) == 0, "arrows lay nothing");

        klicke(250);
        QCOMPARE(brettWidget()->gezeigterFokus(), -1);
        QCOMPARE(zelle(319)->grab().toImage(), leer);
        tasten("Right");
        QCOMPARE(brettWidget()->gezeigterFokus(), 210);

        // Tab enters again where the focus left.
        tabZu("Zahl_3");
        QCOMPARE(brettWidget()->gezeigterFokus(), -1);
        taste(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(brettWidget()->gezeigterFokus(), 210);
    }

    // Each key on the focus cell does what the mouse does, and is refused where the mouse is refused
    // while a bundle from field 0 into field 1 waits. The focus starts at the top-left cell of field 0.
    void tastenWieDieMaus_data()
    {
        QTest::addColumn<bool>("wartet");
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("feld0");
        QTest::addColumn<bool>("wartetDanach");
        QTest::newRow("Leertaste legt") << false << "Space"
                                        << "1000" << false;
        QTest::newRow("Enter nimmt wieder") << false << "Space Return"
                                            << "0000" << false;
        QTest::newRow("Shift+F10 markiert") << false << "Space S-F10"
                                            << "2000" << false;
        QTest::newRow("Menütaste markiert") << false << "Space Menu Menu Menu"
                                            << "2000" << false;
        QTest::newRow("Strg+Pfeil legt in jede betretene Zelle") << false << "C-Right C-Right"
                                                                 << "0110" << false;
        QTest::newRow("Shift+Pfeil markiert") << false << "C-Right C-Right S-Left"
                                              << "0210" << false;
        QTest::newRow("Backspace löscht die markierten") << false << "Space S-F10 Right Space BS"
                                                         << "0100" << false;
        QTest::newRow("F10 allein tut nichts") << false << "Space F10"
                                               << "1000" << false;
        QTest::newRow("wartend: Leertaste in der Quelle") << true << "Space"
                                                          << "0000" << true;
        QTest::newRow("wartend: Markieren") << true << "Down S-F10 Menu"
                                            << "0000" << true;
        QTest::newRow("wartend: Strg+Pfeil in der Quelle") << true << "C-Right"
                                                           << "0000" << true;
        QTest::newRow("wartend: Shift+Pfeil") << true << "Down S-Right"
                                              << "0000" << true;
        QTest::newRow("wartend: Backspace") << true << "BS"
                                            << "0000" << true;
        QTest::newRow("wartend: Leertaste im Ziel vollendet") << true << "Left Space"
                                                              << "0000" << false;
    }
    void tastenWieDieMaus()
    {
        QFETCH(bool, wartet);
        QFETCH(QString, folge);
        QFETCH(QString, feld0);
        QFETCH(bool, wartetDanach);
        if (wartet) {
            for (int i = 10; i < 20; ++i) {
                klicke(i);
                klicke(i, Qt::RightButton);
            }
            QTest::mouseClick(finde("Bndln_0"), Qt::LeftButton);
            QVERIFY(fenster->rahmen().BndlnAktiv());
        }
        const QString vorher = inhalt(0);
        tabZu("Brett");
        tasten(folge);
        QCOMPARE(inhalt(0).left(4), feld0);
        QCOMPARE(fenster->rahmen().BndlnAktiv(), wartetDanach);
        if (wartetDanach)
            QCOMPARE(inhalt(0), vorher);
    }

    // A key held down, as the platform delivers it: the press, repeated presses marked as auto-repeat,
    // the release. Space and the menu key act once; an arrow goes on moving.
    void gehalteneTasteWirktEinmal_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("feld0");
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << "1000";
        QTest::newRow("Eingabetaste") << int(Qt::Key_Return) << "1000";
        QTest::newRow("Pfeil mit Strg") << int(Qt::Key_Right) << "0111";
    }
    void gehalteneTasteWirktEinmal()
    {
        QFETCH(int, taste);
        QFETCH(QString, feld0);
        tabZu("Brett");
        const auto k = static_cast<Qt::Key>(taste);
        const Qt::KeyboardModifiers m = k == Qt::Key_Right ? Qt::ControlModifier : Qt::NoModifier;
        QWidget* ziel = QApplication::focusWidget();
        for (int i = 0; i < 6; ++i) {
            QKeyEvent druck(QEvent::KeyPress, k, m, QString(), i > 0);
            QApplication::sendEvent(ziel, &druck);
        }
        QKeyEvent los(QEvent::KeyRelease, k, m);
        QApplication::sendEvent(ziel, &los);
        QCOMPARE(inhalt(0).left(4), feld0);
        // The menu key held on that stone marks it once.
        if (k == Qt::Key_Space) {
            for (int i = 0; i < 6; ++i) {
                QKeyEvent druck(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier, QString(), i > 0);
                QApplication::sendEvent(ziel, &druck);
            }
            QCOMPARE(inhalt(0).left(1), QStringLiteral("2"));
        }
    }

    // Space held as X11 delivers it: each repeat a release and a press of one time, flagged by Qt,
    // except a pair that Qt failed to flag. Only the real presses act, however soon after a release;
    // a key let go while the focus was elsewhere is not held when the focus comes back.
    void gehalteneTasteUnterX11()
    {
        tabZu("Brett");
        Brett* b = brettWidget();
        const auto senden = [b](QEvent::Type art, quint64 zeit, bool wiederholt) {
            QKeyEvent e(art, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), wiederholt);
            e.setTimestamp(zeit);
            QApplication::sendEvent(b, &e);
        };
        const auto feld0 = [this] { return inhalt(0).left(1); };
        senden(QEvent::KeyPress, 1000, false);
        QCOMPARE(feld0(), QStringLiteral("1"));
        senden(QEvent::KeyRelease, 1660, true);
        senden(QEvent::KeyPress, 1660, true);
        senden(QEvent::KeyRelease, 1700, false);
        senden(QEvent::KeyPress, 1700, false);
        QCOMPARE(feld0(), QStringLiteral("1"));
        senden(QEvent::KeyRelease, 1900, false);
        senden(QEvent::KeyPress, 2150, false);
        QCOMPARE(feld0(), QStringLiteral("0"));

        tabZu("Zahl_3");
        tabZu("Brett", Qt::Key_Backtab);
        senden(QEvent::KeyPress, 3000, false);
        QCOMPARE(feld0(), QStringLiteral("1"));
    }

    // A bundle and an unbundle from the first stone to the last, and the dialog and the colours, with
    // no mouse at all.
    void allesNurMitDerTastatur()
    {
        tabZu("Brett");
        tasten("Space C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right C-Right");
        tasten("Menu S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left");
        QCOMPARE(inhalt(0).left(10), QString(10, QLatin1Char('2')));
        tabZu("Bndln_0");
        taste(Qt::Key_Space);
        QVERIFY(fenster->rahmen().BndlnAktiv());
        tabZu("Brett", Qt::Key_Backtab);
        tasten("Left Space");
        QVERIFY(!fenster->rahmen().BndlnAktiv());
        QCOMPARE(fenster->rahmen().FeldAnzahl(0), 0);
        QCOMPARE(fenster->rahmen().FeldAnzahl(1), 1);

        // The new stone of field 1 unbundled into ten stones of field 0, laid in blue.
        tasten("Menu");
        tabZu("EntBndln_1");
        taste(Qt::Key_Space);
        QVERIFY(fenster->rahmen().EntBndlnAktiv());
        tabZu("AktivFarbe_1");
        taste(Qt::Key_Space);
        QCOMPARE(fenster->rahmen().AktuelleFarbe(), '2');
        tabZu("Brett");
        tasten("Right Space C-Down C-Down C-Down C-Down C-Down C-Down C-Down C-Down C-Down");
        QVERIFY(!fenster->rahmen().EntBndlnAktiv());
        QCOMPARE(fenster->rahmen().FeldAnzahl(1), 0);
        QCOMPARE(fenster->rahmen().FeldAnzahl(0), 10);
        QCOMPARE(fenster->rahmen().FeldFarben(0)[90], '2');

        // The count of field 0 opens the dialog; Enter sets it.
        tabZu("Zahl_0");
        taste(Qt::Key_Return);
        VeraendernFenster* d = fenster->verndr();
        QVERIFY(d);
        auto* anz = finde<QLineEdit>(d, "VerndAnz_0");
        anz->selectAll();
        QTest::keyClicks(anz, QStringLiteral("4"));
        QTest::keyClick(anz, Qt::Key_Return);
        QCOMPARE(finde<QAbstractButton>("Zahl_0")->text(), QStringLiteral("4"));
    }

    // A screen reader asks the cell the focus reached: it says it is focused, its name and what lies
    // there. (That the move is announced on the bus is read in the end-to-end accessibility test.)
    void screenreaderHoertDieFokuszelle()
    {
        klicke(1);
        klicke(1, Qt::RightButton);
        tabZu("Brett");
        tasten("Right");
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(zelle(1));
        QVERIFY(zugang->state().focused);
        QVERIFY(!QAccessible::queryAccessibleInterface(zelle(0))->state().focused);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Feld 1, Stein 2"));
        QCOMPARE(zugang->text(QAccessible::Description), QStringLiteral("gelber Stein, markiert"));
    }

    // A count and a selector show a focus frame while the keyboard holds them, and only then.
    void rahmenAnZahlUndFarbwahl()
    {
        for (const char* name : {"Zahl_2", "AktivFarbe_0"}) {
            QWidget* w = finde(QString::fromLatin1(name));
            w->clearFocus();
            const QImage ohne = w->grab().toImage();
            tabZu(QString::fromLatin1(name));
            QVERIFY2(w->grab().toImage() != ohne, name);
            taste(Qt::Key_Tab);
            QCOMPARE(w->grab().toImage(), ohne);
        }
    }
};

QTEST_MAIN(TastaturFensterTest)
#include "TastaturFensterTest.moc"
