/*
 * Builds and runs the monitor picker dialog. The constructor creates the fixed widgets and the
 * first monitor button. ShowDialog must come after setMonitorClass, because layOut reads the twip
 * scale, the desktop rectangle and the monitor list through it. layOut then sizes the widgets from
 * their twip designs, sizes the desktop picture, fits the dialog around it, centres it and places
 * one button per monitor. Clicking a monitor button records its position and enables OK; OK copies
 * that position into the result, while reject sets the result to 0.
 */
#include "monitors/frmMonitor.h"

#include "monitors/DesktopPicture.h"
#include "monitors/WindowFrame.h"
#include "monitors/clsMonitors.h"

#include <QLabel>
#include <QPushButton>

namespace quorbix {

namespace {

// The picture shows a quarter of the monitor's width.
constexpr double PictureScale = 0.25;
// The prompt keeps at least this width; the dialog grows when a narrow picture would squeeze it.
constexpr double MinimumPromptTwips = 900;

struct DesignRect {
    double left, top, width, height; // twips
};
// The designed layout in twips. The dialog itself only takes its width and height from here, and
// fitToPicture later replaces both its size and the action row's top.
constexpr DesignRect DialogDesign{0, 0, 6960, 4950};
constexpr DesignRect PictureDesign{120, 120, 6705, 4005};
constexpr DesignRect MonitorButtonDesign{360, 240, 1155, 795};
constexpr DesignRect PromptDesign{120, 4290, 4005, 525};
constexpr DesignRect OKDesign{4200, 4290, 1245, 525};
constexpr DesignRect CancelDesign{5580, 4290, 1245, 525};

// Converts all four sides before touching the widget, so a failed conversion leaves the widget
// unchanged. A top-level window is only resized, because centring sets its position. At 15 twips
// per pixel, OKDesign becomes (280, 286), sized 83 x 35.
MonitorError applyRect(QWidget& widget, const DesignRect& design, TwipScale scale) {
    const MonitorValue left = pixelsFromTwips(design.left, scale.x);
    const MonitorValue top = pixelsFromTwips(design.top, scale.y);
    const MonitorValue width = pixelsFromTwips(design.width, scale.x);
    const MonitorValue height = pixelsFromTwips(design.height, scale.y);
    for (const MonitorValue& step : {left, top, width, height}) {
        if (step.failed()) {
            return step.error;
        }
    }
    if (widget.isWindow()) {
        widget.resize(width.value, height.value);
    } else {
        widget.setGeometry(left.value, top.value, width.value, height.value);
    }
    return MonitorError::None;
}

} // namespace

// Every child widget is created with this dialog as its parent, so Qt deletes them together with
// it. The texts set here remain unless setPrompt and setDialogCaption replace them.
frmMonitor::frmMonitor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_picDesktop(new DesktopPicture(this)), m_lblPrompt(new QLabel(QStringLiteral("Prompt"), this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmMonitor"));
    setWindowTitle(QStringLiteral("Caption"));
    m_picDesktop->setObjectName(QStringLiteral("picDesktop"));
    m_lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    m_lblPrompt->setWordWrap(true);
    m_lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cmdOK->setObjectName(QStringLiteral("cmdAction_0"));
    m_cmdOK->setEnabled(false);
    m_cmdCancel->setObjectName(QStringLiteral("cmdAction_1"));
    // The first monitor button is created here so that applyDesign has one to size, and
    // placeMonitorButtons reuses it for the first monitor. It is shown here, so with an empty list
    // it stays visible with the label "Monitor".
    addMonitorButton()->setText(QStringLiteral("Monitor"));
    m_cmdMonitor.front()->show();

    // The selection is copied only when OK is clicked, so clicking a monitor and then Cancel still
    // yields 0.
    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        m_result = m_selectedMonitor;
        accept();
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmMonitor::reject);
}

void frmMonitor::setDialogCaption(const QString& CaptionString) {
    setWindowTitle(CaptionString);
}

void frmMonitor::setPrompt(const QString& PromptString) {
    m_lblPrompt->setText(PromptString);
}

MonitorError frmMonitor::ShowDialog() {
    const MonitorError error = layOut();
    if (error != MonitorError::None) {
        return error;
    }
    // The return code of exec is not used; the choice is read afterwards through DialogResult.
    exec();
    return MonitorError::None;
}

void frmMonitor::reject() {
    // Resets the result even after an earlier OK, in case the same dialog is shown again.
    // m_selectedMonitor is kept, but only OK copies it into the result.
    m_result = 0;
    QDialog::reject();
}

void frmMonitor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs on every show, so the label follows the OK button's final position.
    fitPrompt();
    // Centred before it was shown, the dialog was measured without the frame where that comes late.
    whenFrameKnown(*this, [this] {
        if (m_monitorClass != nullptr) {
            m_monitorClass->CenterFormOnMonitor(*this, m_owner);
        }
    });
}

void frmMonitor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Keeps the prompt ending at OK's left edge after any resize.
    fitPrompt();
}

