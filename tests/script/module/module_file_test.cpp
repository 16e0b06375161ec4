#include <array>

#include "tests/script/interface/host_fixture.h"

namespace {

class ModuleFiles : public test::HostTest {
protected:
    /// The file of a module, which is unloaded again.
    std::string saved(const std::string& source) {
        const VSSMODULE compiled = module(source);
        EXPECT_EQ(VSISAVE(session, compiled, nullptr, const_cast<char*>("saved")), VSI_OK);
        VSIMODULEUNLOAD(session, compiled);
        return folder.read("saved.vso");
    }

    int load(const std::string& file, uint16_t flags = VSS_LOAD_REPLACE) {
        folder.write("store/loaded.vso", file);
        VSISOURCEPATHSET(session, "nowhere;store");
        return VSILOAD(session, nullptr, const_cast<char*>("loaded"), nullptr, flags, &loaded);
    }

    static std::string changed(std::string file, size_t position, char byte) {
        file[position] = byte;
        return file;
    }

    VSSMODULE loaded = nullptr;
};

TEST_F(ModuleFiles, ALoadedModuleBindsItsUsesAndKeepsItsOptions) {
    allowUse();
    module("PUBLIC FUNCTION Twice(n AS LONG) AS LONG: Twice = 2 * n: END FUNCTION", "Lib");
    const std::string file =
        saved("OPTION COMPARE NOCASE\nUSE \"Lib\"\nSUB Main: a$ = \"a\": PRINT Twice(21); a$ = \"A\": END SUB");
    ASSERT_EQ(load(file), VSI_OK);
    call(loaded, "Main");
    EXPECT_EQ(takeOutput(), " 42 -1 \n");
    EXPECT_STREQ(VSIMODULENAMEPTR(session, loaded), "TEST");
    EXPECT_EQ(load(file, 0), VSI_MODULE_EXISTS);
    EXPECT_EQ(load(file, VSS_LOAD_DUPLICATE), VSI_OK);

    VSIMODULEUNLOADBYNAME(session, "Lib");
    EXPECT_EQ(load(file), VSI_ABORTED);
    EXPECT_EQ(takeOutput(), "error 150\n");
}

TEST_F(ModuleFiles, ADamagedFileIsRefusedAndReplacesNothing) {
    const std::string file = saved("SUB Main: PRINT 1: END SUB");
    ASSERT_EQ(load(file), VSI_OK);
    const VSSMODULE good = loaded;
    const size_t print = file.rfind("\x35\x01");

    EXPECT_EQ(load(changed(file, 4, 'X')), VSI_FILE_FORMAT);
    EXPECT_EQ(load(changed(file, 9, 33)), VSI_FILE_REVISION);
    EXPECT_EQ(load(changed(file, 284, 40)), VSI_FILE_FORMAT);
    EXPECT_EQ(load(changed(file, print + 1, 2)), VSI_FILE_FORMAT) << "prints more cells than there are";
    EXPECT_EQ(load(changed(file, print, char(200))), VSI_FILE_FORMAT) << "no such opcode";
    EXPECT_EQ(load(file.substr(0, file.size() - 5)), VSI_CLIENT_IO);
    EXPECT_EQ(VSILOAD(session, nullptr, const_cast<char*>("absent"), nullptr, 0, &loaded), VSI_CANNOT_OPEN);
    EXPECT_EQ(VSISAVE(session, good, nullptr, const_cast<char*>("no/such/folder")), VSI_CANNOT_OPEN);
    EXPECT_EQ(call(good, "Main"), VSI_OK);
}

TEST_F(ModuleFiles, AHostsOwnStreamGetsRecordsInPiecesAndNoBreakpoints) {
    struct Stream {
        std::array<char, VSS_RECORD_BUFFER_SIZE> buffer;
        std::vector<std::pair<uint16_t, std::string>> records;
        size_t next = 0;
    } plain, marked;
    const auto write = [](void* context, uint16_t type, uint16_t length) -> void* {
        auto& stream = *static_cast<Stream*>(context);
        if (type != 0) stream.records.emplace_back(type, std::string(stream.buffer.data(), length));
        return stream.buffer.data();
    };
    const auto read = [](void* context, int, uint16_t* type, uint16_t* length) -> const void* {
        auto& stream = *static_cast<Stream*>(context);
        const auto& [recordType, data] = stream.records.at(stream.next++);
        *type = recordType;
        *length = uint16_t(data.size());
        return data.data();
    };

    const VSSMODULE big = module("SUB Main\n" + test::repeated("n% = n% + 1\n", 700) + "PRINT n%\nEND SUB");
    ASSERT_EQ(VSISAVE(session, big, write, &plain), VSI_OK);
    VSIBREAKPOINTSET(session, 1, big, 300, 0);
    VSISAVE(session, big, write, &marked);
    EXPECT_EQ(plain.records, marked.records);

    std::vector<int> types;
    for (const auto& record : plain.records) types.push_back(record.first);
    EXPECT_THAT(types, testing::ElementsAre(1, 3, 5, 4, 4, 4, 2));
    EXPECT_EQ(plain.records[0].second.size(), 280u);
    EXPECT_EQ(plain.records[3].second.size(), 4092u);
    EXPECT_EQ(plain.records[4].second.substr(0, 2), "\xFA\x0F");

    ASSERT_EQ(VSILOAD(session, read, &plain, nullptr, VSS_LOAD_REPLACE, &loaded), VSI_OK);
    call(loaded, "Main");
    EXPECT_EQ(takeOutput(), " 700 \n");
    EXPECT_EQ(VSISAVE(
                  session, loaded, [](void*, uint16_t, uint16_t) -> void* { return nullptr; }, nullptr),
              VSI_CLIENT_IO);
}

}  // namespace
