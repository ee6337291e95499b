#pragma once

#include <filesystem>

namespace server {

struct CertificateFiles {
    std::filesystem::path certificate, key;
};

/// The folder's cert.pem and key.pem. Unless both are there, makes a self-signed pair for 127.0.0.1 and localhost.
/// Throws when it cannot.
CertificateFiles EnsureCertificate(const std::filesystem::path& folder);

}  // namespace server
