// The module that carries OpenSSL: signatures, certificates, and the cipher of saved secrets.

#include <algorithm>
#include <filesystem>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include "platform/signing/crypto_module.h"

namespace platform::seal {

struct OpenedIdFile;

namespace {

// Makes a deleter out of a release function given as a template argument. It holds no data, and
// unique_ptr does not call it for null.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

// The lists own their elements, so releasing a list must release these as well. Each of the three
// wrappers gives OpenSSL's two-argument function the single argument that Releaser passes.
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

// Chosen for a string that can be written to; views and constant strings go to the overload above.
unsigned char* bytesOf(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

// The first call only measures, and a negative result counts as length 0. The second call writes
// and moves the pointer it is given past the end, hence the separate variable.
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
    // The encoded certificates stand one after another, and d2i_X509 moves position past each. The
    // body runs at least once, so an empty credential fails to parse and gives null instead of an
    // empty chain. Bytes left over at the end also make the whole credential invalid.
    do {
        X509* certificate = d2i_X509(nullptr, &position, end - position);
        if (!certificate) return nullptr;
        sk_X509_push(chain.get(), certificate);
    } while (position < end);
    return chain;
}

std::string commonName(const X509* certificate) {
    const X509_NAME* subject = X509_get_subject_name(certificate);
    // The search starts after -1, so the first common name is found. A certificate without one
    // gives an empty name.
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
        // An encrypted safe cannot be unpacked this way and gives null. The count of a null list
        // is -1, so the inner loop passes over it.
        const Handle<STACK_OF(PKCS12_SAFEBAG), freeBags> bags(PKCS12_unpack_p7data(sk_PKCS7_value(safes.get(), i)));
        for (int j = 0; j < sk_PKCS12_SAFEBAG_num(bags.get()); ++j) {
            // Null for a bag that holds something else, such as a key.
            Certificate certificate(PKCS12_SAFEBAG_get1_cert(sk_PKCS12_SAFEBAG_value(bags.get(), j)));
            if (certificate) return certificate;
        }
    }
    return nullptr;
}

void trustFile(X509_STORE* store, const char* name) {
    // Tries the file as PEM first, which may hold several certificates, and then as a single one
    // in DER. A file that is neither is passed over. The store takes its own reference, so der can
    // be released here.
    if (X509_STORE_load_file(store, name) == 1) return;
    const Handle<BIO, BIO_free> file(BIO_new_file(name, "rb"));
    const Certificate der(file ? d2i_X509_bio(file.get(), nullptr) : nullptr);
    if (der) X509_STORE_add_cert(store, der.get());
}

// Whether the first certificate of the chain leads to one that is trusted, either by the system or
// through the folder. The others in the chain only help to build the path; they gain no trust by
// being sent along.
bool certified(STACK_OF(X509) * chain, const Path& trustedFolder) {
    const Handle<X509_STORE, X509_STORE_free> store(X509_STORE_new());
    X509_STORE_set_default_paths(store.get());
    std::error_code missingFolder;
    // With the error code given, a folder that cannot be opened yields an empty iteration instead
    // of an exception, and the system's authorities remain.
    for (const auto& entry : std::filesystem::directory_iterator(trustedFolder.native(), missingFolder)) {
        trustFile(store.get(), entry.path().c_str());
    }
    // A colleague's own certificate in the folder is as good as the authority that issued it.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
    const Handle<X509_STORE_CTX, X509_STORE_CTX_free> check(X509_STORE_CTX_new());
    return X509_STORE_CTX_init(check.get(), store.get(), sk_X509_value(chain, 0), chain) == 1 &&
           X509_verify_cert(check.get()) == 1;
}

std::string digestOf(std::string_view data) {
    // The buffer has room for the largest digest that OpenSSL knows; SHA-256 fills the first 32
    // bytes, and the rest is cut off below.
    std::string sum(EVP_MAX_MD_SIZE, '\0');
    EVP_Digest(data.data(), data.size(), bytesOf(sum), nullptr, EVP_sha256(), nullptr);
    sum.resize(digestSize);
    return sum;
}

}  // namespace

