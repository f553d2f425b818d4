#pragma once

#include <string>

#include "base/Callback.h"
#include "control/network/Response.h"
#include "util/Form.h"

/// When a reply does not come or cannot be read, the server may well have done what was asked.
namespace LostReply {

bool mayHaveSucceeded(const Response& failure);

/// Reads the missions afresh soon after such a failure. Replies carry only the changes to them, so a lost one would
/// leave the guide waiting for what is done, or offering what is claimed, until the next start. A claim names in
/// `reread` how to read its rows afresh; then the player's wallet, which it paid into, is read too.
void catchUpAfter(const Response& failure, Callback<> reread = {});

/// Sends a read of a catch-up: in the background, and telling nobody when it fails in turn.
void read(std::string path, Form params, ResponseHandler store);

}  // namespace LostReply
