// The DER key reader over any bytes: a key's parameters or an error, never a read outside them.
#include "framework/Security/AesEncryptionUtility.h"
#include "framework/Security/RsaSignatureHelperUtility.h"
#include "fuzz/FuzzSupport.h"

using namespace Basalt::Security;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> der(data, size);
    try {
        (void)RsaSignatureHelperUtility::CreateParameter(der);
    } catch (const CryptographicError&) {
    }
    try {
        (void)RsaSignatureHelperUtility::CreatePrivateKeyParameter(der);
    } catch (const CryptographicError&) {
    }
    return 0;
}
