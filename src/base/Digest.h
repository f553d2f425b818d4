#pragma once

#include <string>
#include <string_view>

/// Keyed proofs for the stand-in sign-in: SHA-256 and its HMAC, as lower-case hexadecimal.
namespace digest {

/// Nothing in the game calls it: the sign-in proves with the HMAC, and tests hold the bare hash to its vectors.
std::string sha256(std::string_view data);
std::string hmacSha256(std::string_view key, std::string_view data);
/// Compares in a time that does not depend on where the texts first differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace digest
