#include "platform/signing/seal.h"

#include <algorithm>
#include <filesystem>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace platform::seal {
namespace {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

void freeCertificates(STACK_OF(X509) * list) {
    sk_X509_pop_free(list, X509_free);
}
void freeSafes(STACK_OF(PKCS7) * list) {
    sk_PKCS7_pop_free(list, PKCS7_free);
}
void freeBags(STACK_OF(PKCS12_SAFEBAG) * list) {
    sk_PKCS12_SAFEBAG_pop_free(list, PKCS12_SAFEBAG_free);
}

using Certificate = Handle<X509, X509_free>;
using Certificates = Handle<STACK_OF(X509), freeCertificates>;
using DigestContext = Handle<EVP_MD_CTX, EVP_MD_CTX_free>;

/// Empties OpenSSL's error queue on the way out, so that an expected failure here is not blamed on a later caller.
struct QuietErrors {
    ~QuietErrors() { ERR_clear_error(); }
};

const unsigned char* bytesOf(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* bytesOf(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

std::string encode(const X509* certificate) {
    std::string der(static_cast<size_t>(std::max(i2d_X509(certificate, nullptr), 0)), '\0');
    unsigned char* out = bytesOf(der);
    i2d_X509(certificate, &out);
    return der;
}

/// The certificates of a credential, the signer's first. Null when any of them is damaged.
Certificates decode(std::string_view credential) {
    Certificates chain(sk_X509_new_null());
    const unsigned char* position = bytesOf(credential);
    const unsigned char* end = position + credential.size();
    do {
        X509* certificate = d2i_X509(nullptr, &position, end - position);
        if (!certificate) return nullptr;
        sk_X509_push(chain.get(), certificate);
    } while (position < end);
    return chain;
}

std::string commonName(const X509* certificate) {
    const X509_NAME* subject = X509_get_subject_name(certificate);
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0) return {};
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
    std::string name(utf8, utf8 + std::max(length, 0));
    OPENSSL_free(utf8);
    // Anyone can write a certificate; a line break or a zero in its name must not hide what is said after the name.
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return c < ' '; }, ' ');
    return name;
}

/// The first certificate that can be read without the password.
Certificate unsealedCertificate(const PKCS12* file) {
    const Handle<STACK_OF(PKCS7), freeSafes> safes(PKCS12_unpack_authsafes(file));
    for (int i = 0; i < sk_PKCS7_num(safes.get()); ++i) {
        const Handle<STACK_OF(PKCS12_SAFEBAG), freeBags> bags(PKCS12_unpack_p7data(sk_PKCS7_value(safes.get(), i)));
        for (int j = 0; j < sk_PKCS12_SAFEBAG_num(bags.get()); ++j) {
            Certificate certificate(PKCS12_SAFEBAG_get1_cert(sk_PKCS12_SAFEBAG_value(bags.get(), j)));
            if (certificate) return certificate;
        }
    }
    return nullptr;
}

void trustFile(X509_STORE* store, const char* name) {
    if (X509_STORE_load_file(store, name) == 1) return;
    const Handle<BIO, BIO_free> file(BIO_new_file(name, "rb"));
    const Certificate der(file ? d2i_X509_bio(file.get(), nullptr) : nullptr);
    if (der) X509_STORE_add_cert(store, der.get());
}

bool certified(STACK_OF(X509) * chain, const Path& trustedFolder) {
    const Handle<X509_STORE, X509_STORE_free> store(X509_STORE_new());
    X509_STORE_set_default_paths(store.get());
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::directory_iterator(trustedFolder.native(), missingFolder)) {
        trustFile(store.get(), entry.path().c_str());
    }
    // A colleague's own certificate in the folder is as good as the authority that issued it.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
    const Handle<X509_STORE_CTX, X509_STORE_CTX_free> check(X509_STORE_CTX_new());
    return X509_STORE_CTX_init(check.get(), store.get(), sk_X509_value(chain, 0), chain) == 1 &&
           X509_verify_cert(check.get()) == 1;
}

}  // namespace

