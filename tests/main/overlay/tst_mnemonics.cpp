/*
 * Checks how controls are given Alt+letter shortcuts from their labels, and how those shortcuts
 * show in the label forms. The first group of tests attaches mnemonics to bare objects through
 * Controls and compares sequences, label texts and the exact order of signals. The later ones load
 * QML windows, send Alt key events and follow the result through bindings and Shortcut items. All
 * controls of a process compete for the same letters, so the outcome of a test depends on the
 * order in which it creates, labels and destroys them.
 */
#include "qmlfixture.h"
#include "signallog.h"

#include <mnemonicattached_p.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <vector>

using ControlType = MnemonicAttached::ControlType;

// Builds the expected sequence for one letter, so alt("S") is Alt+S. Wide letters work the same
// way.
static QKeySequence alt(const QString &letter)
{
    return QKeySequence(QStringLiteral("Alt+") + letter);
}

/*
 * Controls with mnemonics for one test. The registry is process-wide, so every
 * test function runs in a process of its own, and each control gives its
 * letter back when destroyed at the end of the test.
 */
class Controls
{
public:
    // The type goes in before the label because setting the label is what makes the control choose
    // a letter, and the choice depends on the weight of the type. Without a type, setControlType
    // is not called at all, which differs from passing SecondaryControl; see
    // baseWeightBeforeFirstTypeWrite. The returned pointer belongs to the object stored here and
    // must not be deleted by the caller.
    MnemonicAttached *add(const QString &label, std::optional<ControlType> type = std::nullopt)
    {
        m_objects.push_back(std::make_unique<QObject>());
        // The attached-object factory, as the QML engine calls it.
        MnemonicAttached *mnemonic = MnemonicAttached::qmlAttachedProperties(m_objects.back().get());
        if (type) {
            mnemonic->setControlType(*type);
        }
        mnemonic->setLabel(label);
        return mnemonic;
    }

    // Destroys the object the mnemonic is attached to, and the mnemonic with it, so the pointer
    // passed in is dangling afterwards. The owner is found through parent(); a mnemonic that did
    // not come from add() matches nothing and is left alone.
    void remove(MnemonicAttached *mnemonic)
    {
        for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
            if (it->get() == mnemonic->parent()) {
                m_objects.erase(it);
                return;
            }
        }
    }

private:
    // Held by pointer so that the objects keep their addresses when the vector grows. Letters are
    // released when the Controls object goes out of scope, which also keeps the rows of one
    // data-driven test apart, as they share a process.
    std::vector<std::unique_ptr<QObject>> m_objects;
};

// Connects every signal the tests order against each other, under names such as
// "menuItem.sequence". Comparing the whole log therefore also proves that no other of these
// signals was sent.
static void watchAll(SignalLog &log, MnemonicAttached *mnemonic, const QString &name)
{
    log.watch(mnemonic, &MnemonicAttached::labelChanged, name + QStringLiteral(".label"));
    log.watch(mnemonic, &MnemonicAttached::enabledChanged, name + QStringLiteral(".enabled"));
    log.watch(mnemonic, &MnemonicAttached::sequenceChanged, name + QStringLiteral(".sequence"));
    log.watch(mnemonic, &MnemonicAttached::richTextLabelChanged, name + QStringLiteral(".richTextLabel"));
    log.watch(mnemonic, &MnemonicAttached::mnemonicLabelChanged, name + QStringLiteral(".mnemonicLabel"));
    log.watch(mnemonic, &MnemonicAttached::controlTypeChanged, name + QStringLiteral(".controlType"));
    log.watch(mnemonic, &MnemonicAttached::activeChanged, name + QStringLiteral(".active"));
}

// Spells out expected log entries in the form watchAll records them: the prefix "button" with
// {"sequence", "label"} gives "button.sequence", "button.label".
static QStringList names(const QString &prefix, const QStringList &signalNames)
{
    QStringList result;
    for (const QString &name : signalNames) {
        result << prefix + QLatin1Char('.') + name;
    }
    return result;
}

// The mnemonic attached to the child of root with the given object name.
static MnemonicAttached *mnemonicOf(QObject *root, const QString &name)
{
    // The false argument looks up an existing attached object without creating one, so the tests
    // see the mnemonic that the QML source set up and never a fresh, empty one.
    return qobject_cast<MnemonicAttached *>(qmlAttachedPropertiesObject<MnemonicAttached>(root->findChild<QObject *>(name), false));
}

static bool showActive(QQuickWindow *window)
{
    window->show();
    window->requestActivate();
    return QTest::qWaitForWindowActive(window);
}

// The Shortcut is bound to the sequence of "save", so Alt+S raises activations only if the
// assigned letter reaches QML. "blank" has a label with no usable letter and serves as the item
// that must not react to Alt.
static const QByteArray windowSource = R"(
import QtQuick
import org.halvex.torvane
Window {
    width: 200; height: 100
    property int activations: 0
    Item {
        id: save
        objectName: "save"
        MnemonicData.label: "&Save"
        MnemonicData.controlType: MnemonicData.DialogButton
    }
    Item {
        objectName: "blank"
        MnemonicData.label: "-- + --"
    }
    Shortcut {
        sequence: save.MnemonicData.sequence
        onActivated: activations++
    }
}
)";

// "holder" keeps Alt+O; "first" starts with Alt+G, its only other letter
// being O; "heavy" can take G from it.
static const QByteArray contestSource = R"(
import QtQuick
import org.halvex.torvane
Window {
    width: 200; height: 100
    property string firstLabel: "Go"
    property bool firstEnabled: true
    property string heavyLabel: ""
    property int firstActivations: 0
    property int heavyActivations: 0
    property int ambiguous: 0
    Item {
        objectName: "holder"
        MnemonicData.controlType: MnemonicData.DialogButton
        MnemonicData.label: "Ok"
    }
    Item {
        id: first
        objectName: "first"
        MnemonicData.controlType: MnemonicData.MenuItem
        MnemonicData.label: firstLabel
        MnemonicData.enabled: firstEnabled
    }
    Item {
        id: heavy
        objectName: "heavy"
        MnemonicData.controlType: MnemonicData.DialogButton
        MnemonicData.label: heavyLabel
    }
    Shortcut {
        objectName: "firstShortcut"
        sequence: first.MnemonicData.sequence
        onActivated: firstActivations++
        onActivatedAmbiguously: ambiguous++
    }
    Shortcut {
        objectName: "heavyShortcut"
        sequence: heavy.MnemonicData.sequence
        onActivated: heavyActivations++
        onActivatedAmbiguously: ambiguous++
    }
}
)";

