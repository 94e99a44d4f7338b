#include <QApplication>

#include "Steinrahmen.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Steinrahmen fenster;
    fenster.show();
    return app.exec();
}
