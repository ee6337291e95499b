#include "server/certificate.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace server {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr long kDay = 24L * 60 * 60;
constexpr long kLifetime = kDay * 365 * 20;

bool AddExtension(X509* certificate, int id, const char* value) {
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    return extension && X509_add_ext(certificate, extension.get(), -1);
}

bool FillAndSign(X509* certificate, EVP_PKEY* key) {
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* title = reinterpret_cast<const unsigned char*>("Brix local server");
    const Owned<BIGNUM> serial(BN_new(), BN_free);
    return serial && BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) &&
           BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) &&
           X509_set_version(certificate, X509_VERSION_3) && X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay) &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title, -1, -1, 0) &&
           X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
           // Whoever trusts this certificate must not thereby trust others signed with its key.
           AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
           AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
           X509_sign(certificate, key, EVP_sha256());
}

/// The file appears whole or not at all, and only its owner can read it.
void WriteWhole(const std::filesystem::path& path, const std::function<int(std::FILE*)>& write) {
    std::string temporary = path.string() + ".XXXXXX";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fdopen(mkstemp(temporary.data()), "w"), std::fclose);
    if (!file || !write(file.get()) || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(temporary, path);
}

}  // namespace

CertificateFiles EnsureCertificate(const std::filesystem::path& folder) {
    const CertificateFiles files{folder / "cert.pem", folder / "key.pem"};
    if (exists(files.certificate) && exists(files.key)) return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    if (!key || !certificate || !FillAndSign(certificate.get(), key.get()))
        throw std::runtime_error("cannot make a certificate");

    // A crash between the two files must not leave the new key beside an old certificate.
    remove(files.certificate);
    WriteWhole(files.key, [&](std::FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WriteWhole(files.certificate, [&](std::FILE* file) { return PEM_write_X509(file, certificate.get()); });
    return files;
}

}  // namespace server
