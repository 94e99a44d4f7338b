// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <memory>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "BlinkKnopf.h"
#include "FensterTest.h"
#include "SteinZelle.h"
#include "Steinrahmen.h"
#include "VeraendernFenster.h"

// Drives the dialog behind a field's count with simulated clicks and keys, and reads the outcome
// from the count buttons, the cell backgrounds and the dialog's own widgets. The usual path is to
// lay stones by clicking cells, call oeffne() to click the count, fill a row with tippe(), and
// finish with OK, Enter or Escape. The row helpers look the dialog up through fenster->verndr() at
// the moment of the call, so they need an open dialog. Cells are numbered across the fields as 100
// * field + position, so 205 is in field 2; the dialog's labels count from one, so field 0 reads
// "1. Feld".
class VeraendernFensterTest : public FensterTest {
    Q_OBJECT

private:
    SteinZelle* zelle(int i) { return finde<SteinZelle>(fenster, QStringLiteral("Stein_%1").arg(i)); }
    QAbstractButton* zahl(int f) { return finde<QAbstractButton>(fenster, QStringLiteral("Zahl_%1").arg(f)); }
    QLineEdit* anz(int i) { return finde<QLineEdit>(fenster->verndr(), QStringLiteral("VerndAnz_%1").arg(i)); }

