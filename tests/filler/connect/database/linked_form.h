/*
 * Gives the database tests a fixture that pairs a running filler with a test database of three
 * people, on the engine that the test parameter names. A test opens a form from the template,
 * enters an Id to make the filler look up the record, and then compares the form with what it
 * reads from the database directly. Derived fixtures add their own tables or links.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "filler/document/form/form.h"
#include "fquery/links/table.h"
#include "samples/link_design.h"
#include "tests/support/database.h"
#include "tests/support/filler.h"

namespace test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The filler and a database with some people in it, on each engine.
class LinkedFormTest : public testing::TestWithParam<Engine> {
protected:
    LinkedFormTest() {
        office.run(
            "CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(40), notes TEXT, pay NUMERIC(14, 4), hired "
            "DATE)");
        office.run(
            "INSERT INTO people (id, name, pay) VALUES (1, 'Ann Lee', 10), (2, 'Bob Lee', 20), (3, 'Cy Dorn', 30)");
    }

    // Without a source the link leads to the fixture's own database; a test passes another name to
    // reach it in a different way.
    vireo::samples::Link peopleLink(std::string table = "people", const char* source = nullptr) const {
        return vireo::samples::Link(source ? source : office.name, table)
            .key("id", "Id")
            .column("name", "Name")
            .column("notes", "Notes")
            .column("pay", "Pay")
            .column("hired", "Hired");
    }

    vireo::samples::Template person() const { return person(peopleLink()); }
    static vireo::samples::Template person(const vireo::samples::Link& link) {
        using namespace vireo::samples;
        return Template("Person")
            .field("Id", integer())
            .field("Name", text(40))
            .field("Notes", text().multiLine())
            .field("Pay", decimal(2))
            .field("Hired", date())
            .link(link);
    }

    void save() { app.form().fileName.empty() ? app.saveAs("Saved.VFM") : app.command(vireo::command::save); }
    std::vector<std::string> names() { return office.rows("SELECT name FROM people ORDER BY id"); }

    // The database is declared before the filler, so it exists when the filler starts and is
    // destroyed only after the filler is gone.
    TestDatabase office{GetParam()};
    Filler app;
};

}  // namespace test
