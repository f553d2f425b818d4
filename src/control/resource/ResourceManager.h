#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/audio/Audio.h"

/// The atlas "UIAtlas_Dynamic_Base_Point" is the folder assets/art/base_point, and so on.
namespace AtlasName {
constexpr auto BASE_BILINEAR = "UIAtlas_Dynamic_Base_Bilinear";
constexpr auto BASE_POINT = "UIAtlas_Dynamic_Base_Point";
constexpr auto CAPTAIN_SKIN = "UIAtlas_Dynamic_CaptainSkin";
constexpr auto CAPTAIN_TRAIT = "UIAtlas_Dynamic_CaptainTrait";
constexpr auto CHATSTAMP = "UIAtlas_Dynamic_ChatStamp";
constexpr auto COMPONENT = "UIAtlas_Dynamic_Component";
constexpr auto CUSTOMIZE = "UIAtlas_Dynamic_Customize";
constexpr auto DIALOG_THUMBNAIL = "UIAtlas_Dynamic_DialogThumb";
constexpr auto ENGINE_PARTS = "UIAtlas_Dynamic_Engine_Parts";
constexpr auto ENGINE_RUNE = "UIAtlas_Dynamic_Engine_Rune";
constexpr auto EQUIP_ICON = "UIAtlas_Dynamic_EquipIcon";
constexpr auto FAMILIAR = "UIAtlas_Dynamic_Familiar";
constexpr auto GACHA = "UIAtlas_Dynamic_Gacha";
constexpr auto GUILD_EMBLEM = "UIAtlas_Dynamic_GuildEmblem";
constexpr auto HERO_THUMBNAIL = "UIAtlas_Dynamic_KnightThumb";
constexpr auto IMAGE_VELKOR = "UIAtlas_Dynamic_Velkor";
constexpr auto INAPP = "UIAtlas_Dynamic_Inapp_Ver2";
constexpr auto MAIN_BUFF = "UIAtlas_Dynamic_MainBuff";
constexpr auto MONSTER_THUMBNAIL = "UIAtlas_Dynamic_MonsterThumb";
constexpr auto RELICS = "UIAtlas_Dynamic_Relics";
constexpr auto RESULT_REWARD = "UIAtlas_Dynamic_ResultReward";
constexpr auto SKILL_ICON = "UIAtlas_Dynamic_Skill";
constexpr auto VELKOR_PARTS = "UIAtlas_Dynamic_Parts";
}  // namespace AtlasName

namespace ResourceManager {

/// None when there is no such sprite.
engine::Sprite findSprite(std::string_view atlas, std::string_view name);
/// None, with a warning, when there is no such sprite.
engine::Sprite getSpriteFromAtlas(std::string_view atlas, std::string_view name);
engine::Sprite GetRedDiamondSprite();
/// Falls back to the first hero's picture.
engine::Sprite getHeroThumbnail(int heroId, int skin);
/// In the skin that the player's hero wears, unless `isUseBasic`.
engine::Sprite getHeroThumbnail(int heroId, bool isUseBasic);
engine::Sprite getHeroDialogueThumbnail(int heroId, int faceId);
/// Tells `getHeroThumbnail` which skin an owned hero wears.
void setHeroSkinSource(std::function<int(int heroId)> skinOf);

/// Keys are not case-sensitive: "Sound/Effect/Coin" is assets/sound/effect/coin.wav. None when there is no such file.
engine::AudioClip loadSound(std::string_view key);

}  // namespace ResourceManager
