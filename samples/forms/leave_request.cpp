/*
 * Builds the leave request, with one part each for the employee, the manager and the personnel
 * office, and the route that carries it through them. leaveRequest records the parts from top to
 * bottom in a Template, and nothing is placed until that template is built. Scripts, signatures
 * and tracking refer to fields by name in strings, so renaming a field means changing those
 * strings too.
 */
#include "filler/connect/database/sample_database.h"
#include "samples/forms/sample_forms.h"
#include "samples/forms/stationery.h"
#include "samples/route_design.h"

namespace vireo::samples {
namespace {

constexpr Coord signatureHeight = 560;
constexpr const char* howToSign =
    "Click here to sign with your ID file. What you have signed can no longer be changed.";

// Counts Monday to Friday, both end days included. Friday to the next Tuesday is five serials;
// Weekday gives 7 for Saturday and 1 for Sunday, so Days ends at 3. A range of weekend days alone,
// or a last day before the first, counts nothing and clears the field, while a missing date leaves
// it as it was.
constexpr const char* countWorkingDays = R"(Dim Serial As Long, Days As Long
If IsNull(FirstDay.Value) Or IsNull(LastDay.Value) Then Exit Sub
For Serial = FirstDay.Value To LastDay.Value
    If Weekday(Serial) > 1 And Weekday(Serial) < 7 Then Days = Days + 1
Next
If Days > 0 Then Source.Value = Days Else Source.Value = NULL)";

// Marketing and Sales have a branch of their own. Any other department, or none, since that field
// is not required, falls to Case Else, so the role gets an address either way. The names must
// match those that departments() offers.
constexpr const char* findManager = R"(Dim Request As FORM
Set Request = Bind FORM("")
Select Case Department.Value & ""
Case "Marketing", "Sales"
    Request.RoleAddress = "dana@example.org"
Case Else
    Request.RoleAddress = "bob@example.org"
End Select)";

/// Employees and managers may put other addresses in, but cannot leave a stop out.
Route approvalRoute() {
    // The asterisk in "*Manager" refers to the role added just before, whose script supplies the
    // address. Both tracked fields must exist in the form, or building it throws.
    return Route("Leave")
        .message("A leave request is attached. Please open it in Vireo Forms, do your part and send it on.")
        .role("Manager", findManager)
        .stop(Stop("Employee").permission(EditPermission::keepStops))
        .stop(Stop("Manager", "*Manager").permission(EditPermission::keepStops))
        .stop(Stop("Personnel", "carol@example.org"))
        .trackedIn(std::string(sampleDataSource), "Tracking", {"Employee", "LeaveKind"});
}

void addRequest(Template& form) {
    // Each row begins where the one above it ends: 1470, 1910, 2350 and 2790. The remarks then
    // reach 3590 and the signature 4150.
    constexpr Coord top = bodyTop + headingHeight;
    constexpr Coord kindTop = top + fieldHeight;
    constexpr Coord datesTop = kindTop + fieldHeight;
    constexpr Coord reasonTop = datesTop + fieldHeight;
    constexpr Coord reasonHeight = 800;
    addHeading(form, "1   EMPLOYEE", bodyTop);
    // The signature at the end names all nine fields before it. A field added to this part is
    // covered only once it is named there too.
    form.field("Employee", text(40).title("Name *").required().at(columns(0, 6, top)))
        .field("StaffNumber",
               pattern("#####").title("Staff number").help("The five digits on your badge.").at(columns(6, 2, top)))
        .field("Department", comboBox(departments()).at(columns(8, 4, top)))
        .field("LeaveKind", radioButtons({"Vacation", "Sick leave", "Parental", "Training", "Unpaid"})
                                .inARow()
                                .title("Kind of leave")
                                .byDefault("Vacation")
                                .at(columns(0, 12, kindTop)))
        .field("FirstDay", date().title("First day *").required().at(columns(0, 3, datesTop)))
        .field("LastDay", date().title("Last day *").required().at(columns(3, 3, datesTop)))
        .field("WorkingDays", decimal(1, 0.5, 260)
                                  .alignLeft()
                                  .title("Working days")
                                  .formula(countWorkingDays)
                                  .at(columns(6, 2, datesTop)))
        .field("StandIn", text(40).title("Who stands in for you").at(columns(8, 4, datesTop)))
        .field("Reason", text().title("Remarks").multiLine().at(columns(0, 12, reasonTop, reasonHeight)))
        .field("EmployeeSignature", signature({"Employee", "StaffNumber", "Department", "LeaveKind", "FirstDay",
                                               "LastDay", "WorkingDays", "StandIn", "Reason"})
                                        .title("Employee's signature")
                                        .help(howToSign)
                                        .at(columns(0, 12, reasonTop + reasonHeight, signatureHeight)));
}

void addDecision(Template& form, Coord headingTop) {
    constexpr Coord height = 800;
    const Coord top = headingTop + headingHeight;
    addHeading(form, "2   MANAGER", headingTop);
    // The manager signs for the name, kind of leave and dates along with the decision, so those
    // entries are covered by both signatures.
    form.field("Decision", radioButtons({"Approved", "Not approved"}).at(columns(0, 3, top, height)))
        .field("ManagerRemarks", text().title("Remarks").multiLine().at(columns(3, 9, top, height)))
        .field("ManagerSignature",
               signature({"Employee", "LeaveKind", "FirstDay", "LastDay", "WorkingDays", "Decision", "ManagerRemarks"})
                   .title("Manager's signature")
                   .help(howToSign)
                   .at(columns(0, 12, top + height, signatureHeight)));
}

void addRecord(Template& form, Coord headingTop) {
    const Coord top = headingTop + headingHeight;
    addHeading(form, "3   PERSONNEL OFFICE", headingTop);
    // Neither signature names these fields, so they stay open for the last stop after both people
    // have signed.
    form.field("DaysLeft", decimal(1, 0, 260).alignLeft().title("Days left this year").at(columns(0, 3, top)))
        .field("RecordedBy", text(40).title("Recorded by").at(columns(3, 4, top)))
        .field("RecordedOn", date().title("Date").at(columns(7, 2, top)))
        .field("PayrollTold", checkBoxes({"Has been told"}).title("Payroll").at(columns(9, 3, top)));
}

}  // namespace

Template leaveRequest() {
    Template form("Leave");
    form.description("Ask for time off. You sign it, your manager decides, and the personnel office records it.");
    addLetterhead(form, "Leave Request", "Please ask two weeks ahead when you can");
    addRequest(form);
    // The tops are fixed numbers and do not follow the part above. The request ends at 4150 and
    // the decision at 5980, which leaves a gap of 250 before each next heading.
    addDecision(form, 4400);
    addRecord(form, 6230);
    addFooter(form, "Form PER-07", "* Required.  A signature locks the entries that it covers.");
    keepTextsInTheirBoxes(form);
    return form.route(approvalRoute());
}

}  // namespace vireo::samples
