#pragma once
// The monitor picker: a scaled picture of the virtual desktop with a button for each monitor of the
// list, placed and sized like the monitor, a prompt, and OK and Cancel. The buttons are named
// "cmdMonitor_0", "cmdMonitor_1"... and OK and Cancel "cmdAction_0" and "cmdAction_1". Sizes
// designed in twips become pixels with the platform's twips per pixel, truncated. When a narrow
// picture would leave the prompt less than 900 twips, the dialog grows to the right to make room.

#include "monitors/MonitorArithmetic.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace quorbix {

class clsMonitors;
class DesktopPicture;

class frmMonitor : public QDialog {
    Q_OBJECT

public:
    explicit frmMonitor(QWidget* parent = nullptr);

    // The monitor set to show.
    void setMonitorClass(clsMonitors* monitors) { m_monitorClass = monitors; }
    // The form on whose monitor the dialog is centred; null for the primary monitor.
    void setOwner(const QWidget* owner) { m_owner = owner; }
    void setDialogCaption(const QString& CaptionString);
    // The chosen monitor's position in the list (from 1), or 0 unless OK was pressed.
    std::int32_t DialogResult() const { return m_result; }
    void setPrompt(const QString& PromptString);
    // Lays the dialog out, centres it and shows it modally; returns once it hides. An error means
    // that the layout failed and the dialog was not shown.
    MonitorError ShowDialog();

    // Cancel, Esc and closing the window all choose nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MonitorError layOut();
    MonitorError applyDesign(TwipScale scale);
    MonitorError copyDesktop();
    MonitorResult<QSize> pictureSize(double tx) const;
    void fitToPicture(std::int32_t minimumPromptWidth);
    void placeActionButtons(std::int32_t minimumPromptWidth);
    MonitorError placeMonitorButtons();
    QPushButton* addMonitorButton();
    void monitorClicked(std::int32_t index);
    void fitPrompt();

    clsMonitors* m_monitorClass = nullptr;
    std::int32_t m_result = 0;
    std::int32_t m_deskWidth = 0;
    std::int32_t m_deskHeight = 0;
    std::int32_t m_deskLeft = 0;
    std::int32_t m_deskTop = 0;
    const QWidget* m_owner = nullptr;
    std::int32_t m_selectedMonitor = 0;

    DesktopPicture* m_picDesktop;
    std::vector<QPushButton*> m_cmdMonitor;
    QLabel* m_lblPrompt;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};

} // namespace quorbix
