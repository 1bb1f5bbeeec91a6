/*
 * Extracts icon names from source text by pattern matching, without a QML or C++ parser. Both text
 * scanners first blank out comments. The QML path then finds each binding or assignment, keeps
 * those whose property can hold an icon, measures how far the value reaches and collects the
 * literals inside it; the C++ path takes the one literal that directly follows a known call or
 * member. The tree scan picks a scanner by file extension and turns the results round into a map
 * from name to files. No state is kept between calls apart from the compiled patterns.
 */
#include "iconnamescanner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace
{
// source with its comments blanked out, string literals kept as they are.
QString withoutComments(const QString &source)
{
    // Comment characters are overwritten with spaces and line breaks are kept, so the length and
    // the lines stay as they were. expressionEnd() depends on those line breaks to see where a
    // value stops.
    QString result = source;
    QChar quote;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\')) {
                ++i;
            } else if (c == quote || c == QLatin1Char('\n')) {
                // A line break closes the literal as well, so a stray apostrophe cannot hide the
                // comments on the lines after it.
                quote = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            quote = c;
        } else if (result.mid(i, 2) == QLatin1String("//")) {
            while (i < result.size() && result.at(i) != QLatin1Char('\n')) {
                result[i++] = QLatin1Char(' ');
            }
        } else if (result.mid(i, 2) == QLatin1String("/*")) {
            while (i < result.size() && result.mid(i, 2) != QLatin1String("*/")) {
                if (result.at(i) != QLatin1Char('\n')) {
                    result[i] = QLatin1Char(' ');
                }
                ++i;
            }
            // The loop stops either at the closing mark, where i + 1 is a valid index, or at the
            // end of the text when the comment is never closed. Only the first case has two more
            // characters to blank.
            if (i < result.size()) {
                result[i] = QLatin1Char(' ');
                result[i + 1] = QLatin1Char(' ');
                ++i;
            }
        }
    }
    return result;
}

// The end of the balanced block that opens at source[open].
qsizetype blockEnd(const QString &source, qsizetype open)
{
    // One counter serves all three kinds of bracket, and brackets inside literals are not counted.
    // For "{a(b)}" the depth runs 1, 2, 1, 0 and the result is 6, one past the last brace. A block
    // that never closes ends with the source.
    int depth = 0;
    QChar quote;
    for (qsizetype i = open; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\')) {
                ++i;
            } else if (c == quote) {
                quote = QChar();
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            quote = c;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char(']')) {
            if (--depth == 0) {
                return i + 1;
            }
        }
    }
    return source.size();
}

// The end of the expression that starts at from: one line, continued while
// brackets are open or the line ends in an operator (a ternary over lines).
qsizetype expressionEnd(const QString &source, qsizetype from)
{
    static const QRegularExpression continued(QStringLiteral(R"re((\?|:|\|\||&&|\+|,)\s*$)re"));
    static const QRegularExpression leading(QStringLiteral(R"re(^(\?|:|\|\||&&|\+|\.))re"));
    qsizetype i = from;
    while (i < source.size()) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('[')) {
            // Jumps over the whole bracketed part, so line breaks, semicolons and closing braces
            // inside it cannot end the expression.
            i = blockEnd(source, i);
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            const qsizetype close = source.indexOf(c, i + 1);
            i = close < 0 ? source.size() : close + 1;
            continue;
        }
        // Nested blocks were jumped over above, so a closing brace met here belongs to the object
        // around the binding. It is left out of the expression.
        if (c == QLatin1Char(';') || c == QLatin1Char('}')) {
            return i;
        }
        if (c == QLatin1Char('\n')) {
            // The value goes on if the text so far ends in an operator or the next line starts
            // with one. With "mirrored", then "? ...", then ": ...", then "width: 4", the first
            // two breaks are passed because of the leading "?" and ":", and the third ends the
            // value, which keeps width out of it.
            const QString line = source.mid(from, i - from);
            const QString next = source.mid(i + 1, source.indexOf(QLatin1Char('\n'), i + 1) - i - 1).trimmed();
            if (!continued.match(line).hasMatch() && !leading.match(next).hasMatch()) {
                return i;
            }
        }
        ++i;
    }
    return i;
}

bool isIconProperty(const QString &property)
{
    const QString last = property.section(QLatin1Char('.'), -1);
    if (last == QLatin1String("source") || last == QLatin1String("fallback") || last == QLatin1String("placeholder")) {
        return true;
    }
    // A bare "name" is not enough, because many QML types have a name that is no icon; the "icon."
    // in front is required.
    if (property.endsWith(QLatin1String("icon.name"))) {
        return true;
    }
    return last.endsWith(QLatin1String("iconName"), Qt::CaseInsensitive);
}

