/*
 * Builds the two-page purchase order and ties it to four database tables. purchaseOrder records
 * the first page, starts the second with page(), and adds the links at the end. The supplier and
 * item links fill in fields from a code, while the other two hold the order itself and its lines.
 * Scripts and links address fields by name and item cells by column letter and row, so the order
 * of the table's columns matters well beyond addItems.
 */
#include "filler/connect/database/sample_database.h"
#include "filler/document/host/commands.h"
#include "samples/forms/sample_forms.h"
#include "samples/forms/stationery.h"
#include "samples/link_design.h"

namespace vireo::samples {
namespace {

// The label wraps its text to the width of its box, so line breaks are needed only between the
// conditions.
constexpr const char* conditions =
    "1.  Quote our order number on every delivery note, invoice and letter.\n\n"
    "2.  The prices on this order are firm and include packing. Tell us before you ship if one of them is wrong.\n\n"
    "3.  Goods are received from Monday to Friday, between 8 a.m. and 4 p.m., at the loading dock on Quay Street. "
    "They travel at the supplier's risk until we have signed for them.\n\n"
    "4.  We may return, at the supplier's cost, goods that are damaged, differ from this order, or arrive more than "
    "ten working days after the date needed.\n\n"
    "5.  The time for payment runs from the day on which both the goods and a correct invoice have reached us.";

// {row} stands for the number of the cell's own row; C is the quantity and D the unit price. The
// first order line is row 2, where a quantity of 3 at 12.50 gives 37.50.
constexpr const char* lineAmount = "Source.Value = Items_C{row}.Value * Items_D{row}.Value";

// Runs before each edit of the approval date, but fills in today only while the field is empty, so
// a date entered earlier stays.
constexpr const char* proposeToday = "If IsNull(Source.Value) Then Source.Value = Date";

// Only warns: the date stays as entered. The same day as the order passes, and so does an order
// without a date, because a comparison with NULL does not count as true.
constexpr const char* checkNeededBy = R"(If Source.Value < OrderDate.Value Then
    MessageBox "The goods are needed before the date of the order.", 48, "Purchase Order"
End If)";

// An answer that is no number gives 0 and ends the script, as do 100 and more. Field counts
// columns from 0, so 3 is the unit price, and row 1 is the first order line. Price times (100 -
// Percent) is the new price in cents: 1.10 less 5 percent is 104.5, which becomes 105 and so 1.05.
// The bit above one half lets a product that binary arithmetic leaves just under .5 still round
// up. Running it again takes the discount off the reduced price.
constexpr const char* takeOffDiscount = R"(Dim Percent As Double, Row As Long, Price As FIELD
Percent = Val(InputBox$("Take how many percent off each unit price?", "Discount", "5"))
If Percent <= 0 Or Percent >= 100 Then Exit Sub
For Row = 1 To 12
    Set Price = Items.Field(Row, 3)
    If Not IsNull(Price.Value) Then Price.Value = Int(Price.Value * (100 - Percent) + 0.500001) / 100
Next)";

const std::string database(sampleDataSource);
// Sets the size of the table and the length of the linked runs. The discount script has its own 12
// in its text, which must change along with this.
constexpr int itemRows = 12;

void addOrder(Template& form) {
    constexpr Coord top = bodyTop + headingHeight;
    addHeading(form, "ORDER", bodyTop);
    // The order number is the key of both the orders and the order_lines link.
    form.field("OrderNumber",
               integer(1000, 999999).alignLeft().title("Order number *").required().at(columns(0, 2, top)))
        .field("OrderDate", date().title("Date").at(columns(2, 3, top)))
        .field("Buyer", text(40).title("Ordered by *").required().at(columns(5, 4, top)))
        .field("Department", comboBox(departments()).at(columns(9, 3, top)));
}

void addSupplier(Template& form, Coord headingTop) {
    const Coord top = headingTop + headingHeight;
    const Coord second = top + fieldHeight;
    addHeading(form, "SUPPLIER", headingTop);
    // Picking a code stores only the code; the company is listed to help the choice. The other
    // supplier fields are filled by the suppliers link in addLinks, which has this field as its
    // key.
    form.field("SupplierCode", pickedFrom(text(8), database, "suppliers", "code", {"code", "company"})
                                   .title("Code")
                                   .at(columns(0, 2, top)))
        .field("Supplier", text(50).title("Company *").required().at(columns(2, 7, top)))
        .field("Telephone", text(20).at(columns(9, 3, top)))
        .field("Address", text(80).at(columns(0, 9, second)))
        .field("Terms", comboBox({"Net 30", "Net 60", "2% 10, net 30", "On delivery"})
                            .editable(20)
                            .title("Terms of payment")
                            .at(columns(9, 3, second)));
}

void addItems(Template& form, Coord headingTop) {
    addHeading(form, "ITEMS", headingTop);
    // The widths add up to 7500, the full content width, so widening one column means narrowing
    // another. Position gives the letter, from A for Item to E for Amount; a column put in between
    // would shift the letters used in lineAmount and addLinks and the column number in the
    // discount script.
    form.table("Items", {.columns = {{"Item", text(10), 1100, ""},
                                     {"Description", text(60), 3300, ""},
                                     {"Quantity", integer(1, 9999), 800, ""},
                                     {"Unit price", money(0), 1100, "Total"},
                                     {"Amount", money(0).disabled().formula(lineAmount), 1200}},
                         .rows = itemRows,
                         .columnTotals = true,
                         .place = columns(0, 12, headingTop + headingHeight)});
}

