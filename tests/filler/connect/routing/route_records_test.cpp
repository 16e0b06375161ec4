/*
 * Checks the stored form of routes, stops and tracking schemas byte by byte, and the geometry of
 * the links drawn between stops. Current records are written to a file in memory and read back;
 * older ones are put together from hex text, since only their reading is tested. The readers go by
 * a saved version that is set globally, so it has to be set before each read.
 */
#include <gmock/gmock.h>

#include "fcore/object/file/records.h"
#include "filler/connect/routing/route.h"
#include "filler/connect/routing/route_stop_link.h"
#include "filler/connect/routing/tracking_schema.h"
#include "tests/support/filler.h"
#include "tests/support/hex.h"

namespace vireo {
namespace {

using test::fromHex;
using test::toHex;
using testing::ElementsAre;
using testing::HasSubstr;

class RouteRecords : public test::FillerTest {
protected:
    static std::string recordOf(const Object& object) {
        File file;
        newwriteObject(file, &object);
        return file.contents();
    }

    template <class T>
    static Owned<T> fromRecord(std::string bytes) {
        // The test of old records leaves an older version set, so it is set anew here rather than
        // taken for granted.
        setMemoryDLLSavedVersion(0, 11);
        File file(std::move(bytes));
        Owned<T> object = readRecord<T>(file);
        if (!object || file.failed()) throw std::runtime_error("The record is damaged");
        return object;
    }
};

TEST_F(RouteRecords, ARouteKeepsAllItsSettingsButNoEntryForAMissingRole) {
    ROUTE route;
    static_cast<RouteOptions&>(route) = {"Subject", "Text", RoutePriority::urgent, true, false, true};
    route.roles.push_back(makeOwned<ROLE>("Boss"));
    route.insertStop(0);
    ROUTESTOP& stop = route.insertStop(1);
    // The role is called "Boss", so "boss" names none that exists. That entry is not expected
    // back, and it is taken off the original before the two are compared.
    stop.addresses = {{"a@x.org"}, {"Boss", true}, {"boss", true}};
    stop.copyAddress = "files@x.org";
    stop.senderStop = 0;
    stop.returnReceipt = stop.tracking = true;
    stop.editPermission = EditPermission::keepStops;

    const std::string bytes = recordOf(route);
    // Reading back what was written would also succeed if writer and reader changed together.
    // These fixed bytes make sure that files stored earlier stay readable.
    EXPECT_THAT(toHex(bytes), HasSubstr("15 04 82 80 0A")) << "the option word";
    EXPECT_THAT(toHex(bytes), HasSubstr("23 0A")) << "the stop's flags";
    const Owned<ROUTE> read = fromRecord<ROUTE>(bytes);
    // Neither stop was given a name, so each gets one from its place: "Originator" for 0, and
    // "Stop2" for 1, counting from one.
    EXPECT_EQ(read->GETROUTESTOPNAME(0), "Originator");
    EXPECT_EQ(read->GETROUTESTOPNAME(1), "Stop2");
    stop.addresses.pop_back();
    EXPECT_EQ(read->stops[1]->addresses, stop.addresses);
    EXPECT_EQ(toHex(recordOf(*read)), toHex(recordOf(route)));
    EXPECT_EQ(toHex(recordOf(*read->copyObject())), toHex(recordOf(route)));
}

TEST_F(RouteRecords, OldRoutesAreReadWithWhatEachVersionHolds) {
    // Each version holds different parts. A role has its script up to 7, a stop has one only in 7,
    // the schema comes after 4, and 9 has one more byte in each box.
    for (const uint8_t minor : {4, 7, 9}) {
        // The plus turns the number into an int; a `uint8_t` would be printed as a character.
        SCOPED_TRACE(+minor);
        const std::string noScripts = minor == 9 ? "00" : "";
        const std::string box =
            " 00 00 00 00  0C 00  80  05 00  00 00 10 00 00 20 " + noScripts + " 00 01 00 00 00 80 ";
        const std::string script = " 36  01 00 53  00 00  00 00 01  00 00 ";
        // The role "R", and a stop "A" with the address "x", that role, a role that is missing and an unknown entry.
        const std::string role = "53" + box + "FF FF FF FF  01 01 00 52" + (minor <= 7 ? script : "");
        const std::string stop = "51" + box + "01 0A 00 00  01 01 00 41  00" +
                                 "  04 00  00 01 01 00 78  01 01 01 00 52  01 01 01 00 72  02 01 01 00 79" +
                                 (minor == 7 ? script + "00" : "");
        const std::string schema = " 01  12 04 0F 00 00 00  32 00 09 00 00 00  33 04 03 00 00 00  01 00 44";

        setMemoryDLLSavedVersion(0, minor);
        File file(fromHex("52  01 00 " + role + " 01 00 " + stop + (minor > 4 ? schema : "")));
        const Owned<ROUTE> route = readOldRecord<ROUTE>(file);
        // No byte may be left over: a part that is skipped or read under the wrong version would
        // shift all that follows it.
        ASSERT_TRUE(route && !file.failed() && file.bytesLeft() == 0);
        const ROUTESTOP& first = *route->stops.at(0);
        EXPECT_EQ(first.name, "A");
        EXPECT_EQ(first.addresses, (StopAddresses{{"x"}, {"R", true}}));
        EXPECT_TRUE(first.tracking && first.editPermission == EditPermission::keepStops && !first.returnReceipt);
        EXPECT_EQ(first.scripts.size(), minor == 7 ? 1U : 0U);
        EXPECT_EQ(route->roles.at(0)->scripts.size(), minor <= 7 ? 1U : 0U);
        EXPECT_EQ(route->trackingSchema && route->trackingSchema->dataSource == "D", minor > 4);
    }
}

TEST_F(RouteRecords, TheOldColumnByteReplacesTheColumns) {
    File file(fromHex("1A"));
    TRACKINGSCHEMA schema;
    ASSERT_TRUE(schema.readAttrib(file, 1072));
    // Comparing the whole value, not single bits, shows that no column the new schema started with
    // survives.
    EXPECT_EQ(schema.columns, trackingColumn::formId | trackingColumn::author | trackingColumn::templateName);
}

TEST_F(RouteRecords, ALinkGoesStraightOnOrRoundToALowerRow) {
    const auto stopAt = [](Coord x, Coord y) {
        Owned<ROUTESTOP> stop = makeOwned<ROUTESTOP>();
        stop->x = x;
        stop->y = y;
        stop->width = 100;
        stop->height = 40;
        return stop;
    };
    ROUTESTOPLINK link;
    // The link starts on the right edge at half height: x is 0 + 100 - 1 = 99 and y is 40 / 2 =
    // 20. Its points are relative to that, so 52 means x = 151, just inside the target's left edge
    // at 150.
    link.RECALCLINKPOINTS(*stopAt(0, 0), stopAt(150, 0).get(), false);
    EXPECT_EQ((Point{link.x, link.y}), (Point{99, 20}));
    EXPECT_THAT(link.points, ElementsAre(Point{0, 0}, Point{52, 0}));
    link.RECALCLINKPOINTS(*stopAt(0, 0), stopAt(0, 100).get(), false);
    // A target that is not to the right is reached by a detour: out to the right, down between the
    // boxes, left past the target, down to its middle at 120 and in to x = 99 - 98 = 1.
    EXPECT_THAT(link.points, ElementsAre(Point{0, 0}, Point{12, 0}, Point{12, 40}, Point{-112, 40}, Point{-112, 100},
                                         Point{-98, 100}));
}

}  // namespace
}  // namespace vireo
