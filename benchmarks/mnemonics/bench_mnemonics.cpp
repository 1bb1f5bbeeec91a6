// Mnemonic assignment for 100, 1,000 and 5,000 labels, in three shapes:
//  - distinct: every label brings a letter nobody holds yet;
//  - contended: every label is the same text, so after the first few every
//    letter of it is taken by an equal control and the label is left without;
//  - stealing: every measured label is a heavy dialog button whose marked
//    letter a lighter control holds; it takes that letter and the victim
//    chooses again (its second letter is free).
// Only the label writes are timed; the median of several runs is reported,
// with t(5000)/t(1000) for each shape (5 means linear growth).
//
// Label length: one menu item's label of 1,000, 4,000, 16,000 and 100,000
// characters (words of one to nine letters, as a long drawer action's text),
// written to a fresh control after a warm-up write; min and median of the
// samples, and each length's median over the one before (its length ratio is
// linear growth).

#include <mnemonicattached_p.h>

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
constexpr int runs = 9;
const int sizes[] = {100, 1000, 5000};

enum class Shape { Distinct, Contended, Stealing };

QString letter(int base, int index)
{
    // CJK ideographs are letters: thousands of distinct mnemonics.
    return QString(QChar(char16_t(base + index)));
}

struct Run {
    std::vector<std::unique_ptr<QObject>> objects;

    MnemonicAttached *add(MnemonicAttached::ControlType type)
    {
        objects.push_back(std::make_unique<QObject>());
        MnemonicAttached *mnemonic = MnemonicAttached::qmlAttachedProperties(objects.back().get());
        mnemonic->setControlType(type);
        return mnemonic;
    }
};

qint64 timeOnce(Shape shape, int count)
{
    Run run;
    std::vector<MnemonicAttached *> measured;
    QStringList labels;
    for (int i = 0; i < count; ++i) {
        switch (shape) {
        case Shape::Distinct:
            measured.push_back(run.add(MnemonicAttached::MenuItem));
            labels << letter(0x4E00, i) + QStringLiteral(" entry");
            break;
        case Shape::Contended:
            measured.push_back(run.add(MnemonicAttached::MenuItem));
            labels << QStringLiteral("Open Recent");
            break;
        case Shape::Stealing: {
            MnemonicAttached *victim = run.add(MnemonicAttached::FormLabel);
            victim->setLabel(letter(0x4E00, i) + letter(0x7000, i));
            measured.push_back(run.add(MnemonicAttached::DialogButton));
            labels << QStringLiteral("&") + letter(0x4E00, i);
            break;
        }
        }
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        measured[i]->setLabel(labels.at(i));
    }
    const qint64 elapsed = timer.nsecsElapsed();

    if (shape == Shape::Stealing && measured.back()->sequence() != QKeySequence(QStringLiteral("Alt+") + letter(0x4E00, count - 1))) {
        qFatal("the last dialog button did not take its letter");
    }
    return elapsed;
}

double medianMs(Shape shape, int count)
{
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(timeOnce(shape, count));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] / 1e6;
}

QString longLabel(int length)
{
    QString text;
    text.reserve(length);
    for (int i = 0; text.size() < length; ++i) {
        const int word = 1 + (i * 7) % 9;
        for (int j = 0; j < word && text.size() < length; ++j) {
            text += QChar(char16_t(u'a' + (i * 5 + j * 3) % 26));
        }
        if (text.size() < length) {
            text += u' ';
        }
    }
    return text;
}

qint64 timeLabelOnce(const QString &label)
{
    Run run;
    MnemonicAttached *mnemonic = run.add(MnemonicAttached::MenuItem);
    QElapsedTimer timer;
    timer.start();
    mnemonic->setLabel(label);
    const qint64 elapsed = timer.nsecsElapsed();
    if (mnemonic->sequence().isEmpty()) {
        qFatal("a long label got no mnemonic");
    }
    return elapsed;
}
}

class BenchMnemonics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assignment_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("distinct") << int(Shape::Distinct);
        QTest::newRow("contended") << int(Shape::Contended);
        QTest::newRow("stealing") << int(Shape::Stealing);
    }

    void assignment()
    {
        QFETCH(int, shape);
        double times[3] = {};
        for (int i = 0; i < 3; ++i) {
            times[i] = medianMs(Shape(shape), sizes[i]);
            qInfo("%-10s %5d labels: %9.3f ms (%.2f us per label)", QTest::currentDataTag(), sizes[i], times[i], times[i] * 1000 / sizes[i]);
        }
        qInfo("%-10s t(5000)/t(1000) = %.2f", QTest::currentDataTag(), times[2] / times[1]);
    }

    void labelLength()
    {
        const int lengths[] = {1000, 4000, 16000, 100000};
        double previous = 0;
        int previousLength = 0;
        for (int length : lengths) {
            const QString label = longLabel(length);
            timeLabelOnce(label);
            std::vector<qint64> times;
            for (int i = 0; i < runs; ++i) {
                times.push_back(timeLabelOnce(label));
            }
            std::sort(times.begin(), times.end());
            const double median = times[times.size() / 2] / 1e6;
            qInfo("label of %6d characters: min %8.3f ms, median %8.3f ms", length, times.front() / 1e6, median);
            if (previous > 0) {
                qInfo("    t(%d)/t(%d) = %.2f (linear: %.2f)", length, previousLength, median / previous, double(length) / previousLength);
            }
            previous = median;
            previousLength = length;
        }
    }
};

QTEST_MAIN(BenchMnemonics)
#include "bench_mnemonics.moc"