// The order matters. Design sizes come first, and the desktop is copied before the picture is
// sized and scaled from it. The dialog is fitted to the picture before it is centred, and the
// monitor buttons go on last, positioned through the picture's scale. An error stops the layout
// where it is, leaving the dialog partly laid out.
MonitorError frmMonitor::layOut() {
    if (m_monitorClass == nullptr) {
        return MonitorError::ObjectNotSet;
    }
    const MonitorResult<TwipScale> scale = readTwipScale(m_monitorClass->platform());
    if (scale.failed()) {
        return scale.error;
    }
    if (const MonitorError error = applyDesign(scale.value); error != MonitorError::None) {
        return error;
    }
    if (const MonitorError error = copyDesktop(); error != MonitorError::None) {
        return error;
    }
    const MonitorResult<QSize> picture = pictureSize(scale.value.x);
    if (picture.failed()) {
        return picture.error;
    }
    m_picDesktop->resize(picture.value);
    if (const MonitorError error = m_picDesktop->setScale(m_deskLeft, m_deskTop, m_deskWidth, m_deskHeight);
        error != MonitorError::None) {
        return error;
    }
    // 900 twips at 15 twips per pixel is 60 pixels.
    const MonitorValue minimumPromptWidth = pixelsFromTwips(MinimumPromptTwips, scale.value.x);
    if (minimumPromptWidth.failed()) {
        return minimumPromptWidth.error;
    }
    fitToPicture(minimumPromptWidth.value);
    // Centred before showing so the window opens on the right monitor; showEvent centres it again
    // once the frame is known.
    m_monitorClass->CenterFormOnMonitor(*this, m_owner);
    return placeMonitorButtons();
}

MonitorError frmMonitor::copyDesktop() {
    // Reads the four desktop values through member-function pointers, each a fresh system query.
    // The first failure stops the loop, and the fields already read are kept.
    for (const auto& [field, read] : {std::pair{&m_deskHeight, &clsMonitors::DesktopHeight},
                                      std::pair{&m_deskWidth, &clsMonitors::DesktopWidth},
                                      std::pair{&m_deskLeft, &clsMonitors::DesktopLeft},
                                      std::pair{&m_deskTop, &clsMonitors::DesktopTop}}) {
        const MonitorValue value = (m_monitorClass->*read)();
        if (value.failed()) {
            return value.error;
        }
        *field = value.value;
    }
    return MonitorError::None;
}

// The width is a quarter of the dialog's monitor's width, or of the desktop width when no entry
// matches or the match is 0 wide. Take a 1920 x 1080 desktop on one 1920-wide monitor at 15 twips
// per pixel: the width is 480 and 1920 / 15 is 128. The desktop is landscape, so k is 0.5, and the
// height is 1080 * 128 / 480 * 0.5 = 144.
MonitorResult<QSize> frmMonitor::pictureSize(double tx) const {
    // A quarter of the width of the monitor that holds the dialog, which is not visible yet.
    const MonitorValue hwnd = m_monitorClass->platform().WindowHandle(*this);
    if (hwnd.failed()) {
        return {{}, hwnd.error};
    }
    const std::int32_t hMonitor = m_monitorClass->GetMonitorFromWindow(hwnd.value, MONITOR_DEFAULTTOPRIMARY);
    std::int32_t monitorWidth = 0;
    for (const MonitorList::Entry& monitor : m_monitorClass->Monitors()) {
        if (monitor->Handle() == hMonitor) {
            monitorWidth = monitor->Width();
            break;
        }
    }
    if (monitorWidth == 0) {
        monitorWidth = m_deskWidth;
    }
    const double width = monitorWidth * PictureScale;
    // Reached when both the monitor width and the desktop width are 0; the height below divides by
    // this width.
    if (width == 0) {
        return {{}, MonitorError::DivisionByZero};
    }
    // The height does not follow the desktop's aspect ratio; this is the picture's long-standing shape.
    const MonitorValue roundedTx = nearest(tx);
    if (roundedTx.failed()) {
        return {{}, roundedTx.error};
    }
    const MonitorValue deskWidthOverTx = truncDiv(m_deskWidth, roundedTx.value);
    if (deskWidthOverTx.failed()) {
        return {{}, deskWidthOverTx.error};
    }
    const double k = m_deskWidth > m_deskHeight ? PictureScale * 2 : PictureScale * 3;
    const double height = m_deskHeight * (deskWidthOverTx.value / width) * k;
    const MonitorValue roundedWidth = nearest(width);
    const MonitorValue roundedHeight = nearest(height);
    if (roundedWidth.failed() || roundedHeight.failed()) {
        return {{}, MonitorError::Overflow};
    }
    return {QSize(roundedWidth.value, roundedHeight.value)};
}

