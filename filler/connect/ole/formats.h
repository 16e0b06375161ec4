#pragma once

// The forms in which a form reaches containers and the clipboard.

#include <optional>
#include <string>
#include <string_view>

#include "filler/connect/dde/dde_link.h"
#include "platform/gui/canvas.h"

namespace vireo {

class Form;

constexpr std::string_view _VCFNATIVE = "Native";
constexpr std::string_view _VCFOWNERLINK = "OwnerLink";
constexpr std::string_view _VCFOBJECTLINK = "ObjectLink";
constexpr std::string_view _VCFLINK = "Link";
constexpr std::string_view _VCFQUORINDOCINFO = "QuorinDocInfo";
constexpr std::string_view pictureFormat = "image/svg+xml";
constexpr std::string_view bitmapFormat = "Bitmap";
constexpr std::string_view dibFormat = "DIB";

/// The bytes of a filled form's file behind the header of Native data.
std::string makeNativeData(std::string_view fileImage);
/// Those bytes again; nothing when the header does not fit the data.
std::optional<std::string_view> fileInNativeData(std::string_view data);

/// Link data: the three texts, each with a NUL, and one more NUL.
std::string MAKECLIPOLENAME(std::string_view className, std::string_view document, std::string_view item);
/// Nothing unless the data begins with three such texts.
std::optional<LinkSource> parseLinkData(std::string_view data);

/// The first page as it would be printed, in its true size.
platform::Picture OLEGETFORMPRESFORMATMF(const Form& form);
/// The program's icon on white, 32 pixels square, as a packed device-independent bitmap.
std::string OLEGETFORMPRESFORMATBM();

}  // namespace vireo