bool looksLikeIconName(const QString &text)
{
    // Lower-case words joined by single hyphens. A dot, slash, colon or capital letter rules a
    // text out, which is how "Page.qml" and "qrc:/a/b.png" drop out.
    static const QRegularExpression name(QStringLiteral(R"re(^[a-z][a-z0-9]*(-[a-z0-9]+)*$)re"));
    return name.match(text).hasMatch();
}

void addLiterals(const QString &expression, QStringList &names)
{
    static const QRegularExpression literal(QStringLiteral(R"re("([^"\\\n]*)"|'([^'\\\n]*)')re"));
    static const QRegularExpression prefix(QStringLiteral(R"re(^[a-z][a-z0-9-]*-$)re"));
    QStringList words;
    QStringList prefixes;
    auto it = literal.globalMatch(expression);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString text = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
        // Tested before the full name, because a text ending in a hyphen would fail
        // looksLikeIconName() and be lost.
        if (prefix.match(text).hasMatch()) {
            prefixes.append(text);
        } else if (looksLikeIconName(text)) {
            words.append(text);
        }
    }
    // A name put together ("sidebar-expand-" + side): the words are its endings.
    QStringList found;
    if (prefixes.isEmpty()) {
        found = words;
    } else {
        // Two prefixes and the words "right" and "left" give four names, grouped by prefix. The
        // words are not added on their own here, and prefixes without any word add nothing.
        for (const QString &start : std::as_const(prefixes)) {
            for (const QString &end : std::as_const(words)) {
                found.append(start + end);
            }
        }
    }
    for (const QString &name : std::as_const(found)) {
        if (!names.contains(name)) {
            names.append(name);
        }
    }
}
}

QStringList IconNameScanner::namesInQml(const QString &source)
{
    const QString code = withoutComments(source);
    QStringList names;
    // A binding (`icon.name: ...`, `property string iconName: ...`) or an
    // assignment (`item.icon.name = ...`), not a comparison.
    static const QRegularExpression binding(
        QStringLiteral(R"re((?:^|[\s{;(,])(?:property\s+[\w<>.]+\s+)?((?:[A-Za-z_]\w*\.)*[A-Za-z_]\w*)\s*(:|=(?!=))\s*)re"));
    auto it = binding.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The pattern also fits ternary branches: in `ok ? url : "user"` the part `url :` looks
        // like a binding, and is dropped here because url is no icon property.
        if (!isIconProperty(match.captured(1))) {
            continue;
        }
        const qsizetype start = match.capturedEnd(0);
        // A value that opens with a brace is a script block and is read up to its matching brace,
        // so the literals of all its returns are collected.
        const qsizetype end = start < code.size() && code.at(start) == QLatin1Char('{') ? blockEnd(code, start) : expressionEnd(code, start);
        addLiterals(code.mid(start, end - start), names);
    }
    return names;
}

QStringList IconNameScanner::namesInCpp(const QString &source)
{
    const QString code = withoutComments(source);
    QStringList names;
    // The literal must follow the call or member directly, with at most a string wrapper between.
    // In `m_fallback = QStringLiteral("unknown")` the match starts inside the identifier at
    // "fallback" and captures "unknown".
    static const QRegularExpression named(
        QStringLiteral(R"re((?:fromTheme\s*\(|(?:fallback|placeholder|iconname)\w*\s*(?:=|\{|\())\s*(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8)?\s*\(?\s*u?"([^"\\\n]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    auto it = named.globalMatch(code);
    while (it.hasNext()) {
        const QString text = it.next().captured(1);
        if (looksLikeIconName(text) && !names.contains(text)) {
            names.append(text);
        }
    }
    return names;
}

QMap<QString, QStringList> IconNameScanner::scanTree(const QString &root, const QStringList &directories)
{
    QMap<QString, QStringList> result;
    const QDir rootDir(root);
    for (const QString &directory : directories) {
        QDirIterator files(rootDir.filePath(directory), {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            // A file that cannot be opened is passed over, and the scan goes on with the others.
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            const bool cpp = path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h"));
            const QStringList names = cpp ? namesInCpp(text) : namesInQml(text);
            for (const QString &name : names) {
                // The scanners return each name once per text, so one reading of a file adds its
                // path once under each of its names.
                result[name].append(rootDir.relativeFilePath(path));
            }
        }
    }
    return result;
}
