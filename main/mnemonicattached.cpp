#include "mnemonicattached_p.h"

#include "mnemoniceventfilter_p.h"

#include <QHash>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

// Which control holds which Alt+letter, for every window and engine of the process.
static QHash<QKeySequence, MnemonicAttached *> &registry()
{
    static QHash<QKeySequence, MnemonicAttached *> sequences;
    return sequences;
}

static bool isLetterOrNumber(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 128) {
        return (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
    }
    return c.isLetterOrNumber();
}

static bool hasLetterOrNumber(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isLetterOrNumber);
}

// Removes a CJK-style mark such as "(F)" around the letter at position, when
// it leads or trails the label; a mark inside a word stays.
static void removeCjkMark(QString &text, int position)
{
    if (position < 1 || position + 1 >= text.size()) {
        return;
    }
    if (text[position - 1] != u'(' || text[position + 1] != u')' || !isLetterOrNumber(text[position])) {
        return;
    }
    const int open = position - 1;
    const int close = position + 1;
    if (!hasLetterOrNumber(QStringView(text).left(open))) {
        int end = close + 1;
        while (end < text.size() && !isLetterOrNumber(text[end])) {
            ++end;
        }
        text.remove(open, end - open);
        return;
    }
    if (!hasLetterOrNumber(QStringView(text).mid(close + 1))) {
        int start = open;
        while (start > 0 && !isLetterOrNumber(text[start - 1])) {
            --start;
        }
        text.remove(start, close + 1 - start);
    }
}

// The label as displayed: markers gone, "&&" shown as "&".
static QString removeMarkers(const QString &label)
{
    QString text = label;
    bool removed = false;
    int position = text.indexOf(u'&');
    while (position >= 0 && position + 1 < text.size()) {
        const QChar next = text[position + 1];
        if (isLetterOrNumber(next)) {
            text.remove(position, 1);
            removed = true;
            removeCjkMark(text, position);
            position = text.indexOf(u'&', position + 1);
        } else if (next == u'&') {
            text.remove(position, 1);
            position = text.indexOf(u'&', position + 1);
        } else {
            position = text.indexOf(u'&', position + 1);
        }
    }

    const bool hasWideCharacters = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x2E00;
    });
    if (!removed && hasWideCharacters) {
        int open = text.indexOf(u'(');
        while (open >= 0) {
            const int before = text.size();
            removeCjkMark(text, open + 1);
            open = text.indexOf(u'(', text.size() == before ? open + 1 : open);
        }
    }
    return text;
}

// Drops every single marker and keeps "&&" pairs as they are.
static QString removeSingleMarkers(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            if (text[i + 1] == u'&') {
                result += QStringLiteral("&&");
                ++i;
            }
            continue;
        }
        result += text[i];
    }
    return result;
}

static int baseWeightOf(MnemonicAttached::ControlType type)
{
    switch (type) {
    case MnemonicAttached::ActionElement:
        return 50;
    case MnemonicAttached::DialogButton:
        return 300;
    case MnemonicAttached::MenuItem:
        return 250;
    case MnemonicAttached::FormLabel:
        return 20;
    case MnemonicAttached::SecondaryControl:
        return 10;
    }
    return 0;
}

MnemonicAttached::MnemonicAttached(QObject *parent)
    : QObject(parent)
{
    MnemonicEventFilter *filter = MnemonicEventFilter::instance();
    connect(filter, &MnemonicEventFilter::altPressed, this, &MnemonicAttached::onAltPressed);
    connect(filter, &MnemonicEventFilter::altReleased, this, &MnemonicAttached::onAltReleased);
}

MnemonicAttached::~MnemonicAttached()
{
    auto it = registry().find(m_sequence);
    if (it != registry().end() && it.value() == this) {
        registry().erase(it);
    }
}

QString MnemonicAttached::label() const
{
    return m_label;
}

void MnemonicAttached::setLabel(const QString &label)
{
    if (label == m_label) {
        return;
    }
    m_label = label;
    updateSequence(!m_sequence.isEmpty());
    Q_EMIT labelChanged();
}

QString MnemonicAttached::richTextLabel() const
{
    return m_displayLabel.isEmpty() ? removeMarkers(m_label) : m_displayLabel;
}

