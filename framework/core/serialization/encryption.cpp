/*
 * Scrambles text by XOR with a repeating key and carries the bytes as Base64. `Encrypt` scrambles
 * and then encodes, `Decrypt` decodes and then applies the same `XOR`, so both need the same key.
 * The key is either shared by the caller or read from the config file, where its length is
 * checked.
 */
#include "framework/core/serialization/encryption.h"

#include <cstddef>
#include <vector>

#include "engine/storage/config_file.h"

namespace Zentha::AntiCheat {
namespace {

constexpr std::size_t ShippedKeyLength = 255;

struct Settings {
    std::vector<int> key;
};

void ReadConfig(ConfigReader& in, Settings& settings) {
    in.Required("key", settings.key, 0, 255);
    in.Check(settings.key.size() == ShippedKeyLength, "key", "a list of 255 bytes");
}

/// Its own inverse. Every pass over the key but the first mixes in one more of the key's bytes.
Bytes XOR(ByteView data, const Bytes* key) {
    Bytes result(data.begin(), data.end());
    if (!key || key->empty()) return result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::size_t pass = i / key->size();
        result[i] ^= (*key)[i % key->size()];
        // With a key of 3 bytes, data byte 7 lies in pass 2 at offset 1, so it is mixed with key
        // bytes 1 and 2. The pass number wraps as well, which keeps the index inside the key for
        // long data.
        if (pass > 0) result[i] ^= (*key)[pass % key->size()];
    }
    return result;
}

}  // namespace

Encryption::Encryption() {
    const auto settings = LoadConfig<Settings>("config/Encryption.json");
    encryptKey = std::make_shared<Bytes>(settings.key.begin(), settings.key.end());
}

std::string Encryption::Encrypt(std::string_view text) const {
    return EncodeBase64(XOR(AsBytes(text), encryptKey.get()));
}

std::string Encryption::Decrypt(std::string_view text) const {
    return DecodeUtf8(XOR(DecodeBase64(text), encryptKey.get()));
}

}  // namespace Zentha::AntiCheat
