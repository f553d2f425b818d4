#pragma once

#include <string>
#include <string_view>

/// SHA-256 and its HMAC, as lower-case hexadecimal: keyed proofs for the stand-in sign-in, and the check of a stored
/// copy.
namespace digest {

std::string sha256(std::string_view data);
std::string hmacSha256(std::string_view key, std::string_view data);
/// Compares in a time that does not depend on where the texts first differ.
bool sameSecret(std::string_view a, std::string_view b);
/// Off, hashing takes the portable steps even where the processor has instructions of its own: for the test that both
/// give the same.
void useProcessorInstructions(bool isUsed);

}  // namespace digest