QString MnemonicAttached::mnemonicLabel() const
{
    return m_mnemonicLabel;
}

bool MnemonicAttached::enabled() const
{
    return m_enabled;
}

void MnemonicAttached::setEnabled(bool enabled)
{
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    updateSequence(!m_sequence.isEmpty());
    Q_EMIT enabledChanged();
}

MnemonicAttached::ControlType MnemonicAttached::controlType() const
{
    return m_controlType;
}

void MnemonicAttached::setControlType(ControlType type)
{
    if (type == m_controlType) {
        return;
    }
    m_controlType = type;
    m_baseWeight = baseWeightOf(type);
    m_weight = m_baseWeight + (m_letterWeights.isEmpty() ? 0 : m_letterWeights.last().first);
    Q_EMIT controlTypeChanged();
}

QKeySequence MnemonicAttached::sequence() const
{
    return m_sequence;
}

bool MnemonicAttached::active() const
{
    return m_active;
}

void MnemonicAttached::setActive(bool active)
{
    if (!active && !m_active) {
        return;
    }
    m_active = active;
    if (!active) {
        m_activatedByAlt = false;
        m_displayLabel = removeMarkers(m_label);
        Q_EMIT richTextLabelChanged();
        Q_EMIT activeChanged();
        return;
    }
    if (m_displayLabel != m_underlinedLabel) {
        m_displayLabel = m_underlinedLabel;
        Q_EMIT richTextLabelChanged();
    }
    Q_EMIT activeChanged();
}