// An ID file between openIdFile and closeIdFile. It is locked while key is null. The parsed file
// is kept so that unlock can be tried with one password after another.
struct OpenedIdFile {
    Status status = Status::noIdFile;
    std::string fileName;
    Handle<PKCS12, PKCS12_free> file;
    Handle<EVP_PKEY, EVP_PKEY_free> key;
    // Until the file is unlocked, a certificate that was readable without the password, if there
    // was one; afterwards the signer's own.
    Certificate certificate;
    Certificates others;
};

namespace {

Status unlock(OpenedIdFile& contents, std::string_view password);

// Returns an object even on failure, with the reason in its status; the caller must pass it to
// closeIdFile.
OpenedIdFile* openIdFile(const Path& idFile) {
    auto contents = std::make_unique<OpenedIdFile>();
    const QuietErrors quiet;
    const Handle<BIO, BIO_free> input(BIO_new_file(idFile.native().c_str(), "rb"));
    if (!input) return contents.release();
    contents->fileName = std::filesystem::path(idFile.native()).filename();
    contents->file.reset(d2i_PKCS12_bio(input.get(), nullptr));
    contents->status = contents->file ? Status::ok : Status::badIdFile;
    if (!contents->file) return contents.release();
    contents->certificate = unsealedCertificate(contents->file.get());
    // Opens a file that has an empty password at once. The result may be ignored: a wrong password
    // leaves the file locked with its status still ok, and a file without a usable key has its
    // status changed inside.
    unlock(*contents, "");
    return contents.release();
}

void closeIdFile(OpenedIdFile* contents) {
    delete contents;
}

Status status(const OpenedIdFile& contents) {
    return contents.status;
}

// Can be called while the file is locked; the file's name stands in when no certificate could be
// read.
std::string signerName(const OpenedIdFile& contents) {
    return contents.certificate ? commonName(contents.certificate.get()) : contents.fileName;
}

bool locked(const OpenedIdFile& contents) {
    return !contents.key;
}

Status unlock(OpenedIdFile& contents, std::string_view password) {
    if (contents.status != Status::ok) return contents.status;
    const QuietErrors quiet;
    // PKCS12_parse wants a string that ends in a zero, which a view does not promise. The copy is
    // wiped right after use, before any return.
    std::string terminated(password);
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* others = nullptr;
    const bool opened = PKCS12_parse(contents.file.get(), terminated.c_str(), &key, &certificate, &others) == 1;
    OPENSSL_cleanse(terminated.data(), terminated.size());
    // Nothing has been changed yet, so a wrong password leaves the contents as they were.
    if (!opened) return Status::wrongPassword;

    // On success PKCS12_parse passes on the ownership of all three objects.
    contents.key.reset(key);
    contents.certificate.reset(certificate);
    contents.others.reset(others);
    // A file can open correctly and still lack a key or its certificate. Dropping the key makes
    // locked() true again, so that an unlocked file has both, as credential() and sign() require.
    if (!key || !certificate) {
        contents.key.reset();
        contents.status = Status::badIdFile;
    }
    return contents.status;
}

// Puts the signer's certificate first, which is where verifySignature and certifiedNameOf look for
// it, and appends the others without separators, as decode reads them.
std::string credential(const OpenedIdFile& contents) {
    if (locked(contents)) return {};
    std::string chain = encode(contents.certificate.get());
    for (int i = 0; i < sk_X509_num(contents.others.get()); ++i) {
        chain += encode(sk_X509_value(contents.others.get(), i));
    }
    return chain;
}

Status sign(const OpenedIdFile& contents, std::string_view digest, std::string& signature) {
    // Tested before the lock, for a file that could not be read has no key either and would be
    // blamed on the password.
    if (contents.status != Status::ok) return contents.status;
    if (locked(contents)) return Status::wrongPassword;
    const QuietErrors quiet;
    const DigestContext context(EVP_MD_CTX_new());
    // The greatest size a signature of this key can have. The call below sets the true length,
    // which may be smaller: an ECDSA signature varies in length. The text is cut to it at the end,
    // and is of use only when the result is ok.
    auto length = static_cast<size_t>(EVP_PKEY_get_size(contents.key.get()));
    signature.assign(length, '\0');
    // No digest is named, so OpenSSL takes the default of the key's type. verifySignature does the
    // same, and the two must be changed together.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, contents.key.get()) != 1 ||
        EVP_DigestSign(context.get(), bytesOf(signature), &length, bytesOf(digest), digest.size()) != 1) {
        return Status::cannotSign;
    }
    signature.resize(length);
    return Status::ok;
}

