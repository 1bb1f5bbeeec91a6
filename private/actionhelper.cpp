/*
 * Reads an action's extra shortcuts and an icon's theme name, keeping no state.
 */
#include "actionhelper_p.h"

ActionHelper::ActionHelper(QObject *parent)
    : QObject(parent)
{
}

QList<QKeySequence> ActionHelper::alternateShortcuts(QAction *action) const
{
    if (!action) {
        return {};
    }
    const QList<QKeySequence> shortcuts = action->shortcuts();
    if (shortcuts.size() <= 1) {
        return {};
    }
    // Ctrl+C and Ctrl+Insert give Ctrl+Insert alone.
    return shortcuts.mid(1);
}

QString ActionHelper::iconName(const QIcon &icon) const
{
    return icon.name();
}
