#pragma once

// Finding form files and looking into them without opening them.

#include <optional>
#include <string>
#include <string_view>

#include "filler/document/form/form_cipher.h"
#include "platform/system/path.h"

namespace vireo {

class File;

constexpr std::string_view filledFormExtension = ".VFM";
constexpr std::string_view templateExtension = ".VTM";

/// The folders, separated by ';', that are searched for a form file which is not where its name says.
extern std::string _FORMSEARCHPATH;
/// Where the open and save dialogs start; it follows the names chosen in them.
extern platform::Path _FORMSDIRECTORY;

/// The file as it is named or along the search path; empty when it is in neither place.
platform::Path locateFormFile(const platform::Path& name);

/// A file's short name: eight characters and three of the extension, in upper case and filled up with blanks. None
/// for a name without a stem or with a character that such names cannot have.
std::optional<std::string> PARSEFILENAME(std::string_view name);

/// Whether the file can be found and starts as a form file does.
bool VERIFYFORMFILE(const platform::Path& name);

/// Whether the file is protected by a password.
bool GETPASSWORDP(const platform::Path& name);
bool VERIFYPASSWORD(const platform::Path& name, std::string_view password);

/// A form file without its protection. It exists in memory only.
struct PlainFormFile {
    std::string image;
    /// Set when the file was protected.
    std::optional<PasswordKey> key;
};

/// Takes the protection, if any, off the bytes of a form file. None when they are no form file, or a protected
/// template's digest is wrong.
std::optional<PlainFormFile> DECRYPTFORM(std::string image, bool isTemplate);

/// Completes a file that holds the word, the version and the key: the rest enciphered, then a template's digest.
void WRITEENCRYPTEDTAGGEDHEADERANDBOD(File& file, const PasswordKey& key, std::string rest, bool isTemplate);

}  // namespace vireo
