#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/file/file.h"
#include "platform/gui/geometry.h"
#include "platform/system/path.h"

namespace platform {
class Canvas;
class Window;
}  // namespace platform

namespace vireo {

namespace dialogOption {
constexpr uint16_t preview = 0x01;
constexpr uint16_t description = 0x02;
constexpr uint16_t fileInformation = 0x04;
/// Only names with one of the filter's extensions are accepted.
constexpr uint16_t checkFileType = 0x08;
/// Saving offers a password; opening asks for it.
constexpr uint16_t password = 0x10;
constexpr uint16_t withTemplate = 0x20;
}  // namespace dialogOption

/// What the file dialog asks about forms, and what it reports of the user's choices.
class PreviewCallback {
public:
    virtual ~PreviewCallback() = default;

    /// True enables the description and the preview.
    virtual bool hasFormInformation(const platform::Path& /*file*/) { return false; }
    virtual std::string description(const platform::Path& /*file*/) { return {}; }
    /// `area` is in pixels. False leaves it white.
    virtual bool drawPreview(const platform::Path& /*file*/, platform::Canvas& /*canvas*/, platform::Rect /*area*/) {
        return false;
    }

    virtual bool needsPassword(const platform::Path& /*file*/) { return false; }
    virtual bool isPassword(const platform::Path& /*file*/, std::string_view /*password*/) { return false; }

    // How the two check boxes start, and how the user leaves them.
    virtual bool savesWithPassword() { return false; }
    virtual bool savesWithTemplate() { return false; }
    virtual void choosePassword(const std::optional<std::string>& /*password*/) {}
    virtual void chooseTemplate(bool /*saveWithTemplate*/) {}
};

/// Asks for a file to open or to write. Nothing when the user cancels or a file dialog is open already.
/// `name` is the folder to start in, or a file in it; when saving, an existing file is proposed.
/// `fileTypes` pairs titles with patterns: "Form Files(*.VFM)|*.vfm|". An empty title is the usual one.
std::optional<platform::Path> queryFileName(platform::Window* parent, const platform::Path& name,
                                            FileDirection direction, std::string_view fileTypes,
                                            std::string_view title = {}, uint16_t dialogOptions = 0,
                                            PreviewCallback* previewCallback = nullptr);

/// Nothing when the user cancels.
std::optional<std::string> retrievePassword(platform::Window* owner);
/// Asks for a new password twice, until both agree.
std::optional<std::string> askForNewPassword(platform::Window* owner);

}  // namespace vireo
