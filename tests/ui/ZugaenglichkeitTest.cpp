// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "FensterTest.h"
#include "MehrWeniger.h"
#include "Steinrahmen.h"

// What a screen reader hears, read through Qt's accessibility interface.
class ZugaenglichkeitTest : public FensterTest {
    Q_OBJECT

private:
    // The interface is used without a null check, so `w` must be a live widget. The description
    // overload below has the same precondition.
    static QString name(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
    static QString beschreibung(QWidget* w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
    // A literal such as "Zahl_1" converts to QString but not to QWidget*, so it picks this
    // overload, which looks the control up by object name first.
    QString name(const QString& control) { return name(finde(control)); }
    QString beschreibung(const QString& control) { return beschreibung(finde(control)); }
    // With no position given, QTest clicks the centre of the widget.
    void klick(const QString& control, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(finde(control), b); }

private slots:
    // "What is under this point", asked as an assistive tool asks it, of the window and then of each
    // answer in turn: at every control's centre it is that control, and at every cell that cell, not
    // the board that spans the window behind them.
    void dieTrefferpruefungFindetDasBedienelement()
    {
        QAccessibleInterface* fensterZugang = QAccessible::queryAccessibleInterface(fenster);
        const auto getroffen = [&](QPoint p) {
            QAccessibleInterface* tiefstes = nullptr;
            // Each answer is asked again for its own child at the point until none is left, and
            // the last non-null answer counts. childAt takes screen coordinates, so callers must
            // pass global points.
            for (QAccessibleInterface* i = fensterZugang->childAt(p.x(), p.y()); i != nullptr;
                 i = i->childAt(p.x(), p.y()))
                tiefstes = i;
            return tiefstes != nullptr ? tiefstes->object() : nullptr;
        };
        QStringList falsch;
        // The failure list alone would also be empty if the filter matched nothing, for instance
        // after a rename. Counting what was really asked rules that out.
        int geprueft = 0;
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            const QString n = w->objectName();
            // Arrows are recognised as buttons whose parent is named "MehrWeniger_...", the other
            // controls by their own name. The cast stands before the parent lookup, so the parent
            // is read for buttons only.
            const bool bedienelement =
                n.startsWith(QLatin1String("Stein_")) || n.startsWith(QLatin1String("Zahl_"))
                || n.startsWith(QLatin1String("Bndln_")) || n.startsWith(QLatin1String("EntBndln_"))
                || n.startsWith(QLatin1String("AktivFarbe_"))
                || (qobject_cast<QAbstractButton*>(w) != nullptr
                    && w->parentWidget()->objectName().startsWith(QLatin1String("MehrWeniger_")));
            if (!bedienelement || !w->isVisible())
                continue;
            ++geprueft;
            QObject* gefunden = getroffen(w->mapToGlobal(w->rect().center()));
            // Misses are collected, not failed at once, so one run reports all of them. If the
            // board answered for cell 5, the entry would read "Stein_5 -> Brett".
            if (gefunden != w)
                falsch << n + " -> " + (gefunden != nullptr ? gefunden->objectName() : QStringLiteral("nothing"));
        }
        QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QLatin1String(", "))));
        // 400 cells, 4 counts, 8 arrows, 3 bundle and 3 unbundle buttons, 2 colour selectors.
        QCOMPARE(geprueft, 420);
    }

    // Every control of the main window says what it is, and assistive tools can work it.
    void jedesBedienelementHatNamenUndAktion()
    {
        QStringList ohne;
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            const bool bedienbar = w->objectName().startsWith(QLatin1String("Stein_"))
                                   || qobject_cast<QAbstractButton*>(w) != nullptr
                                   || w->objectName().startsWith(QLatin1String("Zahl_"))
                                   || w->objectName().startsWith(QLatin1String("AktivFarbe_"));
            // The interface is fetched for every child widget before `bedienbar` is looked at, so
            // plain labels and frames must have one too. Hidden controls are included here, unlike
            // in the hit test.
            const QAccessibleActionInterface* aktionen = QAccessible::queryAccessibleInterface(w)->actionInterface();
            // The null check has to come before actionNames(). A control is listed if its name,
            // its action interface or its actions are missing.
            if (bedienbar && (name(w).isEmpty() || aktionen == nullptr || aktionen->actionNames().isEmpty()))
                ohne << w->objectName();
        }
        QVERIFY2(ohne.isEmpty(), qPrintable(ohne.join(QLatin1Char(' '))));
    }

    // Cell numbers count from 0 across the fields, 100 to a field, while the spoken ones count
    // from 1: 222 is field 2, cell 22, read as "Feld 3, Stein 23".
    void steinSagtFeldStellungFarbeUndMarke()
    {
        QCOMPARE(name("Stein_222"), QStringLiteral("Feld 3, Stein 23"));
        QCOMPARE(beschreibung("Stein_222"), QStringLiteral("leer"));
        klick("Stein_222");
        QCOMPARE(beschreibung("Stein_222"), QStringLiteral("gelber Stein"));
        klick("Stein_222", Qt::RightButton);
        QCOMPARE(beschreibung("Stein_222"), QStringLiteral("gelber Stein, markiert"));
        // The chosen colour applies to stones placed afterwards. The next cell turns blue.
        klick("AktivFarbe_1");
        klick("Stein_223");
        QCOMPARE(beschreibung("Stein_223"), QStringLiteral("blauer Stein"));
        // A left click on an occupied cell removes the stone even though another colour is now
        // chosen, and its mark goes with it.
        klick("Stein_222");
        QCOMPARE(beschreibung("Stein_222"), QStringLiteral("leer"));
    }

    void zahlPfeileUndFarbwahl()
    {
        // The count is part of the name, so the name must follow when the arrow below adds a
        // stone.
        QCOMPARE(name("Zahl_1"), QStringLiteral("Feld 2: Anzahl 0"));
        QVERIFY(beschreibung("Zahl_1").contains(QStringLiteral("verändern")));
        auto* mw = qobject_cast<MehrWeniger*>(finde("MehrWeniger_1"));
        QCOMPARE(name(mw->aufKnopf()), QStringLiteral("Feld 2: ein Stein mehr"));
        QCOMPARE(name(mw->abKnopf()), QStringLiteral("Feld 2: ein Stein weniger"));
        QTest::mouseClick(mw->aufKnopf(), Qt::LeftButton);
        QCOMPARE(name("Zahl_1"), QStringLiteral("Feld 2: Anzahl 1"));

        QCOMPARE(name("AktivFarbe_0"), QStringLiteral("Farbe Gelb"));
        QCOMPARE(beschreibung("AktivFarbe_0"), QStringLiteral("gewählt"));
        QCOMPARE(beschreibung("AktivFarbe_1"), QStringLiteral("nicht gewählt"));
        // Both selectors are compared again, since choosing one must also take the choice from the
        // other.
        klick("AktivFarbe_1");
        QCOMPARE(beschreibung("AktivFarbe_0"), QStringLiteral("nicht gewählt"));
        QCOMPARE(beschreibung("AktivFarbe_1"), QStringLiteral("gewählt"));
    }

    void knoepfeSagenWasSieTunUndWorauf()
    {
        // In both kinds of button the number is that of the field the stones are taken from,
        // counted from 0: Bndln_0 takes from field 1, EntBndln_1 from field 2.
        QCOMPARE(name("Bndln_0"), QStringLiteral("Bündeln von Feld 1 nach Feld 2"));
        QCOMPARE(name("EntBndln_1"), QStringLiteral("Entbündeln von Feld 2 nach Feld 1"));
        QCOMPARE(beschreibung("EntBndln_1"),
                 QStringLiteral("ein markierter Stein aus Feld 2 wird zehn Steine in Feld 1"));

        // Cell 100 is the first of field 2. Its stone must be marked before the button is pressed,
        // as unbundling uses up a marked stone.
        klick("Stein_100");
        klick("Stein_100", Qt::RightButton);
        klick("EntBndln_1");
        QCOMPARE(beschreibung("EntBndln_1"), QStringLiteral("wartet: noch 10 Steine in Feld 1"));
        // Cells 0 to 8 give nine of the ten stones, 10 - 9 = 1, which also checks the switch from
        // "Steine" to the singular "Stein".
        for (int i = 0; i < 9; ++i)
            klick(QStringLiteral("Stein_%1").arg(i));
        QCOMPARE(beschreibung("EntBndln_1"), QStringLiteral("wartet: noch 1 Stein in Feld 1"));
        // The tenth stone completes the move, so the description returns to its resting text.
        klick("Stein_9");
        QCOMPARE(beschreibung("EntBndln_1"),
                 QStringLiteral("ein markierter Stein aus Feld 2 wird zehn Steine in Feld 1"));
    }

    // Each box and selector is named by the caption it shows, then by what it does: a child using
    // voice control says what is seen.
    void dialogZeilenHabenNamen()
    {
        klick("Zahl_2");
        // The dialog is fetched only after the click that opens it, and checked before its
        // children are looked up.
        QWidget* d = fenster->verndr();
        QVERIFY(d);
        QCOMPARE(name(d->findChild<QWidget*>("VerndOpt_1")), QStringLiteral("3. Feld  + Anzahl erhöhen um"));
        QCOMPARE(name(d->findChild<QWidget*>("VerndAnz_2")), QStringLiteral("3. Feld  \u2013 Anzahl verringern um"));
        // The caption is read from the row's own label, not written out again, so a changed
        // caption with an unchanged box name fails. The message shows which of the two box
        // patterns it was.
        for (int z = 0; z < 3; ++z) {
            const QString zu = d->findChild<QLabel*>(QStringLiteral("VerndOp_%1").arg(z))->text();
            for (const char* box : {"VerndOpt_%1", "VerndAnz_%1"})
                QVERIFY2(name(d->findChild<QWidget*>(QString::fromLatin1(box).arg(z))).startsWith(zu), box);
        }
    }
};

QTEST_MAIN(ZugaenglichkeitTest)
#include "ZugaenglichkeitTest.moc"
