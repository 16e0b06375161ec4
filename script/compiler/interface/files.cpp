#include "script/compiler/interface/files.h"

#include <array>

#include "platform/system/path.h"
#include "script/compiler/session/errors.h"
#include "script/services/file_service.h"
#include "script/vsi_types.h"

namespace vss {

std::string withDefaultExtension(std::string_view name, std::string_view extension) {
    return std::string(name) + std::string(platform::Path::fromStored(name).extension().empty() ? extension : "");
}

std::optional<std::string> readWholeFile(const std::string& name, const char* searchPath) {
    const int16_t file =
        _VASFMPATHOPEN(nullptr, name.c_str(), openFlag::read | openFlag::denyWrite, searchPath, nullptr, nullptr);
    if (file < 0) return std::nullopt;

    std::string bytes;
    std::array<char, 0x4000> piece;
    int32_t count;
    while ((count = _VASFMREAD(nullptr, file, piece.data(), piece.size())) > 0) bytes.append(piece.data(), count);
    _VASFMCLOSE(nullptr, file);
    if (count < 0) raiseResult(VSI_STREAM_ERROR);
    return bytes;
}

}  // namespace vss