// Slots ending in _data supply the rows of the slot with the same name, which then runs once per
// row. Tests that check signals add the contested control with an empty label first, connect the
// log, and only then write the label, so that the log holds just the signals of that one step.
class MnemonicsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Equal controls with one label take its letters one after the other,
    // heaviest first: the order shows the letter weights.
    void chosenLetters_data()
    {
        // Each row lists the letters in the order of their weight. A letter that occurs twice is
        // listed once, like the two "o" in "Tools&", because a second control cannot have the same
        // sequence.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("word start") << QStringLiteral("Save") << QStringList{QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("V"), QStringLiteral("E")};
        // The marker lifts "A" above the "S" that starts the label, although it stands five
        // characters later. Without a marker the start of the label wins, as in the row before.
        QTest::newRow("marker") << QStringLiteral("Save &As") << QStringList{QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("E")};
        QTest::newRow("second word") << QStringLiteral("Go Back")
                                     << QStringList{QStringLiteral("G"), QStringLiteral("O"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("K")};
        // Digits count as letters. The "1" starts a word and so passes the earlier "g" and "e",
        // but it stays behind the "a" right after the start of the label. Position and word start
        // both count, and neither decides alone.
        QTest::newRow("digits") << QStringLiteral("Page 12")
                                << QStringList{QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("G"), QStringLiteral("E"), QStringLiteral("2")};
        QTest::newRow("cjk mark") << QStringLiteral("File (&F)") << QStringList{QStringLiteral("F"), QStringLiteral("I"), QStringLiteral("L"), QStringLiteral("E")};
        // A doubled ampersand is plain text and marks nothing, so "C" comes first as the start of
        // the word and not as a marked letter.
        QTest::newRow("literal ampersand") << QStringLiteral("&&Copy") << QStringList{QStringLiteral("C"), QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("Y")};
        QTest::newRow("trailing ampersand") << QStringLiteral("Tools&") << QStringList{QStringLiteral("T"), QStringLiteral("O"), QStringLiteral("L"), QStringLiteral("S")};
        QTest::newRow("wide letters") << QString::fromUtf8("文件(&F)") << QStringList{QStringLiteral("F"), QString::fromUtf8("文"), QString::fromUtf8("件")};
        // The "Z" stands at index 60, behind 60 equal letters. It must still be found once "A" is
        // taken, so a far position lowers a letter's rank but does not rule it out.
        QTest::newRow("past position 50") << QString(60, QLatin1Char('a')) + QLatin1Char('Z') << QStringList{QStringLiteral("A"), QStringLiteral("Z")};
        // Past position 50 letters share weights and move up to the next
        // free one: the late word start climbs above every plain "a".
        QTest::newRow("shared weights past 50") << QString(55, QLatin1Char('a')) + QStringLiteral(" q")
                                                << QStringList{QStringLiteral("A"), QStringLiteral("Q")};
        // The empty list skips the loop in the test, and the very first control must already end
        // up without a sequence.
        QTest::newRow("no letters") << QStringLiteral("-- + --") << QStringList();
    }

    void chosenLetters()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, letters);
        Controls controls;
        // All controls have the same base weight, so none can take a letter from an earlier one
        // and each gets the best letter still free. With "Save" the four controls get S, A, V and
        // E, and a fifth gets nothing. They must all stay alive until the end, or a letter would
        // become free again.
        for (const QString &letter : letters) {
            MnemonicAttached *mnemonic = controls.add(label);
            QCOMPARE(mnemonic->sequence(), alt(letter));
        }
        // Every letter is taken now by an equal control: nothing is left.
        MnemonicAttached *last = controls.add(label);
        QVERIFY(last->sequence().isEmpty());
    }

    void labelForms_data()
    {
        // "plain" is richTextLabel while the control is inactive and "underlined" is the same
        // property while it is active. "underlinedShows" is what a reader sees once the underlined
        // form has been parsed as HTML. It can differ from "plain", because a bracketed mark may
        // be dropped from one and kept in the other.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("mnemonicLabel");
        QTest::addColumn<QString>("underlined");
        QTest::addColumn<QString>("underlinedShows");

        QTest::newRow("plain") << QStringLiteral("Save") << alt(QStringLiteral("S")) << QStringLiteral("Save") << QStringLiteral("&Save")
                               << QStringLiteral("<u>S</u>ave") << QStringLiteral("Save");
        QTest::newRow("marked") << QStringLiteral("Save &As") << alt(QStringLiteral("A")) << QStringLiteral("Save As") << QStringLiteral("Save &As")
                                << QStringLiteral("Save <u>A</u>s") << QStringLiteral("Save As");
        // An ampersand followed by a space is text. It is doubled in the mnemonic label, where a
        // single one would read as a marker, and becomes &amp; in the underlined form. The plain
        // form keeps it as written.
        QTest::newRow("ampersand and space") << QStringLiteral("Save & Quit") << alt(QStringLiteral("S")) << QStringLiteral("Save & Quit")
                                             << QStringLiteral("&Save && Quit") << QStringLiteral("<u>S</u>ave &amp; Quit") << QStringLiteral("Save & Quit");
        QTest::newRow("double ampersand") << QStringLiteral("&&Copy") << alt(QStringLiteral("C")) << QStringLiteral("&Copy") << QStringLiteral("&&Copy")
                                          << QStringLiteral("&amp;<u>C</u>opy") << QStringLiteral("&Copy");
        QTest::newRow("trailing ampersand") << QStringLiteral("Tools&") << alt(QStringLiteral("T")) << QStringLiteral("Tools&") << QStringLiteral("&Tools&")
                                            << QStringLiteral("<u>T</u>ools&amp;") << QStringLiteral("Tools&");
        // The bracketed mark is dropped from the plain text, giving "File", but stays in the two
        // other forms. The letter shown as chosen is the first "F" of the label, not the one in
        // brackets, so the marker moves to the front.
        QTest::newRow("trailing cjk mark") << QStringLiteral("File (&F)") << alt(QStringLiteral("F")) << QStringLiteral("File") << QStringLiteral("&File (F)")
                                           << QStringLiteral("<u>F</u>ile (F)") << QStringLiteral("File (F)");
        QTest::newRow("trailing cjk mark, punctuation") << QStringLiteral("File (&F)...") << alt(QStringLiteral("F")) << QStringLiteral("File...")
                                                        << QStringLiteral("&File (F)...") << QStringLiteral("<u>F</u>ile (F)...") << QStringLiteral("File (F)...");
        // Here the first "F" is the one in brackets, so the marker stays where it was written,
        // while the plain form loses the bracket and the space after it.
        QTest::newRow("leading cjk mark") << QStringLiteral("(&F) File") << alt(QStringLiteral("F")) << QStringLiteral("File") << QStringLiteral("(&F) File")
                                          << QStringLiteral("(<u>F</u>) File") << QStringLiteral("(F) File");
        // Brackets in the middle of a word are not taken for a mark to drop: only the ampersand
        // goes, and "(F)" remains in the plain text.
        QTest::newRow("cjk mark inside a word") << QStringLiteral("Fi(&F)le") << alt(QStringLiteral("F")) << QStringLiteral("Fi(F)le") << QStringLiteral("&Fi(F)le")
                                                << QStringLiteral("<u>F</u>i(F)le") << QStringLiteral("Fi(F)le");
        QTest::newRow("wide letters") << QString::fromUtf8("文件(&F)") << alt(QStringLiteral("F")) << QString::fromUtf8("文件") << QString::fromUtf8("文件(&F)")
                                      << QString::fromUtf8("文件(<u>F</u>)") << QString::fromUtf8("文件(F)");
        // Next to wide letters "(F)" is dropped from the plain text even without an ampersand. It
        // is then no marked letter either, so the first wide letter gives the sequence. The next
        // row shows that a label of narrow letters keeps its "(F)".
        QTest::newRow("wide letters, unmarked") << QString::fromUtf8("文件(F)") << alt(QString::fromUtf8("文")) << QString::fromUtf8("文件")
                                                << QString::fromUtf8("&文件(F)") << QString::fromUtf8("<u>文</u>件(F)") << QString::fromUtf8("文件(F)");
        QTest::newRow("unmarked mark, narrow letters") << QStringLiteral("(F) File") << alt(QStringLiteral("F")) << QStringLiteral("(F) File")
                                                       << QStringLiteral("(&F) File") << QStringLiteral("(<u>F</u>) File") << QStringLiteral("(F) File");
        // Only the underlined form is markup, so only there does "<" become &lt;. The plain form
        // must stay unescaped, with "a<b Copy" exactly as written.
        QTest::newRow("markup characters") << QStringLiteral("a<b &Copy") << alt(QStringLiteral("C")) << QStringLiteral("a<b Copy") << QStringLiteral("a<b &Copy")
                                           << QStringLiteral("a&lt;b <u>C</u>opy") << QStringLiteral("a<b Copy");
        QTest::newRow("quotes and brackets") << QStringLiteral("Say \"<Hi>\" &Now") << alt(QStringLiteral("N")) << QStringLiteral("Say \"<Hi>\" Now")
                                             << QStringLiteral("Say \"<Hi>\" &Now") << QStringLiteral("Say &quot;&lt;Hi&gt;&quot; <u>N</u>ow")
                                             << QStringLiteral("Say \"<Hi>\" Now");
        // Two empty strings stand for "no underlined form": the test then expects the plain text
        // even while the control is active, and skips the HTML check.
        QTest::newRow("no letters") << QStringLiteral("-- + --") << QKeySequence() << QStringLiteral("-- + --") << QStringLiteral("-- + --") << QString() << QString();
    }

    void labelForms()
    {
        QFETCH(QString, label);
        QFETCH(QKeySequence, sequence);
        QFETCH(QString, plain);
        QFETCH(QString, mnemonicLabel);
        QFETCH(QString, underlined);
        QFETCH(QString, underlinedShows);
        Controls controls;
        MnemonicAttached *mnemonic = controls.add(label);
        QCOMPARE(mnemonic->sequence(), sequence);
        QCOMPARE(mnemonic->richTextLabel(), plain);
        QCOMPARE(mnemonic->mnemonicLabel(), mnemonicLabel);

        // Activity is set by hand here, without a window or an Alt key, to reach both forms of
        // richTextLabel on one object. Setting it back must restore the plain form exactly.
        mnemonic->setActive(true);
        QCOMPARE(mnemonic->richTextLabel(), underlined.isEmpty() ? plain : underlined);
        if (!underlined.isEmpty()) {
            // As rich text it reads as written, with one letter underlined.
            QTextDocument document;
            document.setHtml(mnemonic->richTextLabel());
            QCOMPARE(document.toPlainText(), underlinedShows);
        }
        mnemonic->setActive(false);
        QCOMPARE(mnemonic->richTextLabel(), plain);
    }

    // A new object starts from base weight 0, although its type reads
    // SecondaryControl; writing that type again changes nothing.
    void baseWeightBeforeFirstTypeWrite()
    {
        Controls controls;
        MnemonicAttached *first = controls.add(QStringLiteral("Open"));
        QCOMPARE(first->controlType(), MnemonicAttached::SecondaryControl);
        QCOMPARE(first->sequence(), alt(QStringLiteral("O")));

        // The type already reads SecondaryControl, so this write is no change and the weight stays
        // 0. The control ties with the first one and has to take the second letter, P.
        MnemonicAttached *same = controls.add(QStringLiteral("Open"), MnemonicAttached::SecondaryControl);
        QCOMPARE(same->sequence(), alt(QStringLiteral("P")));

        // Once a type has been written, SecondaryControl weighs 10 and wins.
        MnemonicAttached *typed = controls.add(QString(), MnemonicAttached::FormLabel);
        QSignalSpy typeChanged(typed, &MnemonicAttached::controlTypeChanged);
        // Going through FormLabel makes this a real change, which the one signal confirms. The
        // empty label keeps the control from taking a letter before its weight is settled.
        typed->setControlType(MnemonicAttached::SecondaryControl);
        QCOMPARE(typeChanged.count(), 1);
        // Weight 10 beats 0, so O is taken from the first control. That one chooses again: P is
        // held by an equal control and cannot be taken, which leaves E as its next letter. The
        // holder of P is not touched.
        typed->setLabel(QStringLiteral("Open"));
        QCOMPARE(typed->sequence(), alt(QStringLiteral("O")));
        QCOMPARE(first->sequence(), alt(QStringLiteral("E")));
        QCOMPARE(same->sequence(), alt(QStringLiteral("P")));
    }

    void baseWeights_data()
    {
        QTest::addColumn<int>("lighter");
        QTest::addColumn<int>("heavier");
        // The rows compare neighbours only. Together they give the full order, from lightest to
        // heaviest: SecondaryControl, FormLabel, ActionElement, MenuItem, DialogButton.
        QTest::newRow("form label over secondary") << int(MnemonicAttached::SecondaryControl) << int(MnemonicAttached::FormLabel);
        QTest::newRow("action over form label") << int(MnemonicAttached::FormLabel) << int(MnemonicAttached::ActionElement);
        QTest::newRow("menu item over action") << int(MnemonicAttached::ActionElement) << int(MnemonicAttached::MenuItem);
        QTest::newRow("dialog button over menu item") << int(MnemonicAttached::MenuItem) << int(MnemonicAttached::DialogButton);
    }

    // The heavier type takes the letter whichever comes first.
    void baseWeights()
    {
        QFETCH(int, lighter);
        QFETCH(int, heavier);
        // The two passes reach the same result in different ways. With the lighter control first,
        // the heavier one takes O away and the lighter chooses again; with the heavier first, the
        // lighter finds O taken and goes on to P. The controls of a pass are destroyed before the
        // next, so each starts with free letters.
        for (const bool lighterFirst : {true, false}) {
            Controls controls;
            // Write a type first, so every control has its table weight.
            auto make = [&controls](int type) {
                // The label stays empty through all three type writes, so the letter is chosen
                // once, with the final weight. For SecondaryControl the last write changes
                // nothing, but the step from FormLabel before it has already given the control its
                // weight.
                MnemonicAttached *mnemonic = controls.add(QString(), MnemonicAttached::FormLabel);
                mnemonic->setControlType(MnemonicAttached::SecondaryControl);
                mnemonic->setControlType(ControlType(type));
                mnemonic->setLabel(QStringLiteral("Open"));
                return mnemonic;
            };
            MnemonicAttached *first = make(lighterFirst ? lighter : heavier);
            MnemonicAttached *second = make(lighterFirst ? heavier : lighter);
            MnemonicAttached *light = lighterFirst ? first : second;
            MnemonicAttached *heavy = lighterFirst ? second : first;
            QCOMPARE(heavy->sequence(), alt(QStringLiteral("O")));
            QCOMPARE(light->sequence(), alt(QStringLiteral("P")));
        }
    }

    // A dialog button takes Alt+O from a menu item, which chooses again
    // before the dialog button signals anything.
    void stealing()
    {
        Controls controls;
        MnemonicAttached *menuItem = controls.add(QStringLiteral("Open"), MnemonicAttached::MenuItem);
        QCOMPARE(menuItem->sequence(), alt(QStringLiteral("O")));
        MnemonicAttached *button = controls.add(QString(), MnemonicAttached::DialogButton);

        SignalLog log;
        watchAll(log, menuItem, QStringLiteral("menuItem"));
        watchAll(log, button, QStringLiteral("button"));
        // Setting the label takes the letter, makes the menu item choose P and tells both sets of
        // bindings, all within this call. The log shows the loser first, and the button's own
        // label signal last. A handler of the button's sequence therefore finds that the menu item
        // has already let go of Alt+O.
        button->setLabel(QStringLiteral("Open"));
        QCOMPARE(log.entries(),
                 names(QStringLiteral("menuItem"), {QStringLiteral("sequence"), QStringLiteral("richTextLabel"), QStringLiteral("mnemonicLabel")})
                     + names(QStringLiteral("button"),
                             {QStringLiteral("sequence"), QStringLiteral("richTextLabel"), QStringLiteral("mnemonicLabel"), QStringLiteral("label")}));
        QCOMPARE(button->sequence(), alt(QStringLiteral("O")));
        QCOMPARE(menuItem->sequence(), alt(QStringLiteral("P")));
        // The label had no marker of its own; the one shown here was put in front of the letter
        // that was assigned, P.
        QCOMPARE(menuItem->mnemonicLabel(), QStringLiteral("O&pen"));
        menuItem->setActive(true);
        QCOMPARE(menuItem->richTextLabel(), QStringLiteral("O<u>p</u>en"));
    }

    // The victim may in turn take a letter from a lighter control: the
    // lightest signals first.
    void stealingCascade()
    {
        Controls controls;
        MnemonicAttached *light = controls.add(QStringLiteral("Pen"), MnemonicAttached::FormLabel);
        MnemonicAttached *middle = controls.add(QStringLiteral("Open"), MnemonicAttached::MenuItem);
        QCOMPARE(light->sequence(), alt(QStringLiteral("P")));
        QCOMPARE(middle->sequence(), alt(QStringLiteral("O")));
        MnemonicAttached *heavy = controls.add(QString(), MnemonicAttached::DialogButton);

        SignalLog log;
        log.watch(light, &MnemonicAttached::sequenceChanged, QStringLiteral("light"));
        log.watch(middle, &MnemonicAttached::sequenceChanged, QStringLiteral("middle"));
        log.watch(heavy, &MnemonicAttached::sequenceChanged, QStringLiteral("heavy"));
        // The heavy control takes O from the middle one, which outweighs the form label and takes
        // P from it, and that one falls back to E. Each loser finishes choosing before the control
        // that robbed it signals, so the log runs from the end of the chain back to its start.
        heavy->setLabel(QStringLiteral("Open"));
        QCOMPARE(log.entries(), (QStringList{QStringLiteral("light"), QStringLiteral("middle"), QStringLiteral("heavy")}));
        QCOMPARE(heavy->sequence(), alt(QStringLiteral("O")));
        QCOMPARE(middle->sequence(), alt(QStringLiteral("P")));
        QCOMPARE(light->sequence(), alt(QStringLiteral("E")));
    }

    // Equal weights never steal: the later control takes its next letter.
    void ties_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondLetter");
        // Both labels have O as their best letter and P as the next. Swapping them shows that the
        // earlier control wins by being first, not because of its text.
        QTest::newRow("Open, Options") << QStringLiteral("Open") << QStringLiteral("Options") << QStringLiteral("P");
        QTest::newRow("Options, Open") << QStringLiteral("Options") << QStringLiteral("Open") << QStringLiteral("P");
    }

    void ties()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, secondLetter);
        Controls controls;
        MnemonicAttached *a = controls.add(first, MnemonicAttached::MenuItem);
        MnemonicAttached *b = controls.add(second, MnemonicAttached::MenuItem);
        QCOMPARE(a->sequence(), alt(QStringLiteral("O")));
        QCOMPARE(b->sequence(), alt(secondLetter));
    }

    // A new type changes the weight others compare against at once, without
    // a new assignment of the control itself.
    void controlTypeWithoutReassignment()
    {
        Controls controls;
        MnemonicAttached *holder = controls.add(QStringLiteral("Pen"));
        QCOMPARE(holder->sequence(), alt(QStringLiteral("P")));

        SignalLog log;
        watchAll(log, holder, QStringLiteral("holder"));
        // Only controlType is signalled: the letter and the label forms stay, although the weight
        // used in later contests has changed from 0 to that of a dialog button.
        holder->setControlType(MnemonicAttached::DialogButton);
        QCOMPARE(log.entries(), QStringList{QStringLiteral("holder.controlType")});
        QCOMPARE(holder->sequence(), alt(QStringLiteral("P")));

        // A menu item no longer outweighs it.
        MnemonicAttached *menuItem = controls.add(QStringLiteral("Pen"), MnemonicAttached::MenuItem);
        // With its old weight of 0 the holder would have lost P to this menu item. Getting E
        // proves that the new weight is compared.
        QCOMPARE(menuItem->sequence(), alt(QStringLiteral("E")));
        QCOMPARE(holder->sequence(), alt(QStringLiteral("P")));
    }

    // The label's marked letter went to a heavier control: the mnemonic
    // label carries one marker, on the letter actually chosen.
    void singleMarker_data()
    {
        // The same end state is reached with the heavy control there from the start or arriving
        // later. In the second case the light one has already shown its marker on O and has to
        // move it.
        QTest::addColumn<bool>("heavyFirst");
        QTest::newRow("letter already taken") << true;
        QTest::newRow("letter taken later") << false;
    }

    void singleMarker()
    {
        QFETCH(bool, heavyFirst);
        Controls controls;
        MnemonicAttached *heavy = nullptr;
        if (heavyFirst) {
            heavy = controls.add(QStringLiteral("&Open"), MnemonicAttached::DialogButton);
        }
        MnemonicAttached *light = controls.add(QStringLiteral("&Open"), MnemonicAttached::MenuItem);
        if (!heavyFirst) {
            QCOMPARE(light->mnemonicLabel(), QStringLiteral("&Open"));
            // Takes O from the light control, whose mnemonic label must change from "&Open" to
            // "O&pen" without keeping the old marker.
            heavy = controls.add(QStringLiteral("&Open"), MnemonicAttached::DialogButton);
        }
        QCOMPARE(heavy->sequence(), alt(QStringLiteral("O")));
        QCOMPARE(heavy->mnemonicLabel(), QStringLiteral("&Open"));
        QCOMPARE(light->sequence(), alt(QStringLiteral("P")));
        QCOMPARE(light->mnemonicLabel(), QStringLiteral("O&pen"));
        QCOMPARE(light->richTextLabel(), QStringLiteral("Open"));
        light->setActive(true);
        QCOMPARE(light->richTextLabel(), QStringLiteral("O<u>p</u>en"));

        // A literal ampersand stays escaped while the marker moves.
        MnemonicAttached *literal = controls.add(QStringLiteral("Salt&&, &Pepper"), MnemonicAttached::MenuItem);
        // The marked P is held by the light menu item, which has the same weight, so it cannot be
        // taken and S is the next choice. The marker before "Pepper" is removed and a new one set
        // before "Salt", while the doubled ampersand stays doubled.
        QCOMPARE(literal->sequence(), alt(QStringLiteral("S")));
        QCOMPARE(literal->mnemonicLabel(), QStringLiteral("&Salt&&, Pepper"));
    }

    void disabledControls()
    {
        Controls controls;
        MnemonicAttached *control = controls.add(QStringLiteral("Open"));
        QCOMPARE(control->sequence(), alt(QStringLiteral("O")));

        SignalLog log;
        watchAll(log, control, QStringLiteral("control"));
        // Disabling releases the letter at once and leaves the text without a marker. The enabled
        // signal comes last, so its handlers already see the empty sequence and the plain label.
        control->setEnabled(false);
        // The sequence goes with a signal, so bindings to it let it go.
        QCOMPARE(log.take(),
                 names(QStringLiteral("control"), {QStringLiteral("sequence"), QStringLiteral("mnemonicLabel"), QStringLiteral("richTextLabel"), QStringLiteral("enabled")}));
        QVERIFY(control->sequence().isEmpty());
        QCOMPARE(control->mnemonicLabel(), QStringLiteral("Open"));
        QCOMPARE(control->richTextLabel(), QStringLiteral("Open"));

        // Its letter is free for another control.
        MnemonicAttached *other = controls.add(QStringLiteral("Open"));
        // The disabled control is still alive and has the same weight, so O could not be had if it
        // were still registered.
        QCOMPARE(other->sequence(), alt(QStringLiteral("O")));

        // Relabelled while disabled: plain forms only, still no sequence.
        control->setLabel(QStringLiteral("&Close"));
        QCOMPARE(log.take(), names(QStringLiteral("control"), {QStringLiteral("mnemonicLabel"), QStringLiteral("richTextLabel"), QStringLiteral("label")}));
        QCOMPARE(control->mnemonicLabel(), QStringLiteral("Close"));
        QVERIFY(control->sequence().isEmpty());

        // The new label "&Close" competes only from here on. O now belongs to the other control,
        // but C is free, so the control gets a sequence again without disturbing anyone.
        control->setEnabled(true);
        QCOMPARE(log.take(),
                 names(QStringLiteral("control"), {QStringLiteral("sequence"), QStringLiteral("richTextLabel"), QStringLiteral("mnemonicLabel"), QStringLiteral("enabled")}));
        QCOMPARE(control->sequence(), alt(QStringLiteral("C")));
        QCOMPARE(control->mnemonicLabel(), QStringLiteral("&Close"));

        // Writing the value it already has is no change and sends nothing.
        control->setEnabled(true);
        QCOMPARE(log.take(), QStringList());
    }

    // Every way of losing the sequence tells the bindings: disabled, relabelled
    // without a usable letter, or robbed with no free letter left.
    void droppedSequenceSignals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("disabled") << QStringLiteral("disable");
        QTest::newRow("relabelled without letters") << QStringLiteral("relabel");
        QTest::newRow("robbed of its only letter") << QStringLiteral("rob");
    }

    void droppedSequenceSignals()
    {
        QFETCH(QString, change);
        Controls controls;
        // "G" is the only letter of the label, so losing it leaves no other to fall back on. In
        // the last row that turns the robbery into a complete loss of the sequence instead of a
        // move to another letter.
        MnemonicAttached *control = controls.add(QStringLiteral("G"), MnemonicAttached::MenuItem);
        QCOMPARE(control->sequence(), alt(QStringLiteral("G")));
        MnemonicAttached *heavy = controls.add(QString(), MnemonicAttached::DialogButton);

        QSignalSpy sequenceChanged(control, &MnemonicAttached::sequenceChanged);
        // One of three ways to lose the letter is taken, and each must lead to an empty sequence
        // and exactly one signal. The heavy control holds no letter in the first two, as its label
        // is still empty.
        if (change == QLatin1String("disable")) {
            control->setEnabled(false);
        } else if (change == QLatin1String("relabel")) {
            control->setLabel(QStringLiteral("--"));
        } else {
            heavy->setLabel(QStringLiteral("G"));
            QCOMPARE(heavy->sequence(), alt(QStringLiteral("G")));
        }
        QVERIFY(control->sequence().isEmpty());
        QCOMPARE(sequenceChanged.count(), 1);

        // Nothing held before, nothing held after: no signal.
        control->setLabel(change == QLatin1String("relabel") ? QStringLiteral("++") : QStringLiteral("G!"));
        QVERIFY(control->sequence().isEmpty());
        QCOMPARE(sequenceChanged.count(), 1);
    }

    void destroyedControlReleasesItsLetter()
    {
        Controls controls;
        MnemonicAttached *holder = controls.add(QStringLiteral("Open"), MnemonicAttached::DialogButton);
        // The menu of letters is the same for both, but O is held by a dialog button, so the
        // lighter control settles for P.
        MnemonicAttached *waiting = controls.add(QStringLiteral("Open"));
        QCOMPARE(waiting->sequence(), alt(QStringLiteral("P")));
        controls.remove(holder);
        // The waiting control keeps what it has until it is assigned again.
        QCOMPARE(waiting->sequence(), alt(QStringLiteral("P")));
        // A new control of equal weight can take O, although the waiting one would have preferred
        // it too. Freed letters are not handed on; they go to whoever chooses next.
        MnemonicAttached *next = controls.add(QStringLiteral("Open"));
        QCOMPARE(next->sequence(), alt(QStringLiteral("O")));
    }

    void writingActive()
    {
        Controls controls;
        MnemonicAttached *control = controls.add(QStringLiteral("&Save"));
        SignalLog log;
        watchAll(log, control, QStringLiteral("c"));

        // A new control is inactive, so this write changes nothing and is silent.
        control->setActive(false);
        QCOMPARE(log.take(), QStringList());

        control->setActive(true);
        QCOMPARE(log.take(), names(QStringLiteral("c"), {QStringLiteral("richTextLabel"), QStringLiteral("active")}));
        QCOMPARE(control->richTextLabel(), QStringLiteral("<u>S</u>ave"));
        QVERIFY(control->active());

        // Writing true a second time still sends the active signal, but richTextLabel is unchanged
        // and stays quiet. Writing false twice is silent, as the first step shows, so the two
        // values are not treated alike.
        control->setActive(true);
        QCOMPARE(log.take(), names(QStringLiteral("c"), {QStringLiteral("active")}));

        control->setActive(false);
        QCOMPARE(log.take(), names(QStringLiteral("c"), {QStringLiteral("richTextLabel"), QStringLiteral("active")}));
        QCOMPARE(control->richTextLabel(), QStringLiteral("Save"));
    }

    // Alt held in the active window shows the underlined labels of the items
    // in that window; the shortcut is the assigned sequence.
    void altKeyInActiveWindow()
    {
        // The fixture is declared before the root object so that it outlives it: locals are
        // destroyed in reverse order, and the objects go before the fixture that created them.
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(windowSource));
        QVERIFY(root);
        auto window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(showActive(window));

        auto save = mnemonicOf(root.get(), QStringLiteral("save"));
        auto blank = mnemonicOf(root.get(), QStringLiteral("blank"));
        QVERIFY(save && blank);
        QCOMPARE(save->sequence(), alt(QStringLiteral("S")));

        SignalLog log;
        log.watch(save, &MnemonicAttached::richTextLabelChanged, QStringLiteral("richTextLabel"));
        log.watch(save, &MnemonicAttached::activeChanged, QStringLiteral("active"));
        // Watched from before the first Alt press, so the zero count further down covers the
        // press, the repeat and the release.
        QSignalSpy blankActive(blank, &MnemonicAttached::activeChanged);

        // Calls the key handling directly, so the state can be checked right after the call. The
        // text is logged before the active signal, which means that handlers of active already see
        // the underlined label.
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(save->active());
        QCOMPARE(save->richTextLabel(), QStringLiteral("<u>S</u>ave"));
        QCOMPARE(log.take(), (QStringList{QStringLiteral("richTextLabel"), QStringLiteral("active")}));
        // Auto-repeat presses change nothing more.
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(log.take(), QStringList());

        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(!save->active());
        QCOMPARE(save->richTextLabel(), QStringLiteral("Save"));
        QCOMPARE(log.take(), (QStringList{QStringLiteral("richTextLabel"), QStringLiteral("active")}));

        // A label without any letter has nothing to underline.
        QCOMPARE(blankActive.count(), 0);

        // Sends the actual shortcut to show that the binding on the Shortcut item holds Alt+S. The
        // count is polled because it changes in QML once the key has been handled.
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(root->property("activations").toInt(), 1);
    }

    void altKeyInInactiveWindow()
    {
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(windowSource));
        QVERIFY(root);
        auto window = qobject_cast<QQuickWindow *>(root.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // This second window becomes the active one and receives the keys, while the first stays
        // visible. That separates "is shown" from "is active": an exposed window alone must not
        // make its items react.
        QQuickWindow other;
        QVERIFY(showActive(&other));
        QVERIFY(!window->isActive());

        auto save = mnemonicOf(root.get(), QStringLiteral("save"));
        SignalLog log;
        watchAll(log, save, QStringLiteral("save"));
        QTest::keyPress(&other, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(!save->active());
        QTest::keyRelease(&other, Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(log.entries(), QStringList());

        // Nor does an item outside any window react.
        auto loose = std::make_unique<QQuickItem>();
        // The item has a label and thus a letter, but no window to be active in. That alone must
        // keep it from reacting to Alt.
        MnemonicAttached *looseMnemonic = MnemonicAttached::qmlAttachedProperties(loose.get());
        looseMnemonic->setLabel(QStringLiteral("Loose"));
        QTest::keyPress(&other, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(!looseMnemonic->active());
        QTest::keyRelease(&other, Qt::Key_Alt, Qt::NoModifier);
    }

    // The application losing its active state counts as Alt released.
    void applicationStateChangeReleasesAlt()
    {
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(windowSource));
        QVERIFY(root);
        auto window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(showActive(window));
        auto save = mnemonicOf(root.get(), QStringLiteral("save"));

        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(save->active());
        // The event is sent straight to the application object and handled before the call
        // returns. No key release comes with it, so the underline can only go away because of the
        // change of state.
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &inactive);
        QVERIFY(!save->active());
        QCOMPARE(save->richTextLabel(), QStringLiteral("Save"));

        // The release that follows later finds nothing to do.
        QSignalSpy activeChanged(save, &MnemonicAttached::activeChanged);
        // The control is inactive by now, so a late release must not signal a second time.
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(activeChanged.count(), 0);
    }

    // A control robbed of its only free letter lets its Shortcut go, so the
    // letter is not ambiguous and the winner's Shortcut fires.
    void robbedShortcutLetsGo()
    {
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(contestSource));
        QVERIFY(root);
        auto window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(showActive(window));
        auto first = mnemonicOf(root.get(), QStringLiteral("first"));
        auto heavy = mnemonicOf(root.get(), QStringLiteral("heavy"));
        QObject *firstShortcut = root->findChild<QObject *>(QStringLiteral("firstShortcut"));
        QObject *heavyShortcut = root->findChild<QObject *>(QStringLiteral("heavyShortcut"));
        QVERIFY(first && heavy && firstShortcut && heavyShortcut);
        QCOMPARE(first->sequence(), alt(QStringLiteral("G")));

        // Through its binding the heavy item becomes "Go" and takes G from the menu item. The only
        // other letter of "Go" is O, held by "Ok", whose dialog button type a menu item cannot
        // outweigh. The first item is left with nothing.
        root->setProperty("heavyLabel", QStringLiteral("Go"));
        QCOMPARE(heavy->sequence(), alt(QStringLiteral("G")));
        QVERIFY(first->sequence().isEmpty());
        // Reads the sequence from the Shortcut item itself. It can only be empty if the loss was
        // signalled, since the binding would otherwise keep the old Alt+G.
        QVERIFY(firstShortcut->property("sequence").value<QKeySequence>().isEmpty());
        QCOMPARE(heavyShortcut->property("sequence").value<QKeySequence>(), alt(QStringLiteral("G")));

        QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(root->property("heavyActivations").toInt(), 1);
        QCOMPARE(root->property("firstActivations").toInt(), 0);
        // Two enabled Shortcuts with the same sequence would report an ambiguous activation
        // instead of a normal one. The zero shows that the first Shortcut no longer claims Alt+G.
        QCOMPARE(root->property("ambiguous").toInt(), 0);
    }

    // With Alt held, a control shows the underline only for a letter it holds
    // now; one that lost its sequence shows its plain current text and takes
    // no part. A control that loses it while Alt is held is let go by the
    // release all the same.
    void underlineFollowsSequence_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("whileHeld");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QKeySequence>("sequence");

        // Each entry writes one property of the root object and gives the text and sequence
        // "first" must have afterwards. "shown" is richTextLabel with Alt pressed anew, so it has
        // the underline only where a sequence is left: "Close" gets one for C, while the robbed
        // and disabled "Go" have none.
        const struct {
            const char *name;
            const char *property;
            QVariant value;
            const char *shown;
            QKeySequence sequence;
        } changes[] = {
            {"relabelled without letters", "firstLabel", QStringLiteral("--"), "--", QKeySequence()},
            {"relabelled", "firstLabel", QStringLiteral("Close"), "<u>C</u>lose", alt(QStringLiteral("C"))},
            {"robbed", "heavyLabel", QStringLiteral("Go"), "Go", QKeySequence()},
            {"disabled", "firstEnabled", false, "Go", QKeySequence()},
        };
        // Every change makes two rows, one applied with Alt up and one with Alt held, so the four
        // entries give eight rows with the same expectations.
        for (const auto &change : changes) {
            QTest::addRow("%s", change.name) << QString::fromLatin1(change.property) << change.value << false << QString::fromUtf8(change.shown)
                                             << change.sequence;
            QTest::addRow("%s while Alt is held", change.name)
                << QString::fromLatin1(change.property) << change.value << true << QString::fromUtf8(change.shown) << change.sequence;
        }
    }

    void underlineFollowsSequence()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(bool, whileHeld);
        QFETCH(QString, shown);
        QFETCH(QKeySequence, sequence);

        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(contestSource));
        QVERIFY(root);
        auto window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(showActive(window));
        auto first = mnemonicOf(root.get(), QStringLiteral("first"));
        QVERIFY(first);

        // Starts both variants from the same state, with G underlined. For the variant with Alt
        // up, the key is then released again before the change is made.
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(first->richTextLabel(), QStringLiteral("<u>G</u>o"));
        if (!whileHeld) {
            QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
            QVERIFY(!first->active());
        }

        // setProperty returns true only for a property declared on the object, so a misspelt name
        // in the table fails here.
        QVERIFY(root->setProperty(property.toLatin1().constData(), value));
        QCOMPARE(first->sequence(), sequence);
        QTextDocument document;
        // Strips the markup to get the text without an underline: "<u>C</u>lose" becomes "Close",
        // and "Go" stays as it is. One column thus serves for both forms.
        document.setHtml(shown);
        const QString plain = document.toPlainText();
        if (whileHeld) {
            // The relabelled text shows at once, without an underline.
            QCOMPARE(first->richTextLabel(), plain);
        } else {
            // With Alt pressed after the change, the control joins in only if it still has a
            // sequence. Without one it stays inactive and keeps showing its plain text.
            QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
            QCOMPARE(first->richTextLabel(), shown);
            QCOMPARE(first->active(), !sequence.isEmpty());
        }

        // Must work for a control that was active when it lost its sequence as well. If the
        // release passed over controls without a sequence, that one would stay active for good.
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(!first->active());
        QCOMPARE(first->richTextLabel(), plain);

        // The next press shows the current state again.
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        // A relabelled control that showed plain text while Alt was held gets its underline now,
        // which proves that the new letter was assigned all along.
        QCOMPARE(first->richTextLabel(), shown);
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    }

    // One registry for every engine of the process.
    void registrySharedAcrossEngines()
    {
        const QByteArray source = R"(
import QtQuick
import org.halvex.torvane
Item {
    property var sequence: MnemonicData.sequence
    MnemonicData.controlType: MnemonicData.MenuItem
    MnemonicData.label: "Open"
})";
        // Each document is created through its own fixture. Both items are menu items with the
        // same label, so with separate registries both would get Alt+O; the second one getting P
        // shows that they compete.
        QmlFixture first;
        QmlFixture second;
        std::unique_ptr<QObject> a(first.create(source));
        std::unique_ptr<QObject> b(second.create(source));
        QVERIFY(a && b);
        QCOMPARE(a->property("sequence").value<QKeySequence>(), alt(QStringLiteral("O")));
        QCOMPARE(b->property("sequence").value<QKeySequence>(), alt(QStringLiteral("P")));
    }

    void qmlInterface()
    {
        QmlFixture fixture;
        std::unique_ptr<QObject> object(fixture.create(R"(
import QtQuick
import org.halvex.torvane
Item {
    property var types: [MnemonicData.ActionElement, MnemonicData.DialogButton, MnemonicData.MenuItem,
                         MnemonicData.FormLabel, MnemonicData.SecondaryControl]
    property string rich: MnemonicData.richTextLabel
    property string mnemonic: MnemonicData.mnemonicLabel
    MnemonicData.label: "Pr&int"
    MnemonicData.controlType: MnemonicData.FormLabel
})"));
        QVERIFY(object);
        // The enum values as QML sees them, in the order listed in the source. They do not follow
        // the weights: DialogButton is 1 and MenuItem 2, though the dialog button is the heavier.
        QCOMPARE(object->property("types").value<QJSValue>().toVariant().toList(), (QVariantList{0, 1, 2, 3, 4}));
        QCOMPARE(object->property("rich").toString(), QStringLiteral("Print"));
        QCOMPARE(object->property("mnemonic").toString(), QStringLiteral("Pr&int"));

        // Used as an element of its own, the type must fail to load. The message is compared
        // because it tells the QML author what to write instead.
        const QString errors = fixture.errorsOf("import org.halvex.torvane\nMnemonicData {}\n");
        QVERIFY2(errors.contains(QStringLiteral("Cannot create objects of type MnemonicData, use it as an attached property")), qPrintable(errors));
    }
};

// The tests open windows and send key events, so they need the GUI application object that this
// macro creates before running the slots.
QTEST_MAIN(MnemonicsTest)
#include "tst_mnemonics.moc"
