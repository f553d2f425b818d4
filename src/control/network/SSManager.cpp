/*
 * Keeps the last data set that the service server sent and answers lookups from it, and with its
 * help keeps the stored text table up to date. `getData` has to succeed before the lookups and the
 * locale check have anything to search. `checkLocaleServer` picks an offer from that data and
 * fetches the table only if the stored one differs or is unusable; the reply handlers then finish
 * the job and end the `LocaleFlow` lock.
 */
#include "control/network/SSManager.h"

#include "base/Containers.h"
#include "control/network/Comm.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/Log.h"
#include "util/Setting.h"

namespace SSManager {
namespace {

Json serverData;

void request(std::string path, Form params, ResponseHandler onSuccess, ResponseHandler onFailure) {
  params.set("client_key", Setting::clientKey);
  Comm::request(Comm::Type::service, std::move(path), std::move(onSuccess), std::move(onFailure), std::move(params));
}

Json findEntry(std::string_view list, std::string_view column, std::string_view value) {
  return firstWhere(serverData[list], [&](const Json& entry) { return entry[column] == Json(value); });
}

/// A reply that yields no texts keeps the old copy and its checksum, so that the next start asks again.
void successGetLocale(const Response& res, int64_t checksum) {
  const auto table = res.json["text"].isText() ? res.json["text"].text() : std::string();
  if (Locale::localeDataSet(table) > 0) {
    Locale::setLocaleText(table);
    Locale::setLocaleChecksum(checksum);
  } else {
    Log::w("The text table has no texts; the stored one stays");
    // The test above has already put the new table in use, so the stored text is loaded again.
    Locale::localeDataSet(Locale::getLocaleText());
  }
  Lock::end(Lock::Key::LocaleFlow);
}

void failGetLocale(const Response&) {
  Log::i("Get Locale Failed!!");
  Lock::end(Lock::Key::LocaleFlow);
}

void getLocale(const std::string& language, int64_t checksum) {
  // The checksum travels with the request, so what is stored belongs to the offer asked for, even
  // if `serverData` changes meanwhile.
  request(
      "ss/locale", {{"language", language}}, [checksum](const Response& res) { successGetLocale(res, checksum); },
      failGetLocale);
}

/// Names and stories come only from the server, so a language that it lacks takes the English ones.
Json localeOffer() {
  const Json offer = findEntry("locale_list", "language", enumName(Locale::getCurLocaleLang()));
  return offer ? offer : findEntry("locale_list", "language", enumName(SystemLanguage::English));
}

}  // namespace

void getData(Callback<> onSuccess, ResponseHandler onFailure) {
  const auto keep = [onSuccess](const Response& res) {
    // Replaced before `onSuccess` runs, so the callback reads the new data; a failure leaves the
    // old in place.
    serverData = res.json;
    onSuccess();
  };
  request("ss/data",
          {{"version", Setting::version}, {"provider", Setting::provider()}, {"language", Locale::getCurLocaleLang()}},
          keep, std::move(onFailure));
}

const Json& data() { return serverData; }

std::optional<std::string> getValue(std::string_view key) {
  const Json setting = findEntry("setting_list", "key", key);
  // An entry without a text value gives an empty string; only a missing key gives none.
  return setting ? std::optional(setting["value"].text("")) : std::nullopt;
}

std::vector<std::string> languages() {
  return mapped(serverData["locale_list"], [](const Json& entry) { return entry["language"].text(); });
}

void checkLocaleServer() {
  if (const Json offer = localeOffer(); !offer) {
    Log::i("Check Locale Checksum Failed!!");
  } else if (const int64_t checksum = offer["checksum"].asLong(); checksum != Locale::getLocaleChecksum() ||
                                                                  !Locale::isLocaleTextIntact() ||
                                                                  Locale::localeDataSet(Locale::getLocaleText()) == 0) {
    // The checksum vouches for the table that the server has; only the digest tells whether ours is still that table,
    // and only what it reads whether it holds any texts.
    return getLocale(offer["language"].text(), checksum);
  }
  // Reached only when nothing was requested; otherwise the reply's handler ends the lock, once the
  // texts are settled.
  Lock::end(Lock::Key::LocaleFlow);
}

void fetchLocaleAgain() {
  // Skips the comparison of `checkLocaleServer`: the table is fetched even when the stored one
  // matches.
  if (const Json offer = localeOffer()) getLocale(offer["language"].text(), offer["checksum"].asLong());
}

void checkUser(int64_t playerId, ResponseHandler onSuccess, ResponseHandler onFailure) {
  request("ss/user/check", {{"player_id", playerId}, {"device_uid", Setting::account.uid}}, std::move(onSuccess),
          std::move(onFailure));
}

void inappPurchase(const std::string& receipt) {
  Form params{{"device_uid", Setting::account.uid}, {"network_uid", Setting::account.networkUid}, {"receipt", receipt}};
  if (Setting::IsOnestore()) params.set("receipt_type", "onestore");
  // A handler of its own keeps the failure out of the player's sight: it is only logged.
  request("ss/inapp/purchase", std::move(params), nullptr,
          [](const Response& res) { Log::i("The purchase report failed", res.statusCode); });
}

}  // namespace SSManager
