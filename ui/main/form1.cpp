/*
 * Builds the main window's widgets, lays them out and wires their signals, then serves as the
 * MainWindowView that the model reads and writes and as the MainWindow that the build driver
 * locks, points and shows. The constructor runs createControls first, because the layout, the
 * connections and the list actions all use the widget pointers it stores. Every command button
 * goes through runCommand, which first runs any check left pending by eventFilter when the focus
 * left a year or weeks box; list-changing commands also go through runListEdit, which records them
 * in m_history for undo. load() applies the skin, the settings and the stored options after
 * construction, and closeEvent writes the settings back before emitting unloaded.
 */
#include "ui/main/form1.h"

#include "model/windowsettings.h"
#include "shell/qt/applicationicon.h"
#include "shell/qt/busycursor.h"
#include "shell/qt/handpointer.h"
#include "shell/qt/skin.h"
#include "shell/qt/splash.h"
#include "shell/qt/windowutils.h"
#include "ui/main/datacommands.h"
#include "ui/main/form1accessibility.h"
#include "ui/main/itemlist.h"
#include "ui/main/periodchecks.h"
#include "ui/main/selectalllineedit.h"
#include "ui/main/spreadsheetcheck.h"

#include <algorithm>
#include <exception>

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace penmoor {

namespace {

QString fromUtf8(std::string_view text)
{
    // The size is passed explicitly because a string_view need not end in a NUL.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Room for a year or a number of weeks, with a digit to spare.
int numberBoxWidth(const QLineEdit& box)
{
    const QMargins margins = box.textMargins();
    // Six zeros' width plus both text margins plus 12 pixels: with a 7-pixel digit and margins of
    // 2 and 2, that is 42 + 4 + 12 = 58.
    return box.fontMetrics().horizontalAdvance(QStringLiteral("000000")) + margins.left() + margins.right() + 12;
}

} // namespace

// Members initialise in their declared order, and m_options, m_editor and m_history take the
// earlier members, so m_options must stay declared after m_settings and m_currentYear, and before
// the editor and the history.
Form1::Form1(Form1Setup setup, QWidget* parent)
    : QWidget(parent)
    , m_settings(setup.settings)
    , m_dialogs(setup.dialogs)
    , m_spreadsheets(setup.spreadsheets)
    , m_programFolder(std::move(setup.programFolder))
    , m_currentYear(std::move(setup.currentYear))
    , m_random(std::move(setup.random))
    , m_openPage(std::move(setup.openPage))
    , m_splashTime(setup.splashTime)
    , m_options(m_settings, *this, m_currentYear)
    , m_editor(m_options, *this, *this, m_dialogs)
    , m_history(m_options, *this)
{
    setObjectName(QStringLiteral("Form1"));
    // Must run first: the steps after it read m_boxes, m_optionButtons and the button pointers it
    // fills in.
    createControls();
    describeControls(*this);
    layOutControls();
    connectControls();
    addListActions();
}

Form1::~Form1() = default;

void Form1::createControls()
{
    // Stores each box at its enum's index, which is where box() looks it up.
    const auto makeBox = [this](QWidget* parent, TextBox which) {
        auto* edit = new SelectAllLineEdit(parent);
        edit->setObjectName(fromUtf8(controlName(which)));
        m_boxes[static_cast<std::size_t>(which)] = edit;
        return edit;
    };
    const auto makeButton = [](QWidget* parent, const char* name, const char* caption) {
        auto* button = new QPushButton(tr(caption), parent);
        button->setObjectName(QLatin1String(name));
        // Enter on a focused button clicks that button, not the window's default one.
        button->setAutoDefault(true);
        return button;
    };

    m_frame6 = new QGroupBox(tr("Company &Name"), this);
    m_frame6->setObjectName(QStringLiteral("Frame6"));
    makeBox(m_frame6, TextBox::Text1);

    m_frame4 = new QGroupBox(tr("Template It&ems"), this);
    m_frame4->setObjectName(QStringLiteral("Frame4"));
    m_list1 = new ItemList(m_frame4);
    m_list1->setObjectName(QStringLiteral("List1"));
    const std::array<const char*, 3> editCaptions
        = { "&Insert New Below Selected", "&Rename Selected", "&Delete Selected" };
    // The three buttons share the object name "PushButton2" and are told apart by their index, in
    // the order of editCaptions: 0 inserts, 1 renames, 2 deletes.
    for (std::size_t index = 0; index < m_pushButton2.size(); ++index) {
        m_pushButton2[index] = makeButton(m_frame4, "PushButton2", editCaptions[index]);
        // The control array's index, as the click handler receives it.
        m_pushButton2[index]->setProperty("index", static_cast<int>(index));
    }
    m_pushButton3 = makeButton(m_frame4, "PushButton3", "Restore Defa&ult Template Items");

    m_frame1 = new QGroupBox(tr("&How often?"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    const auto makeOption = [this](OptionButton which, const char* caption) {
        auto* radio = new QRadioButton(tr(caption), m_frame1);
        radio->setObjectName(fromUtf8(controlName(which)));
        m_optionButtons[static_cast<std::size_t>(which)] = radio;
    };
    // Created in the order month, year, week, but stored by enum value, so this order decides
    // nothing about lookup.
    makeOption(OptionButton::Option3, "By &Month");
    makeOption(OptionButton::Option1, "By &Year");
    makeOption(OptionButton::Option2, "By &Week");
    // Text6 and Text7 belong to the month row, Text2 and Text3 to the year row, and Text4 to the
    // week row (see the rows laid out below).
    makeBox(m_frame1, TextBox::Text6);
    makeBox(m_frame1, TextBox::Text7);
    makeBox(m_frame1, TextBox::Text2);
    makeBox(m_frame1, TextBox::Text3);
    makeBox(m_frame1, TextBox::Text4);
    m_label2 = new QLabel(tr("to"), m_frame1);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label3 = new QLabel(tr("to"), m_frame1);
    m_label3->setObjectName(QStringLiteral("Label3"));

    m_pushButton5 = makeButton(this, "PushButton5", "&Clear/Reset Data");
    m_pushButton6 = makeButton(this, "PushButton6", "Load &Sample/Example Data");
    m_pushButton22 = makeButton(this, "PushButton22", "S&tart Creating Template");
    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    m_statusLine->setAlignment(Qt::AlignCenter);
    // Enter anywhere in the window starts a build, unless a focused button takes it.
    m_pushButton22->setDefault(true);
}

void Form1::layOutControls()
{
    auto* companyLayout = new QHBoxLayout(m_frame6);
    companyLayout->addWidget(box(TextBox::Text1));

    // The list with its four buttons in a column beside it.
    auto* itemsLayout = new QHBoxLayout(m_frame4);
    itemsLayout->addWidget(m_list1, 1);
    auto* editorButtons = new QVBoxLayout;
    for (QPushButton* button : m_pushButton2) {
        editorButtons->addWidget(button);
    }
    // A gap one line high sets the restore button apart from the three edit buttons.
    editorButtons->addSpacing(fontMetrics().height());
    editorButtons->addWidget(m_pushButton3);
    editorButtons->addStretch(1);
    itemsLayout->addLayout(editorButtons);
    // Wide enough for the longest default name; a few lines at least, so that the window fits
    // a small or scaled screen, and a screenful when there is room (ItemList's size hint).
    m_list1->setMinimumSize(
        m_list1->fontMetrics().horizontalAdvance(QStringLiteral("ESSENTIAL OPERATING DATA (non cash flow information)"))
            + 2 * m_list1->frameWidth() + 24,
        m_list1->fontMetrics().lineSpacing() * 5);

    // The three period rows, their boxes in aligned columns.
    auto* periodLayout = new QGridLayout(m_frame1);
    // The "to" label and the second box are placed only when both are given; the week row has a
    // single box.
    const auto addPeriodRow = [&](int row, OptionButton which, TextBox first, QLabel* to, std::optional<TextBox> last) {
        periodLayout->addWidget(option(which), row, 0);
        periodLayout->addWidget(box(first), row, 1);
        if (to && last) {
            periodLayout->addWidget(to, row, 2, Qt::AlignCenter);
            periodLayout->addWidget(box(*last), row, 3);
        }
    };
    addPeriodRow(0, OptionButton::Option3, TextBox::Text6, m_label2, TextBox::Text7);
    addPeriodRow(1, OptionButton::Option1, TextBox::Text2, m_label3, TextBox::Text3);
    addPeriodRow(2, OptionButton::Option2, TextBox::Text4, nullptr, std::nullopt);
    for (const TextBox number : { TextBox::Text2, TextBox::Text3, TextBox::Text4, TextBox::Text6, TextBox::Text7 }) {
        box(number)->setFixedWidth(numberBoxWidth(*box(number)));
    }
    // Column 0 is as wide as the month option plus one line's height, and column 4 takes any spare
    // width, so the boxes stay packed to the left.
    periodLayout->setColumnMinimumWidth(0, option(OptionButton::Option3)->sizeHint().width() + fontMetrics().height());
    periodLayout->setColumnStretch(4, 1);

    // Some styles fit a button tightly around its caption; a character's width of air on each
    // side reads better. A larger font later (the skin) still widens the button beyond this.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // For example, a size hint of 100 with an average character width of 7 gives a minimum of
        // 114.
        button->setMinimumWidth(button->sizeHint().width() + 2 * button->fontMetrics().averageCharWidth());
    }

    auto* commands = new QHBoxLayout;
    commands->addWidget(m_pushButton5);
    commands->addWidget(m_pushButton6);
    // The status line fills the room between the commands, so a new text needs no new layout.
    commands->addWidget(m_statusLine, 1);
    commands->addWidget(m_pushButton22);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(m_frame6);
    contentLayout->addWidget(m_frame4, 1);
    contentLayout->addWidget(m_frame1);
    contentLayout->addSpacing(fontMetrics().height() / 2);
    contentLayout->addLayout(commands);
    layOutScrollable(*this, content);

    // Keyboard order: top to bottom, left to right, as the window reads.
    QWidget* previous = box(TextBox::Text1);
    for (QWidget* next : std::initializer_list<QWidget*> { m_list1, m_pushButton2[0], m_pushButton2[1],
             m_pushButton2[2], m_pushButton3, option(OptionButton::Option3), box(TextBox::Text6), box(TextBox::Text7),
             option(OptionButton::Option1), box(TextBox::Text2), box(TextBox::Text3), option(OptionButton::Option2),
             box(TextBox::Text4), m_pushButton5, m_pushButton6, m_pushButton22 }) {
        // Each call links one pair, so chaining previous into next builds the whole order.
        setTabOrder(previous, next);
        previous = next;
    }
}

void Form1::connectControls()
{
    // The year, week and month boxes are stored on each text change, not on leaving; the company
    // name box is not stored here.
    for (const TextBox stored : { TextBox::Text2, TextBox::Text3, TextBox::Text4, TextBox::Text6, TextBox::Text7 }) {
        connect(box(stored), &QLineEdit::textChanged, this,
            [this, stored](const QString& text) { StoreBoxText(m_settings, stored, text.toStdString()); });
    }
    for (const TextBox checked : { TextBox::Text2, TextBox::Text3, TextBox::Text4 }) {
        // Only the year and weeks boxes are filtered; the month boxes get no check on leaving.
        box(checked)->installEventFilter(this);
    }
    // A click on an option, or an option turned on by the program, stores all three states.
    for (QRadioButton* radio : m_optionButtons) {
        // A switch toggles two buttons, one off and one on, so acting only on the one turned on
        // stores the states once per switch.
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                StoreOptionStates(m_settings, *this);
            }
        });
    }

    for (QPushButton* button : m_pushButton2) {
        const int index = button->property("index").toInt();
        // The caption names the undo step, and the index tells the editor which of the three
        // commands to run.
        connect(button, &QPushButton::clicked, this, [this, button, index] {
            runListEdit(button->text(), [this, index] { m_editor.PushButton2_Click(index); });
        });
    }
    connect(m_pushButton3, &QPushButton::clicked, this,
        [this] { runListEdit(m_pushButton3->text(), [this] { m_editor.PushButton3_Click(); }); });
    // Clear/Reset goes through runListEdit because it may change the list; Load Sample goes only
    // through runCommand and so adds no undo step.
    connect(m_pushButton5, &QPushButton::clicked, this,
        [this] { runListEdit(m_pushButton5->text(), [this] { ClearResetData(*this, m_editor, m_dialogs); }); });
    connect(m_pushButton6, &QPushButton::clicked, this,
        [this] { runCommand([this] { LoadSampleData(*this, m_dialogs); }); });
    connect(m_pushButton22, &QPushButton::clicked, this, [this] {
        runCommand([this] {
            // Before setStartCommand has been called, a click does nothing. The busy cursor lasts
            // for the command, and the empty step then clears the status line.
            if (m_startCommand) {
                const BusyCursor busy;
                m_startCommand();
                showProgress({});
            }
        });
    });
    // Double-clicking an entry renames it.
    connect(m_list1, &QListView::doubleClicked, m_pushButton2[ItemEditor::RenameSelected], &QPushButton::click);
    // The Help key opens the user guide shipped beside the program.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    // The page path is worked out on every press from the program folder.
    connect(help, &QShortcut::activated, this, [this] { m_openPage(userGuidePath(m_programFolder)); });
}

