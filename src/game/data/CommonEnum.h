#pragma once

#include "base/Enum.h"

// The vocabulary that all game data shares. Names travel on the wire, and locale keys and sprite names are built from
// the numbers, so both are a part of the data format.

namespace Morvek {

NAMED_ENUM(Role, NONE = -1, Tanker, MeleeDealer, RangeDealer, Supporter);
NAMED_ENUM(Attribute, NONE = -1, Fire, Water, Earth, Wind, Chaos, Normal = 10);
NAMED_ENUM(EquipPart, NONE, Weapon, Armor, Accessory);
NAMED_ENUM(EquipRarity, NONE = -1, Advanced, Rare, Epic, Legendary);
NAMED_ENUM(BaseGroup, None, PlayerGroup, EnemyGroup);
NAMED_ENUM(CombatEffectType, None, Passive, Aura, BDC, SkillEffect, ToggleEffect, AtkAmp, PartyEffect, Custom);
/// The event that counts one turn of a buff or a shield down.
NAMED_ENUM(CheckTurnType, None, StartAttack, OnDamage, OnAttack);
NAMED_ENUM(CheckTrigger, None, CombatBegin, OnCriticalAttack, AttackHit, NormalAttackHit, SkillAttackHit, OnUsingSkill,
           OnEnemyKill, TakeDamage, OnHpLoss, OnDeadlyDamage, OnDead, TakeBuff, TakeDebuff, TakeCC, TakeShield, EndBuff,
           EndDebuff, EndCC, EndShield, OnEnemyDead, OnAllyDead, OnEnemyUsingSkill, OnAllyUsingSkill, OnEnemyTakeCC,
           OnAllyTakeCC, OnAllyCriticalAttack, OnEnemyCriticalAttack, OnThirdAttack, AttackStart, SkillStart);
NAMED_ENUM(CondType, None, NoCond, TargetIsHero, TargetIsMonster, PartyWith, TargetInShield, TargetCc, TargetBurn,
           TargetHasProvoke, TargetWound, TargetBuff, TargetDebuff, TargetNoDebuff, HpRatio_100, HpRatioUnder_100,
           HpRatioOver_50, HpRatioUnder_50, HpRatioUnder_30, HpRatioUnder_25, HpRatioUnder_10, HpRatioUnder_5,
           WaterResistUnder_0, FireResistUnder_0, EarthResistUnder_0, WindResistUnder_0, DefUnder_1,
           TargetAttributeFire, TargetAttributeWater, TargetAttributeEarth, TargetAttributeWind, TargetAttributeNormal);
NAMED_ENUM(FacilityType, NONE, Bridge, Engine, SteelMill, Laboratory, RemodelRoom, TrainingRoom, Kitchen, StrategyRoom);
NAMED_ENUM(BanType, None, Fire, Water, Earth, Wind, Tanker, MeleeDealer, RangeDealer, Supporter);
NAMED_ENUM(EffectTargetType, None, Caster, Target, AllyField, EnemyField);
NAMED_ENUM(EffectPos, None, ground, ground_rand, center, center_rand);

}  // namespace Morvek

NAMED_ENUM(StatType, None, Atk, MaxHp, Def, Penetration, AtkSpd, Threat, CritProb, CritMag, CritRes, SkillProb,
           AtkSpdRatio, MaxHpRatio, CurHpRatio, LostHpRatio, ResistAll, ResistFire, ResistWater, ResistEarth,
           ResistWind, ResistChaos, ResistDebuff, ResistCC, IncStageMaxHp = 101, IncStageAtk, IncStageImmune,
           IncFamiliarAtkSpd, IncFamiliarPenetration, IncFamiliarAtk, Atk_Stage, Atk_StageMonster, Atk_StageBoss,
           HitDmgDec);

/// The bonuses of facilities, research and other growth.
NAMED_ENUM(FeatureType, NONE, FacilityMaxLevel, IncMagiciteEarn, IncMetalEarn, IncEngineManaEarn = 6, DecEngineCost,
           DecFacilityCost, IncLaboratorySpeed, IncTrainingSpeed, DecLaboratoryCost, DecTrainingCost, IncMaterialEarn,
           IncHonorCoinEarn, IncSoulEarn, IncStartStage, IncStageSkipProb, IncFlyTicketMax, IncSoulTicketMax,
           KeepEngine, IncVelkorSpeed, IncAlchemyRarity, IncAlchemyFreeRefreshCount, IncAlchemyCreationCount,
           IncVelkorDashTime, DecEnchantCost, IncIdleRewardBaseMaxTime, DecTeamworkCreateTime,
           IncAttendanceGuildContribution, IncTeamworkJoinGuildCoin, IncAttendanceDia, IncMainPenetration,
           IncMainAtkSpdRatio, IncMainSkillProb, IncPioneerMax, IncPioneerSpeed, IncAttendanceCoin,
           IncGuildBossRewardCoint, IncGuildBossRewardEssence, IncMainCritMag, IncTorchEffect, DecOriginKnight);

/// How bonuses of one type combine: summed from 0, or multiplied from 1.
NAMED_ENUM(CalculateType, Add, Multiply);