// Checks the signature against the first certificate alone. Whether anyone vouches for that
// certificate is left to certifiedNameOf.
Status verifySignature(std::string_view credential, std::string_view digest, std::string_view signature) {
    const QuietErrors quiet;
    const Certificates chain = decode(credential);
    // The key is borrowed from the certificate, so chain must outlive its use.
    EVP_PKEY* key = chain ? X509_get0_pubkey(sk_X509_value(chain.get(), 0)) : nullptr;
    if (!key) return Status::badCredential;
    const DigestContext context(EVP_MD_CTX_new());
    // Comparing with 1 matters, because OpenSSL reports some errors as negative numbers, which
    // would count as true.
    const bool good =
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key) == 1 &&
        EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(digest), digest.size()) == 1;
    return good ? Status::ok : Status::badSignature;
}

// Gives an empty string for a damaged credential. A readable one keeps its name even if nobody
// trusted vouches for it, but with a remark appended.
std::string certifiedNameOf(std::string_view credential, const Path& trustedFolder) {
    const QuietErrors quiet;
    const Certificates chain = decode(credential);
    if (!chain) return {};
    const std::string name = commonName(sk_X509_value(chain.get(), 0));
    return certified(chain.get(), trustedFolder) ? name : name + " (not certified)";
}

// Fills the string to the size it already has. On false the content must not be used as random.
bool fillRandom(std::string& bytes) {
    return RAND_bytes(bytesOf(bytes), static_cast<int>(bytes.size())) == 1;
}

// Encrypts or decrypts with AES-256 in GCM, which also authenticates both texts. The key must have
// 32 bytes and the nonce 12, as OpenSSL reads that many from the bare pointers. A nonce must not
// be used twice with the same key for sealing.
std::optional<std::string> runCipher(bool sealing, std::string_view key, std::string_view nonce,
                                     std::string_view associated, std::string_view input, std::string& tag) {
    constexpr int tagSize = 16;
    // The tag needs its full size in both directions: sealing writes into this buffer, and opening
    // reads from it.
    if (tag.size() != tagSize) return std::nullopt;
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> owner(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX* cipher = owner.get();
    std::string output(input.size(), '\0');
    int length = 0;
    const auto feed = [&](unsigned char* target, std::string_view data) {
        // Empty data is skipped, so that a view without a buffer does not reach OpenSSL. A null
        // target marks data that is authenticated but not encrypted.
        return data.empty() || EVP_CipherUpdate(cipher, target, &length, bytesOf(data), data.size()) == 1;
    };
    // The order is fixed by GCM: associated data before the input, the expected tag set before the
    // final step when opening, and the new tag fetched after it when sealing. When opening, the
    // final step compares the tags, so altered data ends in nothing and the decrypted text is not
    // handed out.
    const bool done =
        cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), sealing) == 1 &&
        feed(nullptr, associated) && feed(bytesOf(output), input) &&
        (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, bytesOf(output) + output.size(), &length) == 1 &&
        (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    if (!done) return std::nullopt;
    return output;
}

// Designated initialisers must follow the order of the members in CryptoModule.
constexpr CryptoModule entries{
    .digest = digestOf,
    .verify = verifySignature,
    .certifiedName = certifiedNameOf,
    .openIdFile = openIdFile,
    .closeIdFile = closeIdFile,
    .status = status,
    .signerName = signerName,
    .locked = locked,
    .unlock = unlock,
    .credential = credential,
    .sign = sign,
    .fillRandom = fillRandom,
    .runCipher = runCipher,
};

}  // namespace
}  // namespace platform::seal

// C linkage keeps the name unmangled, so it can be looked up as written, and the visibility
// exports it even from a build that hides symbols by default. The table is static: the caller does
// not own it, and it lasts as long as the module is loaded.
extern "C" __attribute__((visibility("default"))) const platform::seal::CryptoModule* vireoCryptoModule() {
    return &platform::seal::entries;
}