void Form1::addListActions()
{
    const auto add = [this](const QString& text, const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                         const std::function<void()>& handler) {
        // Parented to the list, so each action goes away with it; with WidgetShortcut its keys act
        // only while the list has the focus.
        auto* action = new QAction(text, m_list1);
        action->setShortcuts(keys);
        action->setShortcutContext(context);
        connect(action, &QAction::triggered, this, handler);
        m_list1->addAction(action);
    };
    const auto addSeparator = [this] {
        auto* separator = new QAction(m_list1);
        separator->setSeparator(true);
        m_list1->addAction(separator);
    };
    // Goes through the button's click, so the key or menu entry takes the same pending-check and
    // undo path as the button.
    const auto clickOf = [](QPushButton* button) { return [button] { button->click(); }; };
    add(m_pushButton2[0]->text(), { Qt::Key_Insert }, Qt::WidgetShortcut, clickOf(m_pushButton2[0]));
    add(m_pushButton2[1]->text(), { Qt::Key_F2 }, Qt::WidgetShortcut, clickOf(m_pushButton2[1]));
    add(m_pushButton2[2]->text(), { Qt::Key_Delete }, Qt::WidgetShortcut, clickOf(m_pushButton2[2]));
    addSeparator();
    add(tr("Move &Up"), { Qt::ALT | Qt::Key_Up }, Qt::WidgetShortcut,
        [this] { runListEdit(tr("Move Up"), [this] { m_editor.moveSelected(-1); }); });
    add(tr("Move Dow&n"), { Qt::ALT | Qt::Key_Down }, Qt::WidgetShortcut,
        [this] { runListEdit(tr("Move Down"), [this] { m_editor.moveSelected(1); }); });
    addSeparator();
    // Undo and redo work wherever the focus is, except in a box, which undoes its own typing.
    QAction* undo = m_history.stack().createUndoAction(m_list1, tr("&Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = m_history.stack().createRedoAction(m_list1, tr("Re&do"));
    redo->setShortcuts({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    for (QAction* step : { undo, redo }) {
        step->setShortcutContext(Qt::WindowShortcut);
        m_list1->addAction(step);
    }
    addSeparator();
    add(m_pushButton3->text(), {}, Qt::WidgetShortcut, clickOf(m_pushButton3));
    // The context menu shows the list's actions in the order they were added, separators included.
    m_list1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Form1::load()
{
    // The size is settled before centring, so the window is centred at its real size.
    adjustSize();
    CenterForm(*this);
    ApplySkin(*this, m_programFolder);
    setWindowTitle(QStringLiteral("Penmoor"));
    setWindowIcon(applicationIcon());
    // Drawing stays off while the settings and the options fill the widgets, and comes back on
    // before the spreadsheet check may show a dialog.
    lockDrawing();
    m_customPointer = loadHandPointer(m_programFolder);
    // Only the buttons get the hand pointer; putPointersAside later hides these while the
    // hourglass shows.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setCursor(m_customPointer);
    }
    OpenMakerPage(m_random, m_programFolder, m_openPage);
    m_splash = std::make_unique<Splash>(m_settings, m_programFolder, m_splashTime);
    m_splash->SplashShow();
    LoadWindowSettings(m_settings, *this, m_currentYear());
    m_options.LoadOptions(LoadMode::FromStore);
    unlockDrawing();
    CheckExcelInstalled(m_spreadsheets, m_dialogs);
}

void Form1::setStartCommand(std::function<void()> command)
{
    m_startCommand = std::move(command);
}

void Form1::writeSettings()
{
    settlePeriodBoxes(*this, m_currentYear());
    try {
        m_options.SaveOptions();
    } catch (const std::exception& error) {
        // The failure is shown as an OK message and not thrown on, so the close goes ahead anyway.
        m_dialogs.showMessage({ error.what(), MessageButtons::Ok, MessageIcon::Exclamation,
            std::string(kApplicationTitle), DialogAnswer::Ok });
    }
}

bool Form1::ValidateYear(TextBox which)
{
    return penmoor::ValidateYear(*this, which, m_dialogs, m_currentYear());
}

bool Form1::ValidateWeeks(TextBox which)
{
    return penmoor::ValidateWeeks(*this, which, m_dialogs);
}

bool Form1::CheckPeriodOptions()
{
    const std::optional<TextBox> problem = penmoor::CheckPeriodOptions(*this, m_dialogs, m_currentYear());
    if (problem) {
        // The focus goes back to the box at fault, and true then tells the caller that a problem
        // was found.
        box(*problem)->setFocus(Qt::OtherFocusReason);
    }
    return problem.has_value();
}

void Form1::replaceListEntries(std::vector<std::string> names)
{
    m_list1->replaceEntries(std::move(names));
}

int Form1::listEntryCount() const
{
    return m_list1->entryCount();
}

void Form1::setSelectedListIndex(int index)
{
    m_list1->setSelectedIndex(index);
}

int Form1::selectedListIndex() const
{
    return m_list1->selectedIndex();
}

std::string Form1::text(TextBox which) const
{
    return box(which)->text().toStdString();
}

void Form1::setText(TextBox which, std::string_view text)
{
    box(which)->setText(fromUtf8(text));
}

bool Form1::isOptionOn(OptionButton which) const
{
    return option(which)->isChecked();
}

void Form1::setOptionOn(OptionButton which, bool on)
{
    QRadioButton* radio = option(which);
    // Turning one on lets the exclusive group turn the others off.
    if (on) {
        radio->setChecked(true);
    } else if (radio->isChecked()) {
        // The group refuses to turn its one checked button off; the model needs a moment with
        // none on while it sets the three in turn.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void Form1::lockDrawing()
{
    m_drawingLocked = true;
    setUpdatesEnabled(false);
}

void Form1::unlockDrawing()
{
    // A second unlock, or one without a lock, does nothing.
    if (m_drawingLocked) {
        m_drawingLocked = false;
        setUpdatesEnabled(true);
    }
}

void Form1::setMousePointer(MousePointer pointer)
{
    // A repeated request changes nothing, so the pointers put aside are not recorded or restored
    // twice.
    if (pointer == m_pointer) {
        return;
    }
    if (pointer == MousePointer::Hourglass) {
        // The children's own pointers are cleared so that the window's wait cursor shows over them
        // as well.
        putPointersAside();
        setCursor(Qt::WaitCursor);
    } else {
        // Leaving the hourglass gives the children their pointers back; with none put aside this
        // does nothing.
        restorePointers();
        if (pointer == MousePointer::Custom) {
            setCursor(m_customPointer);
        } else {
            unsetCursor();
        }
    }
    m_pointer = pointer;
}

void Form1::showProgress(std::string_view step)
{
    const QString text = fromUtf8(step);
    m_statusLine->setText(
        m_statusLine->fontMetrics().elidedText(text, Qt::ElideRight, std::max(m_statusLine->width(), 1)));
    m_statusLine->setToolTip(text);
    // Painted now: the step that follows keeps the event loop from doing it.
    m_statusLine->repaint();
}

void Form1::putPointersAside()
{
    // The hourglass covers the whole window, buttons and boxes included.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Only widgets of this window that have a pointer of their own are recorded; QPointer lets
        // restorePointers skip any that were deleted meanwhile.
        if (child->window() == this && child->testAttribute(Qt::WA_SetCursor)) {
            m_pointersAside.emplace_back(child, child->cursor());
            child->unsetCursor();
        }
    }
}

void Form1::restorePointers()
{
    for (const auto& [child, pointer] : m_pointersAside) {
        if (child) {
            child->setCursor(pointer);
        }
    }
    m_pointersAside.clear();
}

void Form1::show()
{
    QWidget::show();
    // Brings the window to the front and gives it the focus, not just makes it visible.
    raise();
    activateWindow();
}

void Form1::hide()
{
    QWidget::hide();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The settings are written before the close is accepted, and unloaded comes last, after they
    // are stored.
    writeSettings();
    event->accept();
    emit unloaded();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only the user moving on counts; a window losing the focus, or the focus given back
        // to a box after a problem, does not.
        const bool userMovedOn = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
            || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        if (const std::optional<TextBox> left = checkedOnLeaving(watched); left && userMovedOn) {
            m_pendingCheck = left;
            // The check runs once the focus change has finished; a later focus-out before then
            // replaces the pending box.
            QTimer::singleShot(0, this, [this] { runPendingCheck(); });
        }
    }
    // The event is not consumed, so the box still receives its focus-out.
    return QWidget::eventFilter(watched, event);
}

std::optional<TextBox> Form1::checkedOnLeaving(const QObject* widget) const
{
    for (const TextBox checked : { TextBox::Text2, TextBox::Text3, TextBox::Text4 }) {
        if (widget == box(checked)) {
            return checked;
        }
    }
    return std::nullopt;
}

bool Form1::runPendingCheck()
{
    if (!m_pendingCheck) {
        return false;
    }
    const TextBox left = *m_pendingCheck;
    // Cleared before validating, so a call made again while the check's dialog is up finds nothing
    // pending.
    m_pendingCheck.reset();
    // Text4 is the weeks box; Text2 and Text3 hold years.
    const bool problem = left == TextBox::Text4 ? ValidateWeeks(left) : ValidateYear(left);
    if (problem) {
        box(left)->setFocus(Qt::OtherFocusReason);
    }
    return problem;
}

void Form1::runCommand(const std::function<void()>& command)
{
    // When the check found a problem, the command is dropped and the focus stays in the box.
    if (runPendingCheck()) {
        return;
    }
    command();
}

void Form1::runListEdit(const QString& caption, const std::function<void()>& edit)
{
    // The accelerator marks are removed from the step's name, so "&Rename Selected" becomes
    // "Rename Selected".
    runCommand([&] { m_history.record(QString(caption).remove(QLatin1Char('&')), edit); });
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // What the focused control leaves of Enter starts a build, as the default button's click.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Clicking the button, rather than calling the command, sends Enter through runCommand and
        // its pending check.
        m_pushButton22->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QLineEdit* Form1::box(TextBox which) const
{
    // Indexed by the enum's value, matching the slot that makeBox filled in.
    return m_boxes[static_cast<std::size_t>(which)];
}

QRadioButton* Form1::option(OptionButton which) const
{
    return m_optionButtons[static_cast<std::size_t>(which)];
}

} // namespace penmoor
