#include "window/checkshints.h"

#include "computation/rangechecks.h"
#include "window/frmback.h"
#include "window/qtext.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimer>

#include <array>
#include <string_view>
#include <utility>

namespace {

struct Hint
{
    Field field;
    std::string_view text;
};

constexpr std::array hints = {
    Hint{Field::txtPA, "Enter the pressure altitude of the field (for standard day conditions, "
                       "this is the field elevation)"},
    Hint{Field::txtOAT, "Enter the Outside Air Temperature in either degrees Celsius or "
                        "Fahrenheit"},
    Hint{Field::txtHDG, "Enter the Runway Heading in degrees magnetic, as obtained from the "
                        "airport chart."},
    Hint{Field::txtLENGTH, "Enter the Runway Length in feet, as indicated on the appropriate "
                           "airport chart."},
    Hint{Field::txtRCR, "Enter the Runway Condition Rating (0 to 23)/ Runway Surface Covering "
                        "(tenths of an inch). See Help for aditional info"},
    Hint{Field::txtSlope, "Enter the Runway Slope in degrees (-3 to 3, indicated on the "
                          "appropriate airport chart)."},
};

// Focus changes that leave the focus with its control: the window losing or regaining
// activation, a popup (a list, a context menu) opening or closing, the menu bar taking the
// keyboard and giving it back.
bool keepsFocus(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

template <std::size_t N, typename Row>
const Row* rowOf(const std::array<Row, N>& table, const FrmBack& window, const QObject* box)
{
    for (const Row& row : table) {
        if (window.textBox(row.field) == box)
            return &row;
    }
    return nullptr;
}

} // namespace

// Drops the mouse press, release or wheel turn being delivered right now. When a press moves
// the focus, the toolkit delivers the press itself only after the focus change, box and all;
// on the desktop the release came while the box was up and never reaches the button, which
// would be left pressed down.
class InFlightInput : public QObject
{
public:
    explicit InFlightInput(QObject* parent) : QObject(parent) {}

    void drop()
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { qApp->removeEventFilter(this); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            qApp->removeEventFilter(this);
            return true;
        default:
            return false;
        }
    }
};

ChecksHints::ChecksHints(FrmBack& window)
    : QObject(&window), m_window(window), m_hintLine(window.control<QLineEdit>("txtDescription")),
      m_menuBar(window.menuBar()), m_inFlightInput(new InFlightInput(this))
{
    for (const RangeCheck& rule : rangeChecks) {
        QLineEdit* box = window.textBox(rule.field);
        box->installEventFilter(this);
        if (rule.when == Examined::OnChange)
            connect(box, &QLineEdit::textChanged, this, [this, &rule] { check(rule); });
    }
    for (const Hint& hint : hints)
        window.textBox(hint.field)->installEventFilter(this);
    m_menuBar->installEventFilter(this);
}

bool ChecksHints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (watched == m_menuBar) {
        // The focus went from the menu bar to a control other than the field it had come from:
        // that field has now lost it.
        if (event->type() == QEvent::FocusOut && !keepsFocus(reason) && m_focusHolder &&
            QApplication::focusWidget() != m_focusHolder)
            lostFocus(m_focusHolder, reason);
        return false;
    }
    auto* box = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusIn)
        gotFocus(box);
    else
        lostFocus(box, reason);
    return false;
}

void ChecksHints::gotFocus(QLineEdit* box)
{
    if (box == m_focusHolder)
        return; // back after a box, a popup, the menu bar or another window
    m_focusHolder = box;
    if (const Hint* hint = rowOf(hints, m_window, box))
        setHint(qText(hint->text));
}

void ChecksHints::lostFocus(QLineEdit* box, Qt::FocusReason reason)
{
    if (keepsFocus(reason))
        return;
    if (box == m_focusHolder)
        m_focusHolder = nullptr;
    const RangeCheck* rule = rowOf(rangeChecks, m_window, box);
    if (!rule || rule->when != Examined::OnLeaving || m_checking)
        return;
    if (!check(*rule))
        answerPress(reason);
    if (rule->emptiesHintLine)
        m_hintLine->clear();
}

bool ChecksHints::pressMovesFocusTo(QWidget* control)
{
    m_pressAnswered = false;
    control->setFocus(Qt::ShortcutFocusReason);
    return !std::exchange(m_pressAnswered, false);
}

// The mouse press or access key whose focus move made the check fail.
void ChecksHints::answerPress(Qt::FocusReason reason)
{
    if (reason == Qt::MouseFocusReason)
        m_inFlightInput->drop();
    else if (reason == Qt::ShortcutFocusReason)
        m_pressAnswered = true;
}

// The check's own writes cannot start another check: the replacement text passes its own
// check, so the heading's run on its emptied text would find nothing either.
bool ChecksHints::check(const RangeCheck& rule)
{
    if (m_checking || inRange(m_window, rule))
        return true;
    report(rule);
    return false;
}

void ChecksHints::report(const RangeCheck& rule)
{
    const QScopedValueRollback checking(m_checking, true);
    m_window.platform().showMessage(rule.message, MessageKind::Information);
    m_window.setText(rule.field, rule.replacement);
    QLineEdit* box = m_window.textBox(rule.field);
    // A field on the hidden page cannot take the focus.
    if (rule.focusBack && box->isVisibleTo(&m_window))
        box->setFocus(Qt::OtherFocusReason);
}

void ChecksHints::setHint(const QString& hint)
{
    m_hintLine->setText(hint);
}