void MnemonicAttached::calculateWeights()
{
    m_letterWeights.clear();
    bool wordStart = true;
    bool afterMarker = false;

    // A letter whose weight is taken moves up to the next free one. Past the
    // first words most letters share a weight, so the free weight above each
    // is kept as a disjoint-set forest: finding it costs next to nothing,
    // where walking the taken weights one by one was quadratic in the label.
    // Weights start below 252 and each letter takes one more.
    std::vector<int> nextFree(252 + m_label.size() + 1);
    std::iota(nextFree.begin(), nextFree.end(), 0);
    auto freeWeightFrom = [&nextFree](int weight) {
        int root = weight;
        while (nextFree[root] != root) {
            root = nextFree[root];
        }
        while (nextFree[weight] != root) {
            weight = std::exchange(nextFree[weight], root);
        }
        return root;
    };

    for (int i = 0; i < m_label.size(); ++i) {
        const QChar c = m_label[i];
        const bool marker = c == u'&';
        if (!marker && !isLetterOrNumber(c)) {
            wordStart = true;
            continue;
        }

        int weight = 1;
        if (i == 0) {
            weight = 51;
        } else if (wordStart) {
            weight = 51;
            wordStart = false;
        }
        if (afterMarker) {
            weight += 150;
        }
        if (i < 50) {
            weight += 50 - i;
        }

        if (marker && i + 1 < m_label.size() && isLetterOrNumber(m_label[i + 1])) {
            afterMarker = true;
            continue;
        }

        if (!marker) {
            weight = freeWeightFrom(weight);
            nextFree[weight] = weight + 1;
            m_letterWeights.append({weight, c});
        }
        afterMarker = false;
    }

    // Weights are unique: ordering by weight alone is total.
    std::sort(m_letterWeights.begin(), m_letterWeights.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    m_weight = m_baseWeight + (m_letterWeights.isEmpty() ? 0 : m_letterWeights.last().first);
}

void MnemonicAttached::updateSequence(bool hadSequence)
{
    if (!m_sequence.isEmpty()) {
        auto it = registry().find(m_sequence);
        if (it != registry().end() && it.value() == this) {
            registry().erase(it);
        }
        m_sequence = QKeySequence();
    }

    calculateWeights();

    // An "&" before a space is a literal ampersand, not a marker.
    QString text = m_label;
    text.replace(QStringLiteral("& "), QStringLiteral("&& "));
    m_displayLabel = removeMarkers(text);

    if (!m_enabled) {
        // Nothing to underline: Alt shows the plain text.
        m_underlinedLabel.clear();
        // Bindings to the sequence (a Shortcut's) must let it go.
        if (hadSequence) {
            Q_EMIT sequenceChanged();
        }
        if (m_mnemonicLabel != m_displayLabel) {
            m_mnemonicLabel = m_displayLabel;
            Q_EMIT mnemonicLabelChanged();
            Q_EMIT richTextLabelChanged();
        }
        return;
    }

    static const QRegularExpression singleMarker(QStringLiteral("\\&([^\\&])"));
    const QString unmarked = QString(text).replace(singleMarker, QStringLiteral("\\1"));
    m_mnemonicLabel = unmarked;

    MnemonicAttached *victim = nullptr;
    // Stays empty when every letter is taken: the old underline would point
    // at a letter that is not this control's any more.
    m_underlinedLabel.clear();
    // A letter that recurs is asked about once: its later places weigh less.
    QSet<QChar> tried;
    for (auto it = m_letterWeights.crbegin(); it != m_letterWeights.crend(); ++it) {
        const QChar c = it->second;
        if (tried.contains(c)) {
            continue;
        }
        tried.insert(c);
        const QKeySequence candidate(QStringLiteral("Alt+") + c, QKeySequence::NativeText);
        if (candidate.isEmpty()) {
            continue;
        }
        MnemonicAttached *holder = registry().value(candidate);
        if (holder && holder->m_weight >= m_weight) {
            continue;
        }
        if (holder) {
            registry().remove(candidate);
            holder->m_sequence = QKeySequence();
            victim = holder;
        }
        registry().insert(candidate, this);
        m_sequence = candidate;

        // Shown as rich text: everything but the underline is escaped so a
        // label with "<" or "&" reads as written.
        const int underlined = unmarked.indexOf(c);
        m_underlinedLabel = unmarked.left(underlined).toHtmlEscaped() + QStringLiteral("<u>") + c + QStringLiteral("</u>")
            + unmarked.mid(underlined + 1).toHtmlEscaped();

        m_mnemonicLabel = text;
        int position = m_mnemonicLabel.indexOf(c);
        if (position == 0 || (position > 0 && m_mnemonicLabel[position - 1] != u'&')) {
            // The letter the label marked went elsewhere: move the marker
            // rather than adding a second one.
            m_mnemonicLabel = removeSingleMarkers(text);
            position = m_mnemonicLabel.indexOf(c);
            if (position == 0 || (position > 0 && m_mnemonicLabel[position - 1] != u'&')) {
                m_mnemonicLabel.insert(position, u'&');
            }
        }
        break;
    }

    if (victim) {
        victim->updateSequence(true);
    }

    // Also when the sequence was dropped, so bindings to it (a Shortcut's) do
    // not keep a letter that is now another control's.
    if (!m_sequence.isEmpty() || hadSequence) {
        Q_EMIT sequenceChanged();
    }
    Q_EMIT richTextLabelChanged();
    Q_EMIT mnemonicLabelChanged();
}

bool MnemonicAttached::isInActiveWindow() const
{
    auto item = qobject_cast<QQuickItem *>(parent());
    if (!item || !item->window()) {
        return false;
    }
    QWindow *window = QQuickRenderControl::renderWindowFor(item->window());
    if (!window) {
        window = item->window();
    }
    return window->isActive();
}

void MnemonicAttached::onAltPressed()
{
    if (m_active || m_underlinedLabel.isEmpty() || !isInActiveWindow()) {
        return;
    }
    m_displayLabel = m_underlinedLabel;
    Q_EMIT richTextLabelChanged();
    m_activatedByAlt = true;
    m_active = true;
    Q_EMIT activeChanged();
}

void MnemonicAttached::onAltReleased()
{
    // A control that lost its letter while Alt was held has no underline any
    // more, but was shown active by the press: the release ends that too.
    if (!m_active || (m_underlinedLabel.isEmpty() && !m_activatedByAlt)) {
        return;
    }
    m_activatedByAlt = false;
    m_displayLabel = removeMarkers(m_label);
    Q_EMIT richTextLabelChanged();
    m_active = false;
    Q_EMIT activeChanged();
}

MnemonicAttached *MnemonicAttached::qmlAttachedProperties(QObject *object)
{
    return new MnemonicAttached(object);
}
