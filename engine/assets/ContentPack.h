#pragma once
// The mounted content pack: a folder with catalog.json (addresses -> files, scene names ->
// files) and a resources/ folder loaded by path. The format is described in content/FORMAT.md.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace Engine {

class ContentPack {
public:
    // Reads the catalog, registers the pack's scenes and serves the resources folder. False,
    // with an error logged, when the folder has no readable catalog.
    static bool Mount(const std::string& folder);
    static void Unmount();
    static bool IsMounted();
    static const std::string& Folder();

    // Turns a file's bytes into an asset; `requestedType` is the type the caller asked for.
    using Decoder = std::function<std::shared_ptr<Object>(
        const std::string& bytes, std::string_view requestedType, const std::string& source)>;
    // By file extension (".png"); later registrations replace earlier ones.
    static void RegisterDecoder(const std::string& extension, Decoder decoder);

    // Decodes bytes by the extension of `source` (a file name or address); null, logged, when no
    // decoder takes that extension or the bytes do not read.
    static std::shared_ptr<Object> Decode(const std::string& bytes, const std::string& source,
                                          std::string_view requestedType);
    // Decodes one file of the pack (a path inside the pack folder); null, logged, on failure.
    static std::shared_ptr<Object> LoadFile(const std::string& relativePath, std::string_view requestedType);
    // The catalog's file for an address, or "" when the address is unknown.
    static std::string PathOf(std::string_view address);
    static std::vector<std::string> Addresses();

    // The pack file whose fields are being read on this thread (a settings asset, or a template
    // whose components get their fields), the innermost one; "" outside a read. Readers that
    // check values after reading name it in their log lines.
    static std::string_view ReadingFile();
    class Reading {
    public:
        explicit Reading(std::string file);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
    };
};

}  // namespace Engine