    // Returns the dialog that is open after the click. A dialog that is already open satisfies the
    // check too, whichever field it was opened for. qFatal ends the run here because QVERIFY
    // returns without a value and cannot be used in a function that returns a pointer.
    VeraendernFenster* oeffne(int feld)
    {
        QTest::mouseClick(zahl(feld), Qt::LeftButton);
        VeraendernFenster* d = fenster->verndr();
        if (!d || !d->isVisible())
            qFatal("the dialog did not open");
        return d;
    }
    // The click comes first because it also selects the row's option, which decides what OK does.
    // Selecting everything then makes the typed keys replace the count that row 0 holds at
    // opening; otherwise "7" would be added to the digits already there.
    void tippe(int zeile, const QString& text)
    {
        QTest::mouseClick(anz(zeile), Qt::LeftButton);
        anz(zeile)->selectAll();
        QTest::keyClicks(anz(zeile), text);
    }
    // Counts what the cells show, not what the model holds: a cell counts as laid when its
    // background differs from the palette's button colour. Comparing this with the count button
    // catches a number that changed without its stones being redrawn.
    int gelegt(int feld)
    {
        int n = 0;
        for (int i = 0; i < 100; ++i)
            n += zelle(100 * feld + i)->hintergrund() != fenster->palette().color(QPalette::Button) ? 1 : 0;
        return n;
    }

private slots:
    void oeffnetMitFeldUndAnzahl()
    {
        // Three stones in field 0 give the first box a count to show; the other rows start empty.
        for (int i : {0, 1, 2})
            QTest::mouseClick(zelle(i), Qt::LeftButton);
        VeraendernFenster* d = oeffne(0);
        QCOMPARE(d->windowTitle(), QStringLiteral("Verändern"));
        QCOMPARE(d->size(), QSize(212, 168));
        QVERIFY(!d->isModal());
        QCOMPARE(finde<QLabel>(d, "VerndOp_0")->text(), QStringLiteral("1. Feld  ="));
        QCOMPARE(finde<QLabel>(d, "VerndOp_1")->text(), QStringLiteral("1. Feld  +"));
        QCOMPARE(finde<QLabel>(d, "VerndOp_2")->text(), QStringLiteral("1. Feld  \u2013"));
        QCOMPARE(anz(0)->text(), QStringLiteral("3"));
        QCOMPARE(anz(1)->text(), QString());
        QVERIFY(finde<QRadioButton>(d, "VerndOpt_0")->isChecked());
        QCOMPARE(finde(d, "VerndAnz_2")->geometry(), QRect(120, 96, 41, 19));
        QCOMPARE(finde(d, "VerndOK")->geometry(), QRect(56, 128, 57, 25));
        QCOMPARE(finde(d, "VerndOpt_1")->geometry(), QRect(16, 64, 17, 17));
        QCOMPARE(finde(d, "VerndOp_1")->geometry(), QRect(40, 64, 73, 17));
        QVERIFY(finde<QPushButton>(d, "VerndOK")->isDefault());
        QCOMPARE(d->focusWidget(), anz(0));

        const std::array<const char*, 7> reihe = {"VerndAnz_0", "VerndAnz_1", "VerndAnz_2", "VerndOpt_0",
                                                  "VerndOpt_1", "VerndOpt_2", "VerndOK"};
        // Walks the focus chain from the first box and compares names along the way. The step is a
        // do-while because it must leave the current widget before testing the focus policy;
        // widgets that take no focus, such as labels, are in the chain as well and are skipped.
        QWidget* w = finde(d, reihe[0]);
        for (const char* name : reihe) {
            QCOMPARE(w->objectName(), QString::fromLatin1(name));
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus);
        }
    }

    // Qt's own texts are German too: the box's context menu.
    void kontextmenueIstDeutsch()
    {
        oeffne(0);
        // The line edit hands ownership of this menu to the caller, so the unique_ptr has to
        // delete it.
        const std::unique_ptr<QMenu> menue(anz(0)->createStandardContextMenu());
        QStringList texte;
        // An action's text can carry a mnemonic mark and, after a tab, its shortcut. Both are cut
        // off, so "&Kopieren\tStrg+C" would be compared as "Kopieren".
        for (const QAction* a : menue->actions())
            texte << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        for (const char* t : {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen"})
            QVERIFY2(texte.contains(QString::fromUtf8(t)), qPrintable(texte.join(QStringLiteral(", "))));
    }

    void okSetztDasFeld()
    {
        // One stone is there already, so setting 7 must end at seven and not at eight. Cell 106
        // was empty before and has to be among the newly coloured ones.
        QTest::mouseClick(zelle(105), Qt::LeftButton);
        oeffne(1);
        tippe(0, QStringLiteral("7"));
        QTest::mouseClick(finde(fenster->verndr(), "VerndOK"), Qt::LeftButton);
        QCOMPARE(zahl(1)->text(), QStringLiteral("7"));
        QCOMPARE(gelegt(1), 7);
        QVERIFY(zelle(106)->hintergrund() != fenster->palette().color(QPalette::Button));
        // The dialog may go away only once events are processed, so this polls instead of checking
        // once.
        QTRY_VERIFY(!fenster->verndr());
    }

    void klickInZeileWaehltSieUndEnterIstOk()
    {
        // Two stones and "+ 5" make seven. The option is not clicked here: the click into the box
        // inside tippe() has to choose row 1, or Enter would apply another row.
        for (int i : {0, 1})
            QTest::mouseClick(zelle(300 + i), Qt::LeftButton);
        VeraendernFenster* d = oeffne(3);
        tippe(1, QStringLiteral("5"));
        QVERIFY(finde<QRadioButton>(d, "VerndOpt_1")->isChecked());
        QTest::keyClick(anz(1), Qt::Key_Return);
        QCOMPARE(zahl(3)->text(), QStringLiteral("7"));
        QCOMPARE(gelegt(3), 7);
    }

    void escapeSchliesstOhneAnwenden()
    {
        QTest::mouseClick(zelle(200), Qt::LeftButton);
        // A QPointer turns null when its object is destroyed, so the test can wait for the
        // deletion itself. A plain pointer would dangle and could not be asked.
        QPointer<VeraendernFenster> d = oeffne(2);
        tippe(0, QStringLiteral("50"));
        QTest::keyClick(anz(0), Qt::Key_Escape);
        QTRY_VERIFY(!fenster->verndr());
        QTRY_VERIFY(!d);  // the closed dialog is deleted
        QCOMPARE(zahl(2)->text(), QStringLiteral("1"));

        // A fresh opening reads the field again: the box shows the one stone there, not the 50
        // that was typed and abandoned.
        oeffne(2);
        QCOMPARE(anz(0)->text(), QStringLiteral("1"));
    }

    void zweiterKlickHoltDenDialogNurNachVorn()
    {
        VeraendernFenster* d = oeffne(0);
        // The click goes to field 2 while the dialog belongs to field 0. The same object must
        // remain, and its label must still name field 0.
        QTest::mouseClick(zahl(2), Qt::LeftButton);
        QCOMPARE(fenster->verndr(), d);
        QCOMPARE(finde<QLabel>(d, "VerndOp_0")->text(), QStringLiteral("1. Feld  ="));
    }

    // A bundle from field 1 into field 2 waits: only field 2's count opens the dialog, and "5" over its
    // four stones completes the bundle.
    void waehrendDesBuendelnsNurDasZielfeld()
    {
        // A left click lays a stone and a right click marks it; the ten marked stones are what the
        // bundle button needs to start.
        for (int i = 0; i < 10; ++i) {
            QTest::mouseClick(zelle(i), Qt::LeftButton);
            QTest::mouseClick(zelle(i), Qt::RightButton);
        }
        for (int i = 100; i < 104; ++i)
            QTest::mouseClick(zelle(i), Qt::LeftButton);
        QTest::mouseClick(finde("Bndln_0"), Qt::LeftButton);
        QTest::mouseClick(zahl(0), Qt::LeftButton);
        QVERIFY(!fenster->verndr());

        // Going from four stones to five adds exactly the one stone the waiting bundle is owed.
        // That ends the bundle, so the ten source stones are gone and the button shows its resting
        // caption again.
        oeffne(1);
        tippe(0, QStringLiteral("5"));
        QTest::mouseClick(finde(fenster->verndr(), "VerndOK"), Qt::LeftButton);
        QCOMPARE(zahl(1)->text(), QStringLiteral("5"));
        QCOMPARE(zahl(0)->text(), QStringLiteral("0"));
        QCOMPARE(finde<BlinkKnopf>("Bndln_0")->beschriftung(), QStringLiteral("<--"));
        QCOMPARE(gelegt(0), 0);
        QCOMPARE(gelegt(1), 5);
    }

    // A native child window would take the pointer moves from the main window's hover tracking, and
    // Ctrl and Shift sweeps would stop working; so the controls stay alien through the dialog's life.
    void steuerelementeBleibenNichtNativ_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
    }
    void steuerelementeBleibenNichtNativ()
    {
        QFETCH(int, weg);
        // Collects the names of child widgets that have a native window of their own, so a failure
        // says which they are. Top-level windows are passed over because they need one.
        // internalWinId() only reports an existing handle, whereas winId() would create one and
        // cause the very state being tested for.
        const auto nativ = [this] {
            QStringList namen;
            for (QWidget* w : fenster->findChildren<QWidget*>()) {
                if (!w->isWindow() && (w->testAttribute(Qt::WA_NativeWindow) || w->internalWinId() != 0))
                    namen << w->objectName();
            }
            return namen;
        };
        QCOMPARE(nativ(), QStringList());
        // The check runs before opening, while the dialog is open and after it has gone, since a
        // widget that has once become native would still show up at the end.
        VeraendernFenster* d = oeffne(1);
        QCOMPARE(nativ(), QStringList());
        tippe(0, QStringLiteral("2"));
        if (weg == 0)
            QTest::mouseClick(finde(d, "VerndOK"), Qt::LeftButton);
        else
            QTest::keyClick(anz(0), weg == 1 ? Qt::Key_Return : Qt::Key_Escape);
        QTRY_VERIFY(!fenster->verndr());
        QCOMPARE(nativ(), QStringList());
    }

    // Stones laid with the mouse under the open dialog count: "+ 1" raises the six stones there to seven.
    void erhoehenZaehltDieSteineBeiOk()
    {
        // Three stones before opening and three after. Adding to the count at opening would give 3
        // + 1 = 4, so the expected 7 tells the two apart.
        for (int i : {0, 1, 2})
            QTest::mouseClick(zelle(i), Qt::LeftButton);
        VeraendernFenster* d = oeffne(0);
        for (int i : {10, 11, 12})
            QTest::mouseClick(zelle(i), Qt::LeftButton);
        QCOMPARE(zahl(0)->text(), QStringLiteral("6"));
        QCOMPARE(anz(0)->text(), QStringLiteral("3"));  // the first box keeps the count at opening
        tippe(1, QStringLiteral("1"));
        QTest::mouseClick(finde(d, "VerndOK"), Qt::LeftButton);
        QCOMPARE(zahl(0)->text(), QStringLiteral("7"));
        QCOMPARE(gelegt(0), 7);
    }

    // The dialog opens at the main window's factor and applies its result at whatever size the
    // window has by OK; the next opening takes the new factor.
    void fenstergroesseWechseltBeiOffenemDialog_data()
    {
        QTest::addColumn<QSize>("beimOeffnen");
        QTest::addColumn<QSize>("beimOk");
        QTest::addColumn<QSize>("dialogDanach");
        QTest::newRow("größer") << QSize(881, 318) << QSize(1762, 636) << QSize(424, 336);
        QTest::newRow("kleiner") << QSize(1762, 636) << QSize(881, 318) << QSize(212, 168);
    }
    void fenstergroesseWechseltBeiOffenemDialog()
    {
        QFETCH(QSize, beimOeffnen);
        QFETCH(QSize, beimOk);
        QFETCH(QSize, dialogDanach);
        // One stone is laid before the resize and one after it, so "+ 3" must give 2 + 3 = 5. The
        // second click also shows that cells are still hit at their new places.
        fenster->resize(beimOeffnen);
        QTest::mouseClick(zelle(205), Qt::LeftButton);
        oeffne(2);
        fenster->resize(beimOk);
        QCOMPARE(fenster->size(), beimOk);
        QTest::mouseClick(zelle(206), Qt::LeftButton);
        tippe(1, QStringLiteral("3"));
        QTest::keyClick(anz(1), Qt::Key_Return);
        QCOMPARE(zahl(2)->text(), QStringLiteral("5"));
        QCOMPARE(gelegt(2), 5);
        QTRY_VERIFY(!fenster->verndr());
        // Cell 204 is not clicked in this test; it must have been resized along with its neighbour
        // and still lie within the window.
        QCOMPARE(zelle(204)->geometry().size(), zelle(205)->geometry().size());
        QVERIFY(zelle(204)->geometry().intersects(fenster->rect()));

        QCOMPARE(oeffne(2)->size(), dialogDanach);
        QCOMPARE(anz(0)->text(), QStringLiteral("5"));
    }

    void hauptfensterBleibtBedienbar()
    {
        // The dialog stays open while the cell is clicked: it is not modal, so the stone must be
        // laid and counted at once.
        oeffne(0);
        QTest::mouseClick(zelle(0), Qt::LeftButton);
        QCOMPARE(zahl(0)->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(VeraendernFensterTest)
#include "VeraendernFensterTest.moc"
