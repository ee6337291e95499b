#include "server/certificate.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace server {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr long kDay = 24L * 60 * 60;
constexpr long kLifetime = kDay * 365 * 20;
/// A temporary is named after its file behind this mark, which no one else's file carries, and ends in six random
/// characters.
constexpr std::string_view kUnfinishedWrite = ".writing-";
constexpr std::string_view kRandom = ".XXXXXX";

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

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Writes the file whole beside its place, where only its owner can read it, and gives the temporary's name.
std::filesystem::path WriteBeside(const std::filesystem::path& path, const std::function<int(std::FILE*)>& write) {
    std::string temporary =
        (path.parent_path() / (std::string(kUnfinishedWrite) + path.filename().string() + std::string(kRandom)))
            .string();
    const File file(fdopen(mkstemp(temporary.data()), "w"), std::fclose);
    if (!file || !write(file.get()) || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
        if (file) std::filesystem::remove(temporary);
        throw std::runtime_error("cannot write " + path.string());
    }
    return temporary;
}

/// Removes the temporaries of writes that a kill cut short, and nothing else: whatever the player keeps beside the
/// pair stays as it is.
void RemoveUnfinishedWrites(const CertificateFiles& files) {
    for (const auto& entry : std::filesystem::directory_iterator(files.key.parent_path())) {
        const std::string name = entry.path().filename().string();
        for (const auto& file : {files.key, files.certificate}) {
            const std::string start = std::string(kUnfinishedWrite) + file.filename().string() + '.';
            if (name.size() == start.size() + kRandom.size() - 1 && name.starts_with(start) &&
                entry.is_regular_file() && !entry.is_symlink())
                std::filesystem::remove(entry.path());
        }
    }
}

/// Whether both files are there and the certificate is that of the key.
bool ArePair(const CertificateFiles& files) {
    const File keyFile(std::fopen(files.key.c_str(), "r"), std::fclose),
        certificateFile(std::fopen(files.certificate.c_str(), "r"), std::fclose);
    if (!keyFile || !certificateFile) return false;
    const Owned<EVP_PKEY> key(PEM_read_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const Owned<X509> certificate(PEM_read_X509(certificateFile.get(), nullptr, nullptr, nullptr), X509_free);
    return key && certificate && X509_check_private_key(certificate.get(), key.get()) == 1;
}

}  // namespace

CertificateFiles EnsureCertificate(const std::filesystem::path& folder) {
    const CertificateFiles files{folder / "cert.pem", folder / "key.pem"};
    RemoveUnfinishedWrites(files);
    // A certificate and a key that do not belong together, or one without the other, are made anew.
    if (ArePair(files)) return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    if (!key || !certificate || !FillAndSign(certificate.get(), key.get()))
        throw std::runtime_error("cannot make a certificate");

    // Both are written whole before either takes its place, so that a kill can part them only between two renames.
    const std::filesystem::path newKey = WriteBeside(files.key, [&](std::FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    try {
        const std::filesystem::path newCertificate =
            WriteBeside(files.certificate, [&](std::FILE* file) { return PEM_write_X509(file, certificate.get()); });
        std::filesystem::rename(newKey, files.key);
        std::filesystem::rename(newCertificate, files.certificate);
    } catch (...) {
        std::filesystem::remove(newKey);
        throw;
    }
    return files;
}

}  // namespace server
