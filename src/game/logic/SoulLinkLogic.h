/*
 * Declares the requests that change the soul link's origins and members, each reporting through
 * its callback once the reply is stored.
 */
#pragma once

#include "base/Callback.h"

namespace SoulLinkLogic {

void AddOrigin(int heroId, int idx, Callback<> cb);
void AutoOrigin(Callback<> cb);
void RemoveOrigin(int idx, Callback<> cb);

void AddMember(int heroId, int idx, Callback<> cb);
void RemoveMember(int idx, Callback<> cb);
void ResetMemberTime(int idx, Callback<> cb);
void BuyMemberCount(Callback<> cb);

}  // namespace SoulLinkLogic
