/*
 * Makes a P-256 key and a certificate signed with it through OpenSSL, and writes both as PEM files
 * for tests that need a certificate with a chosen validity period. A missing key or certificate
 * object, a failed signature or a failed write throws std::runtime_error; smart pointers release
 * the OpenSSL objects on those paths too.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace player_test {

// Writes "<pathWithoutExtension>.crt" and ".key": a self-signed certificate for 127.0.0.1
// valid from `fromDays` to `toDays` days from now (negative: in the past).
inline void writeSelfSignedCertificate(const std::string& pathWithoutExtension, long fromDays, long toDays)
{
    constexpr long DAY = 24 * 60 * 60;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    if (!key || !certificate) {
        throw std::runtime_error("cannot make a key or certificate");
    }
    X509* x509 = certificate.get();
    // Versions count from zero, so 2 means X.509 v3, which the extensions below require.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // The offset is in seconds from now: -1 day gives -86400, this time yesterday.
    X509_gmtime_adj(X509_getm_notBefore(x509), fromDays * DAY);
    X509_gmtime_adj(X509_getm_notAfter(x509), toDays * DAY);
    X509_set_pubkey(x509, key.get());
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same in a self-signed certificate. The name is copied, so its
    // entry has to be added first.
    X509_set_issuer_name(x509, name);
    for (const auto& [nid, value] : {std::pair<int, const char*> {NID_subject_alt_name, "IP:127.0.0.1"},
                                     std::pair<int, const char*> {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, nid, value);
        X509_add_ext(x509, extension, -1);
        // X509_add_ext stores a copy, so this one still has to be freed here.
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers all the fields set above.
    if (X509_sign(x509, key.get(), EVP_sha256()) == 0) {
        throw std::runtime_error("cannot sign the certificate");
    }
    const auto write = [](const std::string& path, const auto& writePem) {
        std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"), std::fclose);
        if (!file || writePem(file.get()) != 1) {
            throw std::runtime_error("cannot write " + path);
        }
    };
    write(pathWithoutExtension + ".crt", [&](FILE* file) { return PEM_write_X509(file, x509); });
    // Without a cipher the key is written unencrypted, so it can be read back without a
    // passphrase.
    write(pathWithoutExtension + ".key",
          [&](FILE* file) { return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

} // namespace player_test
