#pragma once

#include <QQmlIncubationController>

/*
 * An incubation controller that incubates only when asked, and then for as
 * little as the engine allows: tests step asynchronous creation slice by slice.
 */
class SliceIncubationController : public QQmlIncubationController
{
public:
    void slice()
    {
        incubateFor(0);
    }
};
