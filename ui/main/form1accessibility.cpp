/*
 * Gives the main window's controls their accessible names and descriptions from one table. Each
 * row is matched against the object names of the window's descendants. Rows for a control array
 * also match the control's "index" property, so each of the three PushButton2 buttons gets its own
 * texts. Both texts go through the translator under the Form1 context as they are set, so the
 * table holds only source strings.
 */
#include "ui/main/form1accessibility.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace penmoor {

namespace {

// One row of the table: the control it describes and the two texts that control receives.
struct Description {
    // Looked up with findChildren, which searches all descendants, so a control inside a frame is
    // found as well.
    const char* objectName;
    int index; // the control array's index, -1 for a control of its own
    const char* name;
    const char* description;
};

// clang-format off
constexpr Description kDescriptions[] = {
    { "Frame6", -1, "Company Name", "The company the plan is for." },
    { "Text1", -1, "Company name", "Shown in the title of the built sheet." },
    { "Frame4", -1, "Template Items", "The lines of the plan, in sheet order." },
    { "List1", -1, "Template items", "The lines of the plan. Insert adds a line below the selected one, F2 renames "
        "it, Delete deletes it, Alt+Up and Alt+Down move it, Ctrl+Z and Ctrl+Shift+Z undo and redo an edit." },
    { "PushButton2", 0, "Insert New Below Selected", "Adds a line below the selected one (Insert)." },
    { "PushButton2", 1, "Rename Selected", "Gives the selected line a new name (F2)." },
    { "PushButton2", 2, "Delete Selected", "Deletes the selected line (Delete)." },
    { "PushButton3", -1, "Restore Default Template Items", "Puts back the lines the program comes with." },
    { "Frame1", -1, "How often?", "Whether the plan has a column per month, year or week." },
    { "Option3", -1, "By Month", "A column per month, from the first year to the last." },
    { "Text6", -1, "First year by month", "The first year of a plan by month." },
    { "Label2", -1, "to", "Between the first and the last year by month." },
    { "Text7", -1, "Last year by month", "The last year of a plan by month, at most ten years on." },
    { "Option1", -1, "By Year", "A column per year, from the first year to the last." },
    { "Text2", -1, "First year by year", "The first year of a plan by year, 1970 or later." },
    { "Label3", -1, "to", "Between the first and the last year by year." },
    { "Text3", -1, "Last year by year", "The last year of a plan by year, at most a hundred years on." },
    { "Option2", -1, "By Week", "A column per week." },
    { "Text4", -1, "Number of weeks", "How many weeks the plan has, 1 to 100." },
    { "PushButton5", -1, "Clear/Reset Data", "Empties the boxes and offers to restore the default lines." },
    { "PushButton6", -1, "Load Sample/Example Data", "Fills in an example company and year." },
    { "PushButton22", -1, "Start Creating Template", "Builds the plan and shows its preview (Enter)." },
    { "StatusLine", -1, "Build status", "What a build is doing while it runs." },
};
// clang-format on

} // namespace

void describeControls(QWidget& form1)
{
    // A row whose object name matches no control changes nothing. A row with index -1 that matches
    // several controls describes every one of them.
    for (const Description& described : kDescriptions) {
        for (QWidget* control : form1.findChildren<QWidget*>(QLatin1String(described.objectName))) {
            // A control that has no "index" property reads as 0 here, because an invalid QVariant
            // converts to 0.
            if (described.index < 0 || control->property("index").toInt() == described.index) {
                control->setAccessibleName(QCoreApplication::translate("Form1", described.name));
                control->setAccessibleDescription(QCoreApplication::translate("Form1", described.description));
            }
        }
    }
}

} // namespace penmoor
