// Uses the platform and layouts libraries without the main module: a column
// view takes a column and a colour is judged dark. Exits 0 when both answer.
//
//   torvane-components <prefix>

#include <Torvane/Layouts/columnview.h>
#include <Torvane/Platform/colorutils.h>

#include <QColor>
#include <QGuiApplication>
#include <QQuickItem>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);

    ColorUtils colors;
    if (colors.brightnessForColor(QColor(Qt::black)) != ColorUtils::Dark || colors.brightnessForColor(QColor(Qt::white)) != ColorUtils::Light) {
        std::fprintf(stderr, "black and white are not told apart\n");
        return 3;
    }

    ColumnView view;
    QQuickItem column;
    view.addItem(&column);
    if (view.count() != 1) {
        std::fprintf(stderr, "the column view holds %d columns, not 1\n", view.count());
        return 4;
    }
    return 0;
}
