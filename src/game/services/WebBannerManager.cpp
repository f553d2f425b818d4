#include "game/services/WebBannerManager.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "control/network/Comm.h"
#include "engine/assets/Photo.h"
#include "engine/core/Routine.h"
#include "engine/system/Http.h"
#include "util/Log.h"

namespace WebBannerManager {
namespace {

/// By address, for the whole session.
std::map<std::string, engine::Sprite> cachedImgDict;

/// A picture whose reply was lost on the way is asked for again while its place waits, a few times; one that the server
/// did not give is asked for at the next showing.
constexpr int TriesAfterALoss = 2;

void loadImg(const std::string& url, Callback<engine::Sprite> loadCb, int triesLeft = TriesAfterALoss) {
  Log::i("try " + url);
  Comm::transport().send({.method = "GET", .url = url}, [url, loadCb, triesLeft](const engine::HttpReply& reply) {
    // From the next frame, and only for a place that still waits: a reply may also be lost as the game closes.
    if (reply.status == 0 && triesLeft > 0) {
      return engine::callNextFrame([url, loadCb, triesLeft] {
        if (loadCb) loadImg(url, loadCb, triesLeft - 1);
      });
    }
    const auto sprite = reply.status == 200 ? engine::decodePhoto(reply.body) : nullptr;
    if (!sprite) return Log::w("Event Image Error!!!");
    cachedImgDict[url] = sprite;
    loadCb(sprite);
  });
}

}  // namespace

std::string addressOf(const std::string& key) {
  const auto lowered = text::lower(key);
  if (lowered.starts_with("http://") || lowered.starts_with("https://")) return key;
  if (key.empty() || key.find_first_of(":/\\") != std::string::npos) return {};
  return BANNER_IMG_URL() + key;
}

void ImageLoad(const std::string& url, Callback<engine::Sprite> loadCb) {
  const auto cached = valueOr(cachedImgDict, url);
  cached ? loadCb(cached) : loadImg(url, std::move(loadCb));
}

void forget() { cachedImgDict.clear(); }

}  // namespace WebBannerManager
