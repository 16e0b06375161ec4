#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The files in an ARJ archive.
class ArjArchive {
public:
    struct Member {
        std::string name;
        uint8_t method = 0;
        uint32_t size = 0;
        uint32_t checksum = 0;
        std::string_view packed;

        /// Nothing when the method is unknown or the contents are damaged.
        std::optional<std::string> unpack() const;
    };

    /// Reads the headers. The bytes must outlive the archive. Nothing when they are damaged, or when the archive is
    /// garbled or one of several volumes.
    static std::optional<ArjArchive> read(std::string_view bytes);

    const std::vector<Member>& members() const { return files; }
    /// Neither case nor the kind of separator counts. Null when there is no such file.
    const Member* find(std::string_view name) const;

private:
    std::vector<Member> files;
};

uint32_t crc32(std::string_view bytes);

}  // namespace platform
