#pragma once

#include <filesystem>

namespace server {

struct CertificateFiles {
    std::filesystem::path certificate, key;
};

/// The folder's cert.pem and key.pem. Unless both are there and belong together, makes a self-signed pair for
/// 127.0.0.1 and localhost. Only one server may call it on a folder at a time. Throws when it cannot.
CertificateFiles EnsureCertificate(const std::filesystem::path& folder);

}  // namespace server
