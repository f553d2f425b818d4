#pragma once

#include "base/Enum.h"

namespace UI {

/// Every screen. The server's tables refer to these names and numbers.
NAMED_ENUM(
    Type, NONE = 0, CommonPopup = 1, CommonPopupPay = 2, CommonPopupTitle = 3, CommonPopupChangeText = 4, Home = 5,
    BattleInfo = 6, BattleInfo_Enemy = 7, BattleStart = 8, Worldmap = 9, HeroList = 10, HeroListPage = 11, Enchant = 12,
    Velkor = 13, VelkorFacility = 14, Engine = 15, Familiar = 16, SoulDungeon = 17, FlyIsland = 18, Arena = 19,
    CaptainPromoteBattle = 20, SoulDungeonBattleInfo_Enemy = 21, EventDungeon = 22, StageMain = 24, StageMainBoss = 25,
    BossMain = 26, BossMain_Wasteland = 27, BossMain_Raid = 28, HeroInfo = 29, Alchemy = 30, PartyEdit = 31,
    Collection = 32, HeroCollection = 33, Relationship = 34, SoulLink = 35, SoulLinkSort = 36, NewRanking = 37,
    NewbieRankingInfo = 38, NewbieRankingEnd = 39, NewbieRankingRewardInfo = 40, NewbieRankingCheck = 41, Gacha = 42,
    GachaResult = 43, ShopToken = 44, MileageRoulette = 45, MileageRouletteRate = 46, Mission = 48, ShopInApp = 49,
    ShopInAppPurchaseDia = 50, ShopInAppPurchasePackage = 51, ShopInAppInducePurchase = 52,
    ShopInAppInducePurchaseSkin = 53, ShopInAppChain = 54, ShopInAppMileage = 55, ShopInAppSkin = 56,
    ShopInAppSpecialRecommend = 57, ShopRepeatPurchase = 58, PopupShopSkinInfo = 59, ShopSkinPurchasePackage = 60,
    PopupShopSkinIllustDetail = 61, test_shop = 62, Chat = 63, Friend = 64, FriendInfo = 65, FriendSortingOption = 66,
    Tower = 67, Event = 68, Pass = 69, RelicList = 70, BottomMenu = 71, EnumInfo = 72, test_hero_view = 76,
    HeroInfoToastETC = 77, HeroInfoToastLevel = 78, HeroInfoToastEquip = 79, HeroInfoToastRole = 80,
    ToastInfoSkill = 81, HeroInfoToastAbility = 82, HeroInfoPromoteResult = 83, HeroInfoAwakenResult = 84,
    HeroInfoStoryDetail = 85, HeroInfoCarryingEffect = 86, HeroInfoStatus = 87, HeroInfoBasicStatus = 88,
    HeroInfoVelkorStatus = 89, HeroLevelUp = 90, HeroInfoPartyEnhanceNotice = 91, HeroInfoRevealResult = 92,
    ToastInfoReveal = 93, ToastInfoATK = 94, ToastInfoVelkorATK = 95, HeroInfoAtk = 96, HeroInfoVelkorAtk = 97,
    CollectionEquipInfo = 98, RelationshipFilter = 99, RelationshipStatus = 100, SoulConversion = 101, SoulList = 102,
    SoulDungeonEnemyInfo = 103, GachaRate = 104, TowerLevel = 105, TowerRewardList = 106, TowerSeasonReward = 107,
    ReturnConfirm = 108, ReturnResult = 109, ReturnReward = 110, ReturnInfo = 111, ReturnLevelUp = 112,
    ContentsOpen = 113, Bingo = 114, Mail = 115, MailInfo = 116, Attendance = 117, AttendanceEvent = 118,
    AttendanceNew = 119, QuickMenu = 120, VelkorBuff = 121, VelkorInfo = 122, FacilityInfo = 123, FacilityLevelUp = 124,
    FacilityLevelUpResult = 125, FacilityFormation = 126, FacilityResearch = 127, FacilityResearchDesc = 128,
    FamiliarList = 129, FamiliarNew = 130, FamiliarInfo = 131, FamiliarEffectList = 132, FamiliarResult = 133,
    FamiliarCarryingEffect = 134, FamiliarEvolutionInfo = 135, FamiliarEnchant = 136, FamiliarTranscend = 137,
    FamiliarTranscendInfo = 138, EngineInfo = 139, MonsterInfo = 140, MultiPay = 141, MultiPayItem = 142, PayAdv = 143,
    RewardList = 144, RewardInfo = 145, RewardListHero = 146, BattleResultFlyIsland = 147, BattleResultTower = 148,
    BattleResultArena = 149, BattleResultSoul = 150, BattleResultRaid = 151, BattleResultCaptainPromote = 152,
    BattleResultWasteland = 153, BattleResultEventDungeon = 154, PartyPreset = 156, PartyEnhance = 157,
    PartyGuardianInfo = 158, EquipInfo = 159, EquipAutoCrest = 160, EquipCrestRate = 161, UserInfoPopup = 162,
    Customize = 164, UserInfoNameChange = 165, UserInfoTag = 166, UserInfoBuff = 167, UserInfoEdit = 168,
    CaptainInfoBattlePower = 169, CaptainInfo = 170, CaptainEquipInfo = 171, CaptainInfoToastRole = 172,
    CaptainInfoStatus = 173, CaptainInfoLevelup = 174, PopupIdleRewardOffline = 175, PopupIdleRewardBase = 176,
    PopupIdleRewardBaseGetNow = 177, TutorialCapatinCustom = 178, AlchemyConfirm = 180, AlchemyRate = 181,
    AlchemyRefresh = 182, AlchemyEquipInfo = 183, Option = 184, OptionPlatformLoadingAccount = 190,
    ArenaBattleStatistic = 192, ArenaTierChange = 193, ArenaSeasonReward = 194, ArenaSeasonRewardInfo = 195,
    ArenaSeasonChampion = 196, ToastInfoArenaAbility = 197, ArenaBattleInfo = 198, ChatBlockList = 199,
    ChatChannel = 200, CaptainPromoteResult = 201, LineNotice = 203, Refferal = 204, RefferalConfirm = 205,
    EnchantInfo = 206, ResultItemRateEnum = 207, ResultItemRateHero = 208, ResultItemRateEquip = 209,
    ResultItemRateFamiliar = 210, ResultItemHeroSelect = 211, GachaMileageHeroSelect = 212, ResultItemEquipReward = 213,
    ResultItemEquipSelect = 214, ResultItemSelect = 215, ShopPurchase = 216, FlyIslandChoice = 217, Wasteland = 218,
    WastelandBattleInfo = 219, WastelandReward = 220, VelkorParts = 221, VelkorPartsUpgrade = 222, FortuneWheel = 223,
    EventStamp = 224, PlayerBuff = 225, HolidayEventShop = 226, HolidayEventPackage = 227, PopupSeasonalEvent = 228,
    PopupSesonalEventRanking = 229, PopupSeasonalEventReward = 230, PopupDungeonEvent = 231,
    PopupEventDungeonHeroBonus = 232, EventMiniGameReward = 233, PopupToastInfoMiniGame = 234,
    PopupToastInfoBlueMarbleReward = 235, EventGrowthDiary = 236, EventBoost = 237, EventRankingToastInfo = 238,
    PopupMultiPayEventDungeon = 239, HotTime = 240, PopupShortEvent = 241, PopupShortEventMiniGameRewardRate = 242,
    ShortEventFloorReward = 243, Raid = 244, RaidSearchResult = 245, RaidLog = 246, RaidAssist = 247,
    RaidCalculateResult = 248, RaidCalculateAllResult = 249, RaidSearchRate = 250, RaidRank = 251, RaidRewardInfo = 252,
    RaidSearchAdv = 253, RaidLevel = 254, RaidSummonList = 255, RaidAssistGuide = 256, RaidAssistCheck = 257,
    RaidSortingOption = 258, GVG = 259, BattleResultGVG = 260, GVGRewardList = 261, GVGShop = 262, GVGPass = 263,
    GVGPackage = 264, RelicRestore = 265, RelicRestoreResult = 266, RelicEffectList = 267, StarryCoast = 268,
    StarryCoastLevel = 269, StarryCoastResearch = 270, StarryCoastRelicReward = 271, StarryCoastStart = 272,
    StarryCoastFinish = 273, StarryCoastOpening = 274, StarryCoastComplete = 275, MagiciteMine = 276,
    MagiciteMineReward = 277, MagiciteMineBattleResult = 278, CaptainInfoJob = 279, CaptainInfoTrait = 280,
    CaptainAwakenBattle = 281, CaptainInfoAwakenResult = 282, CaptainInfoPreset = 283,
    BattleResultCaptainAwakenBattle = 284, Emblem = 285, EmblemToastInfo = 286, EmblemCraft = 287,
    EmblemReinforceInfo = 288, EmblemCrestInfo = 289, EmblemAutoCrest = 290, VelkorComponent = 291,
    VelkorComponentGet = 292, VelkorComponentChange = 293, VelkorComponentInfo = 294, VelkorComponentLevel = 295,
    VelkorComponentAutoPick = 296, VelkorComponentInventory = 297, EngineCore = 298, EngineCoreInfo = 299,
    EngineCoreChargeMana = 300, EngineCoreChargeMetal = 301, EngineCorePartsBuy = 302, EngineCorePartsList = 303,
    EngineCorePartsListFilter = 304, EngineCoreChargeMetalTicket = 305, PopupReview = 306, PopupFirstPurchase = 307,
    PopupInventory = 308, event_notice = 309, Help = 310, DefeatTip = 311, TestCutscene = 312, alert = 314,
    SystemPopup = 315, UrgentNotice = 316, BubbleCommon = 317, test_combat_panel = 318, KaiaWalletPopup = 319,
    KaiaWalletWaitPopup = 320, KaiaInviteFriendPopup = 321, PopupWalletInfo = 322, PopupFriendInvite = 323, Dapp = 324,
    // The guild boss's screens, and the research payment of the guild's page.
    GuildBoss = 430, GuildBossHud, GuildBossBattleInfo, GuildBossBattleResult, GuildBossInfo, GuildBossReward,
    GuildBossRewardInfo, GuildBossSkillInfo, GuildBossTorch, GuildBossNextBoss, GuildBossSeasonChampion,
    GuildBossSeasonReward, GuildResearchMultiPay,  // 442
    PopupDappInfo = 325, Story = 326, Title = 400, Terms, Channel, StartFailure, Update, Maintenance, Ban, Confirm,
    StandIn, BelowFade, test_guild_search = 73, test_guild_attendance = 74, test_guild_center = 75,
    test_yes_no_popup = 155, test_ask_return_base = 179, test_topmost = 313, GuildMemberLobbyState = 501,
    EngineManaTwice = 502, MagiciteMinePay = 503, GuildBefore = 530, GuildSearch = 531, GuildCreate = 532,
    GuildEmblemEdit = 533, GuildInfo = 534, GuildNameConfirm = 535, GuildRequest = 536, GuildMain = 537,
    GuildApplication = 538, GuildMemberManage = 539, GuildSortingOption = 540, GuildInfoEdit = 541,
    GuildNoticeChange = 542, GuildNameChange = 543, GuildCommon = 544, GuildCommon1 = 545, GuildEditCommon = 546);

/// From the bottom up.
NAMED_ENUM(Layer, Frame, Top, Below, Under, UserInfo, Menu, Page, Popup, Toast, Loading, System, Bubble);

/// What the back key does to a screen: its `onBack`, nothing, an offer to quit, or what it does to the one below.
NAMED_ENUM(BackType, Back, None, Exit, Ignore);

}  // namespace UI
