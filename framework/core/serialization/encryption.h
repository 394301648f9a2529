#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/encoding.h"

namespace Zentha::AntiCheat {

class IEncryption {
public:
    virtual ~IEncryption() = default;
    virtual std::string Encrypt(std::string_view text) const = 0;
    virtual std::string Decrypt(std::string_view text) const = 0;
};

/// Keeps stored values from being read at a glance. It is a scramble and no cipher, and it is a
/// stored format: change it, or the shipped key, and no save can be read back.
class Encryption : public IEncryption {
public:
    /// With the key in config/Encryption.json.
    Encryption();

    /// Shares the caller's key. With none, or an empty one, texts are plain Base64.
    explicit Encryption(std::shared_ptr<const Bytes> key) : encryptKey(std::move(key)) {}

    /// The scrambled bytes, in Base64.
    std::string Encrypt(std::string_view text) const override;

    /// Throws Error unless the text is Base64. Under the wrong key it gives nonsense, in sound
    /// UTF-8.
    std::string Decrypt(std::string_view text) const override;

private:
    std::shared_ptr<const Bytes> encryptKey;
};

}  // namespace Zentha::AntiCheat
