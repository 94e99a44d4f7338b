// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VeraendernFenster.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include "Masse.h"
#include "Schrift.h"
#include "SkalierterStil.h"
#include "Skalierung.h"
#include "Texte.h"

VeraendernFenster::VeraendernFenster(Veraendern& modell, QWidget* parent, double s)
    : QDialog(parent),
      modell_(modell),
      gruppe_(new QButtonGroup(this)),
      okKnopf_(new QPushButton(this))
{
    const Skalierung sk{s};
    const QFont zeilenSchrift = zeilenSchrift_ = sk.schrift(fetteSchrift("Arial", 12));
    setObjectName(QStringLiteral("Veraendern"));
    setModal(false);
    setFixedSize(sk.rect(px(Ort::vernd)).size());
    QStyle* stil = nullptr;
    if (s != 1.0) {
        setFont(sk.schrift(font()));
        stil = new SkalierterStil(s, this);
    }

    for (int i = 0; i < Veraendern::kZeilen; ++i) {
        opt_[i] = new QRadioButton(this);
        opt_[i]->setObjectName(QStringLiteral("VerndOpt_%1").arg(i));
        opt_[i]->setGeometry(sk.rect(px(Ort::verndOpt(i))));
        // A row's choice has no words: its circle stays where the table puts it, where the words
        // read right to left too.
        opt_[i]->setLayoutDirection(Qt::LeftToRight);
        if (stil)
            opt_[i]->setStyle(stil);
        gruppe_->addButton(opt_[i], i);

        op_[i] = new QLabel(this);
        op_[i]->setObjectName(QStringLiteral("VerndOp_%1").arg(i));
        op_[i]->setGeometry(sk.rect(px(Ort::verndOp(i))));
        op_[i]->setFont(zeilenSchrift);

        anz_[i] = new QLineEdit(this);
        anz_[i]->setObjectName(QStringLiteral("VerndAnz_%1").arg(i));
        anz_[i]->setGeometry(sk.rect(px(Ort::verndAnz(i))));
        anz_[i]->setFont(zeilenSchrift);
        // A thin border and no padding, so that a 12-point line fits the box's 19 pixels.
        anz_[i]->setStyleSheet(
            QStringLiteral("QLineEdit { border: %1px solid palette(dark); padding: 0px; }").arg(sk.linie()));
        anz_[i]->installEventFilter(this);
        // Text set by an assistive tool counts as much as text typed.
        connect(anz_[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { modell_.setzeText(i, text.toStdString()); });
    }
    connect(gruppe_, &QButtonGroup::idToggled, this, [this](int i, bool gewaehlt) {
        if (gewaehlt)
            modell_.VerndOpt_Click(i);
    });

    okKnopf_->setObjectName(QStringLiteral("VerndOK"));
    okKnopf_->setGeometry(sk.rect(px(Ort::verndOK)));
    okKnopf_->setDefault(true);
    connect(okKnopf_, &QPushButton::clicked, this, &VeraendernFenster::ok);

    setTabOrder(anz_[0], anz_[1]);
    setTabOrder(anz_[1], anz_[2]);
    setTabOrder(anz_[2], opt_[0]);
    setTabOrder(opt_[0], opt_[1]);
    setTabOrder(opt_[1], opt_[2]);
    setTabOrder(opt_[2], okKnopf_);

    worteZeigen();
    anz_[0]->setFocus();
}

// The dialog shows no icon, not even the one it would take over from the main window. Its platform
// window exists from the first show on; the icon is cleared there, before the window is mapped, and
// the dialog never asks for a window of its own earlier: that would mark it native, and Qt would
// then make its siblings, the main window's controls, native too.
void VeraendernFenster::showEvent(QShowEvent* event)
{
    if (QWindow* fenster = windowHandle())
        fenster->setIcon(QIcon());
    QDialog::showEvent(event);
}

void VeraendernFenster::worteZeigen()
{
    setWindowTitle(QString::fromStdString(Texte::verndTitel()));
    okKnopf_->setText(QString::fromStdString(Texte::ok()));
    aktualisieren();
}

void VeraendernFenster::aktualisieren()
{
    for (int i = 0; i < Veraendern::kZeilen; ++i) {
        beschriften(op_[i], QString::fromStdString(modell_.VerndOp(i)));
        const QString name = QString::fromStdString(Texte::verndZeile(modell_.Feldnr(), i));
        opt_[i]->setAccessibleName(name);
        anz_[i]->setAccessibleName(name);
        const QString text = QString::fromStdString(modell_.VerndAnz(i));
        if (anz_[i]->text() != text)
            anz_[i]->setText(text);
    }
    opt_[modell_.VerndOpt()]->setChecked(true);
}

// A caption wider than its box, as a language's words may be, is set smaller until it fits whole:
// the box stays where the table puts it.
void VeraendernFenster::beschriften(QLabel* zeile, const QString& text)
{
    QFont schrift = zeilenSchrift_;
    while (QFontMetrics(schrift).horizontalAdvance(text) > zeile->contentsRect().width()
           && schrift.pointSizeF() > zeilenSchrift_.pointSizeF() * kKleinsterTeil)
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
    zeile->setFont(schrift);
    zeile->setText(text);
}

bool VeraendernFenster::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < Veraendern::kZeilen; ++i) {
            if (objekt == anz_[i]) {
                modell_.VerndAnz_Click(i);
                aktualisieren();
            }
        }
    }
    return QDialog::eventFilter(objekt, event);
}
