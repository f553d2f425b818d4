#pragma once

struct Response;

/// When a reply does not come or cannot be read, the server may well have done what was asked.
namespace LostReply {

bool mayHaveSucceeded(const Response& failure);

/// Reads the missions afresh soon after such a failure. Replies carry only the changes to them, so a lost one would
/// leave the guide waiting for what is done, or offering what is claimed, until the next start.
void catchUpAfter(const Response& failure);

}  // namespace LostReply
