#pragma once
// A fresh RSA key made for one test, written as Base64 of its PKCS#1 DER encodings.
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Base64.h"

namespace TarnTest {

struct ThrowawayRsaKey {
    std::vector<uint8_t> privateDer;
    std::vector<uint8_t> publicDer;
    std::string PrivateText() const { return Engine::Base64::Encode(privateDer); }
    std::string PublicText() const { return Engine::Base64::Encode(publicDer); }

    static ThrowawayRsaKey Make(unsigned bits = 2048) {
        EVP_PKEY* key = EVP_RSA_gen(bits);
        if (!key) throw std::runtime_error("no RSA key");
        ThrowawayRsaKey k;
        k.privateDer = Encode(key, EVP_PKEY_KEYPAIR);
        k.publicDer = Encode(key, EVP_PKEY_PUBLIC_KEY);
        EVP_PKEY_free(key);
        return k;
    }

private:
    static std::vector<uint8_t> Encode(EVP_PKEY* key, int selection) {
        OSSL_ENCODER_CTX* ctx =
            OSSL_ENCODER_CTX_new_for_pkey(key, selection, "DER", "type-specific", nullptr);
        unsigned char* data = nullptr;
        size_t size = 0;
        if (!ctx || OSSL_ENCODER_to_data(ctx, &data, &size) != 1) {
            OSSL_ENCODER_CTX_free(ctx);
            throw std::runtime_error("cannot encode the RSA key");
        }
        std::vector<uint8_t> out(data, data + size);
        OPENSSL_free(data);
        OSSL_ENCODER_CTX_free(ctx);
        return out;
    }
};

}  // namespace TarnTest
