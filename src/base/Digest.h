#pragma once

#include <string>
#include <string_view>

/// Keyed proofs for the stand-in sign-in: SHA-256 and its HMAC, as lower-case hexadecimal.
namespace digest {

std::string sha256(std::string_view data);
std::string hmacSha256(std::string_view key, std::string_view data);
/// Compares in a time that does not depend on where the texts first differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace digest