std::string_view errorText(Status status) {
    switch (status) {
    case Status::ok: break;
    case Status::noIdFile: return "The ID file cannot be found";
    case Status::badIdFile: return "The ID file holds no key and certificate";
    case Status::wrongPassword: return "The password does not open the ID file";
    case Status::cannotSign: return "The key of the ID file cannot sign";
    case Status::badCredential: return "The signer's certificate is damaged";
    case Status::badBlock: return "The signature is damaged";
    case Status::badSignature: return "The signature was not made by its signer";
    case Status::dataChanged: return "The signed values have changed";
    }
    return "No error";
}

std::string digest(std::string_view data) {
    std::string sum(EVP_MAX_MD_SIZE, '\0');
    EVP_Digest(data.data(), data.size(), bytesOf(sum), nullptr, EVP_sha256(), nullptr);
    sum.resize(digestSize);
    return sum;
}

struct Identity::Contents {
    Status status = Status::noIdFile;
    std::string fileName;
    Handle<PKCS12, PKCS12_free> file;
    Handle<EVP_PKEY, EVP_PKEY_free> key;
    Certificate certificate;
    Certificates others;
};

Identity::Identity(const Path& idFile) : contents(std::make_unique<Contents>()) {
    const QuietErrors quiet;
    const Handle<BIO, BIO_free> input(BIO_new_file(idFile.native().c_str(), "rb"));
    if (!input) return;
    contents->fileName = std::filesystem::path(idFile.native()).filename();
    contents->file.reset(d2i_PKCS12_bio(input.get(), nullptr));
    contents->status = contents->file ? Status::ok : Status::badIdFile;
    if (!contents->file) return;
    contents->certificate = unsealedCertificate(contents->file.get());
    unlock("");
}

Identity::~Identity() = default;

Status Identity::status() const {
    return contents->status;
}

std::string Identity::signerName() const {
    return contents->certificate ? commonName(contents->certificate.get()) : contents->fileName;
}

bool Identity::locked() const {
    return !contents->key;
}

Status Identity::unlock(std::string_view password) {
    if (status() != Status::ok) return status();
    const QuietErrors quiet;
    std::string terminated(password);
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* others = nullptr;
    const bool opened = PKCS12_parse(contents->file.get(), terminated.c_str(), &key, &certificate, &others) == 1;
    OPENSSL_cleanse(terminated.data(), terminated.size());
    if (!opened) return Status::wrongPassword;

    contents->key.reset(key);
    contents->certificate.reset(certificate);
    contents->others.reset(others);
    if (!key || !certificate) {
        contents->key.reset();
        contents->status = Status::badIdFile;
    }
    return status();
}

std::string Identity::credential() const {
    if (locked()) return {};
    std::string chain = encode(contents->certificate.get());
    for (int i = 0; i < sk_X509_num(contents->others.get()); ++i) {
        chain += encode(sk_X509_value(contents->others.get(), i));
    }
    return chain;
}

Status Identity::sign(std::string_view digest, std::string& signature) const {
    if (status() != Status::ok) return status();
    if (locked()) return Status::wrongPassword;
    const QuietErrors quiet;
    const DigestContext context(EVP_MD_CTX_new());
    auto length = static_cast<size_t>(EVP_PKEY_get_size(contents->key.get()));
    signature.assign(length, '\0');
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, contents->key.get()) != 1 ||
        EVP_DigestSign(context.get(), bytesOf(signature), &length, bytesOf(digest), digest.size()) != 1) {
        return Status::cannotSign;
    }
    signature.resize(length);
    return Status::ok;
}

Status verify(std::string_view credential, std::string_view digest, std::string_view signature) {
    const QuietErrors quiet;
    const Certificates chain = decode(credential);
    EVP_PKEY* key = chain ? X509_get0_pubkey(sk_X509_value(chain.get(), 0)) : nullptr;
    if (!key) return Status::badCredential;
    const DigestContext context(EVP_MD_CTX_new());
    const bool good =
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key) == 1 &&
        EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(digest), digest.size()) == 1;
    return good ? Status::ok : Status::badSignature;
}

std::string certifiedName(std::string_view credential, const Path& trustedFolder) {
    const QuietErrors quiet;
    const Certificates chain = decode(credential);
    if (!chain) return {};
    const std::string name = commonName(sk_X509_value(chain.get(), 0));
    return certified(chain.get(), trustedFolder) ? name : name + " (not certified)";
}

}  // namespace platform::seal