void frmMonitor::fitToPicture(std::int32_t minimumPromptWidth) {
    // The outside is 20 pixels wider than the picture and the frame keeps its own thickness. Creating
    // the window first lets the frame be measured, where the system can tell it before it is shown.
    winId();
    // The difference between the outer and inner sizes, which is the thickness of the window's
    // borders and title bar.
    const QSize frame = frameGeometry().size() - size();
    // For example, a 480 x 144 picture, a 35-pixel OK button and a frame 16 pixels wider than the
    // client area give a client area of 484 x 203.
    resize(m_picDesktop->width() + 20 - frame.width(), 24 + m_cmdOK->height() + m_picDesktop->height());
    // The prompt, OK and Cancel share one row 8 pixels below the picture; placeActionButtons sets
    // their x positions.
    const int actionTop = m_picDesktop->y() + m_picDesktop->height() + 8;
    for (QWidget* control : {static_cast<QWidget*>(m_lblPrompt), static_cast<QWidget*>(m_cmdOK),
                             static_cast<QWidget*>(m_cmdCancel)}) {
        control->move(control->x(), actionTop);
    }
    placeActionButtons(minimumPromptWidth);
    // Locks the final size so the user cannot resize the dialog.
    setFixedSize(size());
}

MonitorError frmMonitor::applyDesign(TwipScale scale) {
    const std::pair<QWidget*, DesignRect> design[] = {
        {this, DialogDesign},
        {m_picDesktop, PictureDesign},
        {m_cmdMonitor.front(), MonitorButtonDesign},
        {m_lblPrompt, PromptDesign},
        {m_cmdOK, OKDesign},
        {m_cmdCancel, CancelDesign},
    };
    // The first failure stops the loop, so later widgets keep their earlier geometry.
    for (const auto& [widget, rect] : design) {
        if (const MonitorError error = applyRect(*widget, rect, scale); error != MonitorError::None) {
            return error;
        }
    }
    return MonitorError::None;
}

// Cancel sits 8 pixels in from the right edge and OK 8 pixels left of Cancel. With a dialog width
// of 484, Cancel is at 393 and OK at 302, which leaves the prompt at x 8 with 294 pixels, so a
// 60-pixel minimum needs no widening.
void frmMonitor::placeActionButtons(std::int32_t minimumPromptWidth) {
    m_cmdCancel->move(width() - 8 - m_cmdCancel->width(), m_cmdCancel->y());
    m_cmdOK->move(m_cmdCancel->x() - 8 - m_cmdOK->width(), m_cmdOK->y());
    // A narrow picture leaves no room for the prompt: widen the dialog, OK and Cancel stay at the right.
    const int shortfall = minimumPromptWidth - (m_cmdOK->x() - m_lblPrompt->x());
    if (shortfall > 0) {
        resize(width() + shortfall, height());
        m_cmdCancel->move(m_cmdCancel->x() + shortfall, m_cmdCancel->y());
        m_cmdOK->move(m_cmdOK->x() + shortfall, m_cmdOK->y());
    }
    fitPrompt();
}

// Buttons are paired with monitors in list order: the first button is reused and the others are
// created. Each button is placed by its monitor's desktop rectangle, and a failure stops the rest
// while earlier buttons stay shown. Button n is labelled "Monitor n+1", which matches the result
// it yields.
MonitorError frmMonitor::placeMonitorButtons() {
    std::size_t index = 0;
    for (const MonitorList::Entry& monitor : m_monitorClass->Monitors()) {
        QPushButton* button = index == 0 ? m_cmdMonitor.front() : addMonitorButton();
        const MonitorError error = m_picDesktop->place(*button, monitor->Left(), monitor->Top(),
                                                       monitor->Width(), monitor->Height());
        if (error != MonitorError::None) {
            return error;
        }
        button->show();
        button->setText(QStringLiteral("Monitor ") + QString::number(index + 1));
        ++index;
    }
    return MonitorError::None;
}

// The index captured by the click handler is the button's position in m_cmdMonitor, which equals
// its monitor's list position minus 1. Each new button is a child of the picture and stays hidden
// until it is placed.
QPushButton* frmMonitor::addMonitorButton() {
    const auto index = static_cast<std::int32_t>(m_cmdMonitor.size());
    auto* button = new QPushButton(m_picDesktop);
    button->setObjectName(QStringLiteral("cmdMonitor_") + QString::number(index));
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, index] { monitorClicked(index); });
    m_cmdMonitor.push_back(button);
    return button;
}

// Bolds only the clicked button and stores its 1-based position, so index 0 selects monitor 1.
// Focus then moves to OK.
void frmMonitor::monitorClicked(std::int32_t index) {
    m_cmdOK->setEnabled(true);
    for (std::size_t member = 0; member < m_cmdMonitor.size(); ++member) {
        QFont font = m_cmdMonitor[member]->font();
        font.setBold(static_cast<std::int32_t>(member) == index);
        m_cmdMonitor[member]->setFont(font);
    }
    m_selectedMonitor = index + 1;
    m_cmdOK->setFocus();
}

void frmMonitor::fitPrompt() {
    // The prompt spans from its own left edge to OK's left edge and keeps its height; word wrap
    // fills that width.
    m_lblPrompt->resize(m_cmdOK->x() - m_lblPrompt->x(), m_lblPrompt->height());
}

} // namespace quorbix
