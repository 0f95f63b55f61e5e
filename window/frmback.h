#pragma once

#include "computation/numberforms.h"
#include "computation/toldcard.h"
#include "computation/unitchange.h"
#include "window/platform.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

class QLineEdit;
class PictureBox;
class TabStrip;
struct ControlEntry;

// The main window frmBack: the tab strip with the TOLD Card and Checklist pages, every control
// built from the control table, and the menu bar. It is the card: the ToldCard reads and
// writes the widgets themselves, so a write raises the widgets' change handling at once.
class FrmBack : public QMainWindow, public ToldCard
{
    Q_OBJECT

public:
    explicit FrmBack(Platform& platform, QWidget* parent = nullptr);
    ~FrmBack() override;

    // The Load of the window: the beep, the warning, the splash window and the start-up values.
    void load();
    // Brings the conditions back to their defaults, empties every result and puts the focus on
    // the pressure altitude.
    void resetCard();
    // Shows the window, restored if minimised, in front and active; a window that is already
    // shown keeps its card as it was.
    void showCard();
    // Opens the About window, or brings the one already open to the front.
    void showAbout();

    // The control of that name, or nullptr (also menu items: control<QAction>("mnuQuit")).
    template <typename T = QWidget> T* control(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name), Qt::FindChildrenRecursively);
    }
    QLineEdit* textBox(Field field) const;
    PictureBox* pictureBox(Field field) const;
    TabStrip* tabStrip() const { return m_tabStrip; }

    UnitChangeState& unitChange() { return m_unitChange; }
    Platform& platform() const { return m_platform; }
    // The user's number format, read once when the window is created.
    const NumberFormat& numberFormat() const { return m_numberFormat; }
    // The program folder whose Resources the window reads; the program's own by default.
    const std::filesystem::path& folder() const { return m_folder; }
    void setFolder(const std::filesystem::path& folder) { m_folder = folder; }

    // ToldCard
    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    void clearPicture(Field field) override;
    void printLine(Field field, std::string_view line) override;
    WeightUnit weightUnit() const override;
    TemperatureUnit temperatureUnit() const override;
    bool applyShown() const override;

private:
    void createControls();
    QWidget* createControl(const ControlEntry& entry, QWidget* container);
    void setTabOrder();
    void createMenus();
    void connectHandlers();
    template <typename Behaviour> Behaviour& keep(Behaviour* behaviour)
    {
        m_behaviours.emplace_back(behaviour);
        return *behaviour;
    }

    void fillLists();
    void setStartColours();
    void showSplash();

    Platform& m_platform;
    UnitChangeState m_unitChange;
    NumberFormat m_numberFormat;
    std::filesystem::path m_folder;
    TabStrip* m_tabStrip = nullptr;
    std::array<QWidget*, fieldCount> m_fields{};
    // The behaviours that connectHandlers() makes, in that order; the last made goes first.
    std::vector<std::unique_ptr<QObject>> m_behaviours;
};

// Creates the main window of the program, deleted when it closes, and runs its Load.
FrmBack* startCardWindow(Platform& platform);

// The user's number format as the system locale gives it.
NumberFormat systemNumberFormat();
