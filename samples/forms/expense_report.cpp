#include "samples/forms/sample_forms.h"
#include "samples/forms/stationery.h"

namespace vireo::samples {
namespace {

constexpr const char* proposeFirstDay = R"(If IsNull(Source.Value) And Not IsNull(FirstDay.Value) Then
    Source.Value = FirstDay.Value
End If)";

/// A table does not go on to another page. The row that it gains after the last one that fits takes no entries.
constexpr const char* closeSpareRow = R"(Sub CloseSpareRow (SaySo As Integer)
    Dim Column As Long, Cell As FIELD
    On Error GoTo RoomLeft
    Set Cell = Expenses.Field(18, 3)
    If Cell.Enabled = 0 Then Exit Sub
    For Column = 0 To 3
        Set Cell = Expenses.Field(18, Column)
        Cell.Enabled = 0
    Next
    If SaySo Then MessageBox "This is the last expense that fits. For more, start another report.", 64, "Expense Report"
RoomLeft:
    Exit Sub
End Sub)";

Field expenseCell(Field cell) {
    return cell.afterEdit("CloseSpareRow 1");
}

void addEmployee(Template& form) {
    constexpr Coord top = bodyTop + headingHeight;
    constexpr Coord second = top + fieldHeight;
    addHeading(form, "EMPLOYEE", bodyTop);
    form.field("Employee", text(40).title("Name *").required().at(columns(0, 6, top)))
        .field("StaffNumber", pattern("#####")
                                  .title("Staff number *")
                                  .required()
                                  .help("The five digits on your badge.")
                                  .at(columns(6, 2, top)))
        .field("Department", comboBox(departments()).at(columns(8, 4, top)))
        .field("Purpose", text(80).title("Purpose of the trip *").required().at(columns(0, 8, second)))
        .field("FirstDay", date().title("From").help("A date such as 3/14/2027.").at(columns(8, 2, second)))
        .field("LastDay", date()
                              .title("To")
                              .beforeEdit(proposeFirstDay)
                              .help("A date such as 3/16/2027.")
                              .at(columns(10, 2, second)));
}

void addPayment(Template& form, Coord headingTop) {
    constexpr Coord height = 1050;
    const Coord top = headingTop + headingHeight;
    addHeading(form, "ACCOUNTING", headingTop);
    form.field("CostCenter", listBox({"Customer visits", "Trade shows", "Training", "General"})
                                 .title("Charge to")
                                 .at(columns(0, 4, top, height)))
        .field("PayBy", radioButtons({"Bank transfer", "With next salary", "Petty cash"})
                            .title("Pay me by")
                            .byDefault("Bank transfer")
                            .at(columns(4, 4, top, height)))
        .field("Receipts", checkBoxes({"All receipts are attached"}).title("").at(columns(8, 4, top, height / 3)))
        .field("Billable", checkBoxes({"Bill the customer"}).title("").at(columns(8, 4, top + height / 3, height / 3)))
        .field("Abroad",
               checkBoxes({"The trip went abroad"}).title("").at(columns(8, 4, top + height * 2 / 3, height / 3)))
        .field("Remarks", text().multiLine().at(columns(0, 12, top + height, 620)));
}

}  // namespace

Template expenseReport() {
    Template form("Expense Report");
    form.description("Claim back what you spent on a business trip. The table grows as you fill it in.");
    addLetterhead(form, "Expense Report", "Please hand in within 30 days of your return");
    addEmployee(form);
    addPayment(form, 2550);

    // The table comes last, so that it has the rest of the page to grow into.
    constexpr Coord tableTop = 4640;
    addHeading(form, "EXPENSES", tableTop);
    form.table("Expenses",
               {.columns = {{"Date", expenseCell(date()), 1200, ""},
                            {"Description", expenseCell(text(60)), 3300, ""},
                            {"Paid to", expenseCell(text(30)), 1900, "Total"},
                            {"Amount", expenseCell(money(0, 5000).help("Up to 5,000 for one item.")), 1100}},
                .rows = 8,
                .grows = true,
                .columnTotals = true,
                .place = columns(0, 12, tableTop + headingHeight)});
    form.procedures(closeSpareRow).script(FormScript::open, "CloseSpareRow 0");
    addFooter(form, "Form FIN-12", "* Required.  The table grows to 17 expenses; for more, start another report.");
    keepTextsInTheirBoxes(form);
    return form;
}

}  // namespace vireo::samples
