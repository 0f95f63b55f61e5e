#include "tests/support/windowfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <map>
#include <string>

namespace {

struct AccessKeyRow
{
    const char* button;
    bool checklistPage; // the page the button lies on
    Qt::Key key;
};

void PrintTo(const AccessKeyRow& row, std::ostream* os)
{
    *os << row.button;
}

// The ten buttons of the two pages. Quit ends the program; its rows are death tests of their own.
constexpr std::array<AccessKeyRow, 10> accessKeys = {{
    {"cmdCompute", false, Qt::Key_C},
    {"cmdResetForm", false, Qt::Key_R},
    {"cmdAPPLY", false, Qt::Key_A},
    {"cmdAppHelp", false, Qt::Key_H},
    {"cmdQuit", false, Qt::Key_Q},
    {"cmdDisplay", true, Qt::Key_D},
    {"cmdNextPage", true, Qt::Key_N},
    {"cmdPreviousPAge", true, Qt::Key_P},
    {"cmdAppHelp2", true, Qt::Key_H},
    {"cmdQuit2", true, Qt::Key_Q},
}};

// Counts the clicks of every button but the Quit buttons, and notes where the focus was when
// a button went down (its command, run on the click, may move the focus on).
class AccessKeyWindow : public WindowTest<WindowStart::CardShownAgain>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (const AccessKeyRow& row : accessKeys) {
            auto* button = control<QPushButton>(row.button);
            QObject::connect(button, &QPushButton::pressed, window.get(),
                             [this, row] { focusAtPress[row.button] = focusName(); });
            QObject::connect(button, &QPushButton::clicked, window.get(),
                             [this, row] { ++clicks[row.button]; });
        }
    }

    void showPage(bool checklist) { checklist ? showChecklistPage() : clickTab(0); }
    // Apply is shown while a unit change waits for it.
    void showApplyFor(const AccessKeyRow& row)
    {
        if (std::string(row.button) == "cmdAPPLY")
            control("cmdAPPLY")->show();
    }
    // Alt and the key as the desktop delivers it, to the focused control, with the letter as
    // its text.
    void pressAlt(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    }
    int allClicks() const
    {
        int sum = 0;
        for (const auto& [name, count] : clicks)
            sum += count;
        return sum;
    }
    std::map<std::string, int> clicks;
    std::map<std::string, std::string> focusAtPress;
};

class AccessKeyOnItsPage : public AccessKeyWindow,
                           public ::testing::WithParamInterface<AccessKeyRow>
{
};

// From a control with nothing to check, the key clicks its own button once, with the focus
// moved to it first, and no other button; the hidden page's twin of Help stays still.
TEST_P(AccessKeyOnItsPage, ClicksItsButtonOnceWithTheFocusOnIt)
{
    const AccessKeyRow row = GetParam();
    showPage(row.checklistPage);
    showApplyFor(row);
    control(row.checklistPage ? "cmboPageSelect" : "txtPA")->setFocus(Qt::TabFocusReason);
    pressAlt(row.key);
    settle(); // what the key posted has run, so a second click would be counted
    EXPECT_EQ(clicks[row.button], 1);
    EXPECT_EQ(allClicks(), 1);
    EXPECT_EQ(focusAtPress[row.button], row.button);
    EXPECT_FALSE(control<QPushButton>(row.button)->isDown());
}

INSTANTIATE_TEST_SUITE_P(Buttons, AccessKeyOnItsPage,
                         ::testing::Values(accessKeys[0], accessKeys[1], accessKeys[2],
                                           accessKeys[3], accessKeys[5], accessKeys[6],
                                           accessKeys[7], accessKeys[8]),
                         [](const auto& info) { return std::string(info.param.button); });

struct Attempt
{
    std::size_t boxes;
    std::string fieldText;
    std::string focus;
    int clicks;
    bool operator==(const Attempt&) const = default;
};

void PrintTo(const Attempt& a, std::ostream* os)
{
    *os << a.boxes << " boxes, field \"" << a.fieldText << "\", focus " << a.focus << ", "
        << a.clicks << " clicks";
}

struct LeavingRow
{
    Field field;
    const char* text;
    bool fails;
};

// The temperature gets the focus back after its box, the runway length does not.
constexpr std::array<LeavingRow, 3> leavingRows = {{
    {Field::txtOAT, "99", true},
    {Field::txtLENGTH, "", true},
    {Field::txtOAT, "20", false},
}};

class AccessKeyFromAField : public AccessKeyWindow,
                            public ::testing::WithParamInterface<AccessKeyRow>
{
protected:
    // The button pressed while the focus is in the field holding the text.
    template <typename Press>
    Attempt attempt(const AccessKeyRow& row, const LeavingRow& leaving, Press press)
    {
        activateMain(); // a help request may have opened the viewer
        window->resetCard();
        showApplyFor(row);
        window->textBox(leaving.field)->setFocus(Qt::TabFocusReason);
        window->setText(leaving.field, leaving.text);
        platform.boxes.clear();
        clicks.clear();
        press();
        settle();
        std::size_t informationBoxes = 0;
        for (const RecordingPlatform::Box& box : platform.boxes)
            informationBoxes += box.title == "Information";
        return {informationBoxes, window->text(leaving.field), focusName(), allClicks()};
    }
};

