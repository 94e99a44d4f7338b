// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <optional>

#include "FensterTest.h"
#include "MehrWeniger.h"
#include "SteinZelleZugang.h"
#include "Steinrahmen.h"

// Every control worked through its accessibility actions, as an assistive tool would.
class ZugangAktionTest : public FensterTest {
    Q_OBJECT

private:
    static QAccessibleInterface* zugang(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    // "MehrWeniger_2/auf" splits into two parts, and the second is looked up inside the first.
    // This matters because the arrow's name alone does not say which spin button it belongs to.
    QWidget* bedienelement(const QString& name)
    {
        // The spin arrows are named after their spin button: "MehrWeniger_2/auf".
        const QStringList teile = name.split(QLatin1Char('/'));
        QWidget* w = finde(teile[0]);
        return teile.size() > 1 ? finde(w, teile[1]) : w;
    }
    // Does one step "control:action", where the action is "Press" or "Markieren".
    void tue(const QString& schritt)
    {
        const QStringList teile = schritt.split(QLatin1Char(':'));
        QAccessibleActionInterface* aktionen = zugang(bedienelement(teile[0]))->actionInterface();
        // A failed check returns from this helper only. The test is marked as failed, but the
        // caller carries on with its next step.
        QVERIFY2(aktionen, qPrintable(schritt));
        // "Press" is shorthand for Qt's own press action. Other action texts are compared
        // literally with the names the control offers.
        const QString aktion =
            teile[1] == QLatin1String("Press") ? QAccessibleActionInterface::pressAction() : teile[1];
        QVERIFY2(aktionen->actionNames().contains(aktion), qPrintable(schritt));
        // Buttons answer the action with an animated click, which fires a moment later.
        auto* knopf = qobject_cast<QAbstractButton*>(bedienelement(teile[0]));
        // The spy needs a button to watch, so it stays empty for cells and other controls. It is
        // set up before the action, or a click fired at once would be missed.
        std::optional<QSignalSpy> geklickt;
        if (knopf)
            geklickt.emplace(knopf, &QAbstractButton::clicked);
        aktionen->doAction(aktion);
        // The count is looked at first because wait() reports only a new signal. If none has come
        // yet, the click gets up to one second.
        if (knopf)
            QVERIFY2(geklickt->count() == 1 || geklickt->wait(1000), qPrintable(schritt));
    }
    // Gives the four counts as one string, such as "1 0 0 0", so a failed comparison shows every
    // field at once.
    QString anzahlen() const
    {
        QStringList a;
        for (int f = 0; f < Rahmen::kFelder; ++f)
            a << QString::number(fenster->rahmen().FeldAnzahl(f));
        return a.join(QLatin1Char(' '));
    }
    // Places and marks the first `marken` cells of a field. Each press comes before its mark,
    // because marking an empty cell has no effect. buendel(0, 10) yields 20 steps on Stein_0 to
    // Stein_9.
    static QStringList buendel(int feld, int marken)
    {
        QStringList s;
        for (int i = 0; i < marken; ++i)
            s << QStringLiteral("Stein_%1:Press").arg(100 * feld + i)
              << QStringLiteral("Stein_%1:Markieren").arg(100 * feld + i);
        return s;
    }

private slots:
    void aktionenWirkenWieDieMaus_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("anzahlen");  // fields 0..3
        // The field expected to be current after the last step, counted from 0.
        QTest::addColumn<int>("feldnr");
        QTest::addColumn<QString>("pruefe");
        QTest::addColumn<QString>("beschreibung");

        QTest::newRow("Zelle legt") << QStringList{"Stein_4:Press"} << "1 0 0 0" << 0 << "Stein_4"
                                    << "gelber Stein";
        QTest::newRow("Zelle markiert") << QStringList{"Stein_4:Press", "Stein_4:Markieren"} << "1 0 0 0" << 0
                                        << "Stein_4"
                                        << "gelber Stein, markiert";
        QTest::newRow("Zelle nimmt weg") << QStringList{"Stein_304:Press", "Stein_304:Press"} << "0 0 0 0" << 3
                                         << "Stein_304"
                                         << "leer";
        // The mark is not set, yet the cell's field becomes the current one, hence 2.
        QTest::newRow("leere Zelle bleibt unmarkiert")
            << QStringList{"Stein_250:Markieren"} << "0 0 0 0" << 2 << "Stein_250"
            << "leer";
        QTest::newRow("blaue Farbe gewählt")
            << QStringList{"AktivFarbe_1:Press", "Stein_107:Press"} << "0 1 0 0" << 1 << "AktivFarbe_1"
            << "gewählt";
        // Two up and one down leave 0 + 2 - 1 = 1 stone, in the first cell of the field. The
        // arrows leave the current field at 0.
        QTest::newRow("Pfeile") << QStringList{"MehrWeniger_2/auf:Press", "MehrWeniger_2/auf:Press",
                                               "MehrWeniger_2/ab:Press"}
                                << "0 0 1 0" << 0 << "Stein_200"
                                << "gelber Stein";
        // Pressing the button moves nothing yet: the ten stones stay counted until one is placed
        // in field 2.
        QTest::newRow("Bündeln wartet") << buendel(0, 10) + QStringList{"Bndln_0:Press"} << "10 0 0 0" << 0 << "Bndln_0"
                                        << "wartet: noch 1 Stein in Feld 2";
        // Cell 155 lies in field 2, so this stone completes the move: the ten marked ones go, and
        // the counts turn from "10 0 0 0" to "0 1 0 0".
        QTest::newRow("Bündeln vollendet")
            << buendel(0, 10) + QStringList{"Bndln_0:Press", "Stein_155:Press"} << "0 1 0 0" << 1 << "Bndln_0"
            << "zehn markierte Steine aus Feld 1 werden ein Stein in Feld 2";
        // While the bundle waits, everything but a stone in field 2 is refused, and a refused cell
        // still becomes the current field.
        QTest::newRow("beim Bündeln abgelehnt")
            << buendel(0, 10) + QStringList{"Bndln_0:Press",    "Stein_50:Press",          "Stein_3:Markieren",
                                            "Stein_3:Press",    "MehrWeniger_0/auf:Press", "MehrWeniger_0/ab:Press",
                                            "EntBndln_1:Press", "Stein_350:Press"}
            << "10 0 0 0" << 3 << "Stein_3"
            << "gelber Stein, markiert";
        // The arrow supplies one stone and cells 90 to 98 nine more, 1 + 9 = 10. Only then does
        // the marked stone leave field 2. This shows that arrows and cells count alike towards the
        // move.
        QTest::newRow("Entbündeln durch Aktionen")
            << QStringList{"Stein_120:Press", "Stein_120:Markieren", "EntBndln_1:Press", "MehrWeniger_0/auf:Press"}
                   + QStringList{"Stein_90:Press", "Stein_91:Press", "Stein_92:Press",
                                 "Stein_93:Press", "Stein_94:Press", "Stein_95:Press",
                                 "Stein_96:Press", "Stein_97:Press", "Stein_98:Press"}
            << "10 0 0 0" << 0 << "EntBndln_1"
            << "ein markierter Stein aus Feld 2 wird zehn Steine in Feld 1";
    }
    void aktionenWirkenWieDieMaus()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QString, anzahlen);
        QFETCH(int, feldnr);
        QFETCH(QString, pruefe);
        QFETCH(QString, beschreibung);
        for (const QString& s : schritte)
            tue(s);
        // The fetched `anzahlen` hides the method of the same name, so `this->` is needed to call
        // it.
        QCOMPARE(this->anzahlen(), anzahlen);
        QCOMPARE(fenster->rahmen().Feldnr, feldnr);
        QCOMPARE(zugang(bedienelement(pruefe))->text(QAccessible::Description), beschreibung);
        // Whatever the row tested, the spoken name of each count label must agree with the model:
        // one stone in field index 2 reads "Feld 3: Anzahl 1".
        for (int f = 0; f < Rahmen::kFelder; ++f)
            QCOMPARE(zugang(finde(QStringLiteral("Zahl_%1").arg(f)))->text(QAccessible::Name),
                     QStringLiteral("Feld %1: Anzahl %2").arg(f + 1).arg(fenster->rahmen().FeldAnzahl(f)));
    }

    void zelleHatZweiAktionenMitDeutschenNamen()
    {
        QAccessibleActionInterface* a = zugang(finde("Stein_17"))->actionInterface();
        QVERIFY(a);
        // The order is part of the check: press comes first and marking second, and the names
        // below are read by these positions.
        QCOMPARE(a->actionNames().first(), QAccessibleActionInterface::pressAction());
        QCOMPARE(a->localizedActionName(a->actionNames().at(0)), QStringLiteral("Stein legen oder wegnehmen"));
        QCOMPARE(a->localizedActionName(a->actionNames().at(1)), QStringLiteral("Markieren"));
    }

    void farbwahlIstEineWahlAusZwei()
    {
        // Both interfaces are kept across the press. state() is asked anew each time, so the same
        // pointers show the change.
        QAccessibleInterface* gelb = zugang(finde("AktivFarbe_0"));
        QAccessibleInterface* blau = zugang(finde("AktivFarbe_1"));
        QCOMPARE(gelb->role(), QAccessible::RadioButton);
        QVERIFY(gelb->state().checkable);
        QVERIFY(gelb->state().checked);
        QVERIFY(!blau->state().checked);
        tue(QStringLiteral("AktivFarbe_1:Press"));
        QVERIFY(!gelb->state().checked);
        QVERIFY(blau->state().checked);
        // The model keeps the colour as a character, not as the selector's index: AktivFarbe_1
        // gives '2'.
        QCOMPARE(fenster->rahmen().AktuelleFarbe(), '2');
    }

    // The count label's action opens the dialog; the dialog is then worked by actions and text alone.
    void dialogDurchAktionen()
    {
        // One stone is there beforehand, so that raising by 4 ends at 1 + 4 = 5 and cannot be
        // confused with setting the count to 4.
        tue(QStringLiteral("Stein_300:Press"));
        tue(QStringLiteral("Zahl_3:Press"));
        VeraendernFenster* d = fenster->verndr();
        QVERIFY(d && d->isVisible());
        for (const char* name : {"VerndOpt_0", "VerndOpt_1", "VerndOpt_2", "VerndOK"}) {
            QAccessibleInterface* z = zugang(finde(d, name));
            QVERIFY2(z->actionInterface() && !z->actionInterface()->actionNames().isEmpty(), name);
            QVERIFY2(!z->text(QAccessible::Name).isEmpty(), name);
        }
        // The first action on offer is taken whatever its name. The selection is checked at once,
        // so it has to take effect without a wait.
        QAccessibleInterface* opt = zugang(finde(d, "VerndOpt_1"));
        opt->actionInterface()->doAction(opt->actionInterface()->actionNames().first());
        QVERIFY(finde<QRadioButton>(d, "VerndOpt_1")->isChecked());
        QAccessibleInterface* anz = zugang(finde(d, "VerndAnz_1"));
        QVERIFY(anz->editableTextInterface());
        // The number goes in through the text interface, without any key events.
        anz->editableTextInterface()->insertText(0, QStringLiteral("4"));
        QAccessibleInterface* ok = zugang(finde(d, "VerndOK"));
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The OK button answers with an animated click, so the new count arrives later and has to
        // be polled for. The same holds for the dialog's closing below.
        QTRY_COMPARE(fenster->rahmen().FeldAnzahl(3), 5);
        QCOMPARE(fenster->rahmen().FeldAnzahl(3), 5);
        QTRY_VERIFY(!fenster->verndr());
    }
};

QTEST_MAIN(ZugangAktionTest)
#include "ZugangAktionTest.moc"
