#pragma once

// Between the signing front and the module that carries OpenSSL (platform/openssl/), which is loaded when a form is
// first signed, checked or given a saved password: OpenSSL is large, and a start of the program never needs it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/signing/seal.h"

namespace platform::seal {

/// An ID file as the module holds it.
struct OpenedIdFile;

/// The module's entry points. Those with the names of seal.h have the same contracts.
struct CryptoModule {
    std::string (*digest)(std::string_view data);
    Status (*verify)(std::string_view credential, std::string_view digest, std::string_view signature);
    std::string (*certifiedName)(std::string_view credential, const Path& trustedFolder);

    /// Never null.
    OpenedIdFile* (*openIdFile)(const Path& idFile);
    void (*closeIdFile)(OpenedIdFile* file);
    Status (*status)(const OpenedIdFile& file);
    std::string (*signerName)(const OpenedIdFile& file);
    bool (*locked)(const OpenedIdFile& file);
    Status (*unlock)(OpenedIdFile& file, std::string_view password);
    std::string (*credential)(const OpenedIdFile& file);
    Status (*sign)(const OpenedIdFile& file, std::string_view digest, std::string& signature);

    /// As many random bytes as the string holds. False when the system has none to give.
    bool (*fillRandom)(std::string& bytes);
    /// AES-256-GCM. Sealing fills `tag`, and opening checks it. Nothing after any failure.
    std::optional<std::string> (*runCipher)(bool sealing, std::string_view key, std::string_view nonce,
                                            std::string_view associated, std::string_view input, std::string& tag);
};

/// The name of the module's one exported function, which gives its table.
constexpr const char* cryptoModuleEntry = "vireoCryptoModule";
using CryptoModuleEntry = const CryptoModule*();

/// Null when the module is not installed.
const CryptoModule* cryptoModule();

}  // namespace platform::seal