// The field being left is checked before the command, as for a mouse click: a failing field
// gives its one box, its replacement and its focus, and the command does not run; a passing
// one lets the command run once.
TEST_P(AccessKeyFromAField, DoesWhatAMouseClickDoes)
{
    const AccessKeyRow row = GetParam();
    for (const LeavingRow& leaving : leavingRows) {
        SCOPED_TRACE(std::string(fieldName(leaving.field)) + " \"" + leaving.text + "\"");
        const Attempt byMouse = attempt(row, leaving, [&] { clickButton(row.button); });
        const Attempt byKey = attempt(row, leaving, [&] { pressAlt(row.key); });
        EXPECT_EQ(byKey, byMouse);
        EXPECT_EQ(byKey.boxes, leaving.fails ? 1u : 0u);
        EXPECT_EQ(byKey.clicks, leaving.fails ? 0 : 1);
        if (leaving.fails) {
            EXPECT_EQ(byKey.fieldText, leaving.field == Field::txtOAT ? "" : "1500");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CardButtons, AccessKeyFromAField,
                         ::testing::Values(accessKeys[0], accessKeys[1], accessKeys[2],
                                           accessKeys[3]),
                         [](const auto& info) { return std::string(info.param.button); });

// Alt and a letter that no button of the shown page has: no text, no list move, no focus
// move, no command.
struct UnmatchedRow
{
    const char* what;
    bool checklistPage;
    const char* control;
    const char* text; // a text box's text before the key
    Qt::Key key;
};

void PrintTo(const UnmatchedRow& row, std::ostream* os)
{
    *os << row.what;
}

constexpr std::array<UnmatchedRow, 11> unmatched = {{
    {"AltDInTheAltitude", false, "txtPA", "", Qt::Key_D},
    {"AltNInTheAltitude", false, "txtPA", "", Qt::Key_N},
    {"AltPInTheAltitude", false, "txtPA", "", Qt::Key_P},
    {"AltXInTheAltitude", false, "txtPA", "", Qt::Key_X},
    {"AltEInTheLength", false, "txtLENGTH", "9000", Qt::Key_E},
    {"AltDigitInTheTemperature", false, "txtOAT", "25", Qt::Key_5},
    {"AltFOnTheTemperatureList", false, "cmboTEMP", nullptr, Qt::Key_F},
    {"AltCOnThePageList", true, "cmboPageSelect", nullptr, Qt::Key_C},
    {"AltROnThePageList", true, "cmboPageSelect", nullptr, Qt::Key_R},
    {"AltAOnThePageList", true, "cmboPageSelect", nullptr, Qt::Key_A},
    {"AltBOnTheNextPageButton", true, "cmdNextPage", nullptr, Qt::Key_B},
}};

class UnmatchedAltLetter : public AccessKeyWindow,
                           public ::testing::WithParamInterface<UnmatchedRow>
{
};

TEST_P(UnmatchedAltLetter, DoesNothingAtAll)
{
    const UnmatchedRow row = GetParam();
    showPage(row.checklistPage);
    QWidget* focus = control(row.control);
    focus->setFocus(Qt::TabFocusReason);
    auto* box = qobject_cast<QLineEdit*>(focus);
    auto* list = qobject_cast<QComboBox*>(focus);
    if (box)
        box->setText(row.text);
    const int index = list ? list->currentIndex() : -1;
    pressAlt(row.key);
    settle(); // what the key posted has run, so a late effect would show
    EXPECT_EQ(QApplication::focusWidget(), focus);
    if (box) {
        EXPECT_EQ(box->text(), row.text);
    }
    if (list) {
        EXPECT_EQ(list->currentIndex(), index);
    }
    EXPECT_EQ(allClicks(), 0);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_FALSE(window->applyShown());
    EXPECT_FALSE(cardComputed());
}

INSTANTIATE_TEST_SUITE_P(Keys, UnmatchedAltLetter, ::testing::ValuesIn(unmatched),
                         [](const auto& info) { return std::string(info.param.what); });

// Keys without Alt, and Alt with a key that types nothing, keep their own meaning.
TEST_F(AccessKeyWindow, LettersWithoutAltTypeAndAltDownOpensAUnitList)
{
    QLineEdit* altitude = window->textBox(Field::txtPA);
    altitude->setFocus(Qt::TabFocusReason);
    altitude->clear();
    QTest::keyClicks(altitude, "dnpx");
    EXPECT_EQ(altitude->text(), "dnpx");

    auto* weight = control<QComboBox>("cmboWEIGHT");
    weight->setFocus(Qt::TabFocusReason);
    QTest::keyClick(weight, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(weight->view()->isVisible());
    weight->hidePopup();
    EXPECT_TRUE(window->applyShown());
}

} // namespace
