#include "copyhelperprivate_p.h"

#include <QClipboard>
#include <QGuiApplication>

void CopyHelperPrivate::copyTextToClipboard(const QString &text)
{
    // A plain QCoreApplication has no clipboard to write to.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return;
    }
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
