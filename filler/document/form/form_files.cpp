#include "filler/document/form/form_files.h"

#include "fcore/object/file/file_names.h"
#include "filler/document/form/form_header.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

/// The signature word, the version, the key's length and the key.
constexpr size_t protectedPrefixSize = formSignatureWord.size() + 2 + 2 + sizeof(PasswordKey);

std::optional<FilePrefix> prefixOf(const platform::Path& name) {
    File file(name, FileDirection::read, _FORMSEARCHPATH);
    return file.ErrorP() ? std::nullopt : FilePrefix::read(file);
}

std::optional<FilePrefix> prefixOf(std::string_view image) {
    File file(std::string(image.substr(0, protectedPrefixSize)));
    return FilePrefix::read(file);
}

}  // namespace

std::string _FORMSEARCHPATH;
platform::Path _FORMSDIRECTORY;

platform::Path locateFormFile(const platform::Path& name) {
    return name.empty() ? name : checkFileExistance(name, _FORMSEARCHPATH).value_or(platform::Path());
}

std::optional<std::string> PARSEFILENAME(std::string_view name) {
    FileNameParts parts = getFileNameParts(name);
    const bool hasForbidden = (parts.name + parts.extension).find_first_of(" \"+,:;<=>[]|") != std::string::npos;
    if (parts.name.empty() || hasForbidden) return std::nullopt;
    parts.name.resize(8, ' ');
    parts.extension.resize(4, ' ');
    return platform::toUpper(parts.name + parts.extension.substr(1));
}

bool VERIFYFORMFILE(const platform::Path& name) {
    File file(name, FileDirection::read, _FORMSEARCHPATH);
    return !file.ErrorP() && file.contents().starts_with(formSignatureWord);
}

bool GETPASSWORDP(const platform::Path& name) {
    const std::optional<FilePrefix> prefix = prefixOf(name);
    return prefix && prefix->key;
}

bool VERIFYPASSWORD(const platform::Path& name, std::string_view password) {
    const std::optional<FilePrefix> prefix = prefixOf(name);
    PasswordKey key{};
    PASSWORDKEYCALC(password, key);
    return !password.empty() && prefix && prefix->key == key;
}

std::optional<PlainFormFile> DECRYPTFORM(std::string image, bool isTemplate) {
    const std::optional<FilePrefix> prefix = prefixOf(image);
    if (!prefix) return std::nullopt;
    if (!prefix->key) return PlainFormFile{std::move(image)};

    if (isTemplate) {
        if (image.size() < protectedPrefixSize + sizeof(FileDigest) || !VERIFYDIGEST(image)) return std::nullopt;
        // The cipher depends on the length of the data, to which the digest was added afterwards.
        image.resize(image.size() - sizeof(FileDigest));
    }
    PASSWORDDECODE(*prefix->key, std::span(image).subspan(protectedPrefixSize));

    File plainPrefix;
    FilePrefix{prefix->version}.write(plainPrefix);
    image.replace(0, protectedPrefixSize, plainPrefix.contents());
    return PlainFormFile{std::move(image), prefix->key};
}

void WRITEENCRYPTEDTAGGEDHEADERANDBOD(File& file, const PasswordKey& key, std::string rest, bool isTemplate) {
    PASSWORDENCODE(key, rest);
    file.writeBytes(rest);
    if (!isTemplate) return;
    const FileDigest digest = COMPUTEDIGEST(file.contents());
    file.writeBytes(std::string(digest.begin(), digest.end()));
}

}  // namespace vireo
