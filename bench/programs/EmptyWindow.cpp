/*
 * Opens a bare Qt window and tells when its first frame is painted.
 */
#include "FirstPaint.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    const FirstPaint notice(window);
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
