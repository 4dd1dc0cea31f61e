/*
 * Keeps a self-signed certificate and its private key as two PEM files and makes a new pair when
 * the kept one cannot be used. ensure() first asks loads() whether both files parse, belong
 * together and have not expired. Otherwise it generates a key, has selfSigned() build and sign the
 * certificate, and writes both through openPrivate(). A run stopped between the two writes leaves
 * a missing or mismatched half, which the next loads() refuses.
 */
#include "tools/game_service/ServiceCertificate.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace game_service {

namespace {

// Ten years of 365 days, 315360000 seconds, which also fits a 32-bit long.
constexpr long VALID_SECONDS = 10L * 365 * 24 * 60 * 60;

// These deleters release the OpenSSL objects and files on every return path. unique_ptr does not
// call them for null, so a failed open or parse needs no extra check.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;
using File = std::unique_ptr<std::FILE, FileClose>;

// A new file only the user can read and write, replacing any old one.
File openPrivate(const std::string& path)
{
    ::unlink(path.c_str());
    // The mode applies only to a file that is created here, which is why the old one is unlinked
    // first. O_EXCL makes the call fail if something has appeared at the path since.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(descriptor, "w");
    // Once fdopen succeeds the stream owns the descriptor; only on failure must it be closed here.
    if (file == nullptr) {
        ::close(descriptor);
    }
    return File(file);
}

// Whether the pair loads and the key belongs to the certificate.
bool loads(const std::string& base)
{
    File certificateFile(std::fopen((base + ".crt").c_str(), "r"));
    File keyFile(std::fopen((base + ".key").c_str(), "r"));
    if (!certificateFile || !keyFile) {
        return false;
    }
    Certificate certificate(PEM_read_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    Key key(PEM_read_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    // The comparison is positive only while the end of validity lies in the future, so an expired
    // certificate is replaced like a missing one.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
        X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

bool addExtension(X509* certificate, int id, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is given as both issuer and subject because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    const bool added = extension != nullptr && X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores its own copy, so the extension is freed whether or not it was added;
    // freeing null does nothing.
    X509_EXTENSION_free(extension);
    return added;
}

Certificate selfSigned(EVP_PKEY* key)
{
    Certificate certificate(X509_new());
    std::uint8_t serial[16];
    std::FILE* random = std::fopen("/dev/urandom", "rb");
    const bool haveSerial = random != nullptr && std::fread(serial, 1, sizeof(serial), random) == sizeof(serial);
    if (random != nullptr) {
        std::fclose(random);
    }
    if (!certificate || !haveSerial) {
        return nullptr;
    }
    // Clearing the top bit keeps the number within 16 bytes as a signed DER integer, which would
    // otherwise need a leading zero byte: 0xff becomes 0x7f.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof(serial), nullptr);
    // Writes into the certificate's own serial field, so only the big number has to be freed.
    const bool serialSet = number != nullptr && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The chain stops at the first failure, and its order matters: the subject is filled before it
    // is copied as the issuer, and the signature comes last because it covers everything before
    // it. Version value 2 means X.509 v3, which extensions need. Validity starts a minute back, so
    // a slightly slow clock still accepts it.
    const bool made = serialSet && X509_set_version(certificate.get(), 2) == 1 &&
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60) != nullptr &&
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), VALID_SECONDS) != nullptr &&
        X509_set_pubkey(certificate.get(), key) == 1 &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0) == 1 &&
        X509_set_issuer_name(certificate.get(), name) == 1 &&
        addExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1") &&
        addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE") &&
        X509_sign(certificate.get(), key, EVP_sha256()) > 0;
    return made ? std::move(certificate) : nullptr;
}

} // namespace

std::string ServiceCertificate::ensure(const std::string& folder, std::string* error)
{
    const std::string base = (std::filesystem::path(folder) / NAME).string();
    if (loads(base)) {
        return base;
    }
    // The error is not examined: if the folder cannot be made, opening the files below fails and
    // is reported there.
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    Key key(EVP_EC_gen("P-256"));
    Certificate certificate = key ? selfSigned(key.get()) : nullptr;
    if (!certificate) {
        *error = "cannot make a certificate";
        return std::string();
    }
    File keyFile = openPrivate(base + ".key");
    // Flushing brings write errors out here, since FileClose drops the result of fclose.
    const bool keyWritten = keyFile &&
        PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
        std::fflush(keyFile.get()) == 0;
    File certificateFile = openPrivate(base + ".crt");
    const bool certificateWritten = certificateFile && PEM_write_X509(certificateFile.get(), certificate.get()) == 1 &&
        std::fflush(certificateFile.get()) == 0;
    if (!keyWritten || !certificateWritten) {
        *error = "cannot write the certificate in " + folder;
        return std::string();
    }
    return base;
}

} // namespace game_service