void addDelivery(Template& form) {
    constexpr Coord top = bodyTop + headingHeight;
    addHeading(form, "DELIVERY", bodyTop);
    // The address box is two rows high, so that "Needed by" and "Ship by" fit beside it, one above
    // the other.
    form.field("ShipTo", text()
                             .title("Ship to")
                             .multiLine()
                             .byDefault("Saltmarsh Instruments, Goods Inward\n14 Quay Street\nPort Ellery")
                             .at(columns(0, 6, top, 2 * fieldHeight)))
        .field("NeededBy", date().title("Needed by").afterEdit(checkNeededBy).at(columns(6, 3, top)))
        .field("PartialDelivery", checkBoxes({"Parts are accepted"}).title("Partial delivery").at(columns(9, 3, top)))
        .field("ShipBy", radioButtons({"Freight", "Courier", "We collect"})
                             .inARow()
                             .title("Ship by")
                             .byDefault("Freight")
                             .at(columns(6, 6, top + fieldHeight)))
        .field("Instructions", text().multiLine().at(columns(0, 12, top + 2 * fieldHeight, 2 * fieldHeight)));
}

/// In the order's own tables a code comes before what it looks up, so that the stored name or price has the last word.
void addLinks(Template& form) {
    // Lookup only, because an order should not change the supplier's own record when it is saved.
    form.link(Link(database, "suppliers")
                  .key("code", "SupplierCode")
                  .column("company", "Supplier")
                  .column("telephone", "Telephone")
                  .column("address", "Address")
                  .column("terms", "Terms")
                  .lookUpOnly());
    // Each run goes down twelve cells from the one named, here A2 to A13, so the code in Items_A5
    // looks up the description in B5 and the price in D5.
    form.link(Link(database, "items")
                  .key("code", "Items_A2")
                  .column("description", "Items_B2")
                  .column("price", "Items_D2")
                  .rows(itemRows)
                  .lookUpOnly());
    // OrderNumber is not a table cell, so it counts as a single value beside the twelve cells of
    // each other column. The amount is not stored, since it follows from quantity and price.
    form.link(Link(database, "order_lines")
                  .key("order_number", "OrderNumber")
                  .column("item", "Items_A2")
                  .column("description", "Items_B2")
                  .column("quantity", "Items_C2")
                  .column("unit_price", "Items_D2")
                  .rows(itemRows));
    // Fields that are not named here, such as ShipTo and ApprovedBy, are not part of the stored
    // order.
    form.link(Link(database, "orders")
                  .key("order_number", "OrderNumber")
                  .column("order_date", "OrderDate")
                  .column("buyer", "Buyer")
                  .column("department", "Department")
                  .column("supplier_code", "SupplierCode")
                  .column("supplier", "Supplier")
                  .column("telephone", "Telephone")
                  .column("address", "Address")
                  .column("terms", "Terms")
                  .column("needed_by", "NeededBy")
                  .column("notes", "Notes"));
}

}  // namespace

Template purchaseOrder() {
    Template form("Purchase Order");
    form.description("Order goods from a supplier. Two pages: the items, then delivery, approval and conditions.");
    addLetterhead(form, "Purchase Order", "Page 1 of 2");
    addOrder(form);
    addSupplier(form, 2110);
    addItems(form, 3410);
    addHeading(form, "NOTES FOR THE SUPPLIER", 7470);
    form.field("Notes", text().title("").multiLine().at(columns(0, 12, 7470 + headingHeight, 1000)));
    // The statement names a field of the second page, so starting its edit takes the user there.
    form.button("ToDelivery", "On to delivery", "NeededBy.Edit", columns(9, 3, 8800, 320));
    form.menuItem("F&orm", "Discount", "Take Off a &Discount...", takeOffDiscount)
        .menuCommand("F&orm", "&Query...", command::query)
        .menuCommand("F&orm", "Ne&xt Record", command::nextRecord)
        .menuCommand("F&orm", "Pre&vious Record", command::previousRecord);
    addFooter(form, "Form PUR-03", "* Required.  Delivery and conditions are on page 2.");

    // Steps run in the order recorded: what comes before this call lands on the first page, what
    // follows on the second.
    form.page();
    addLetterhead(form, "Purchase Order", "Page 2 of 2");
    addDelivery(form);
    addHeading(form, "APPROVAL", 3430);
    form.field("Account", pattern("####-##").title("Account (0000-00)").at(columns(0, 3, 3430 + headingHeight)))
        .field("ApprovedBy", text(40).title("Approved by").at(columns(3, 6, 3430 + headingHeight)))
        .field("ApprovedOn", date().title("Date").beforeEdit(proposeToday).at(columns(9, 3, 3430 + headingHeight)));
    addHeading(form, "CONDITIONS OF PURCHASE", 4290);
    form.label(conditions, columns(0, 12, 4290 + headingHeight, 2400));
    addFooter(form, "Form PUR-03", "Send invoices to Accounts Payable at the address above.");
    // Fields of both pages are linked, NeededBy among them. A name that matches no field makes the
    // build throw.
    addLinks(form);
    keepTextsInTheirBoxes(form);
    return form;
}

}  // namespace vireo::samples
