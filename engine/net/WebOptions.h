#pragma once
// The limits of one web request. The defaults suit the game's small replies; tests narrow them.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct WebOptions {
    // Folders a file: address may read from (the file must lie inside one of them).
    std::vector<std::filesystem::path> fileFolders;
    // A PEM file of certificates trusted in place of the system's (a test's own server).
    std::filesystem::path trustedCertificates;
    // A reply (or a downloaded file) longer than this ends the transfer with an error.
    std::size_t maxBodyBytes = 8u << 20;
    // Redirects followed before the request ends with an error.
    int maxRedirects = 3;
    // No connection within this ends the request with an error.
    long connectTimeoutMs = 10000;
    // Fewer than `lowSpeedBytesPerSecond` for `lowSpeedSeconds` ends the request with an error.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 20;
};

}  // namespace Engine
