#pragma once

#include <QLabel>

// A label that reports a left click: pressed and released over it.
class KlickLabel : public QLabel {
    Q_OBJECT
public:
    explicit KlickLabel(QWidget* parent);

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool gedrueckt_ = false;
};
