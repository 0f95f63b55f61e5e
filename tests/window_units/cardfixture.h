#pragma once

#include "tests/support/recordingplatform.h"
#include "window/frmback.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

// The main window after its Load, the splash window passed, shown and active with the focus in
// txtPA, as the user first finds it. Message boxes are recorded and return at once.
struct CardWindow
{
    CardWindow()
    {
        window.load();
        if (QWidget* splash = window.findChild<QWidget*>("frmSplash"))
            splash->close();
        active = QTest::qWaitForWindowActive(&window);
        platform.boxes.clear(); // the start-up warning
    }

    QLineEdit* box(Field field) const { return window.textBox(field); }
    std::string text(Field field) const { return window.text(field); }
    QLineEdit* lineEdit(const char* name) const { return window.control<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return window.control<QComboBox>(name); }
    QPushButton* applyButton() const { return window.control<QPushButton>("cmdAPPLY"); }
    std::string focusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "";
    }

    // Puts the focus on a field and types into it, one keystroke at a time.
    void typeInto(Field field, const char* keys)
    {
        box(field)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box(field), keys);
    }

    RecordingPlatform platform;
    FrmBack window{platform};
    bool active = false;
};

// Records every change of the named text boxes, in order, as "name=text".
class ChangeLog
{
public:
    ChangeLog(const CardWindow& card, const std::vector<const char*>& names)
    {
        for (const char* name : names) {
            QObject::connect(card.lineEdit(name), &QLineEdit::textChanged, &m_context,
                             [this, name](const QString& text) {
                                 changes.push_back(std::string(name) + "=" + text.toStdString());
                             });
        }
    }

    std::vector<std::string> changes;

private:
    QObject m_context; // ends the recording with the log
};
