#pragma once

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "engine/ui/Widgets.h"
#include "game/data/guild/Guild.h"

/// The member tab of the guild's page: the members in a chosen order and, for the master and his deputies, the
/// requests to join. The page calls `OnCreate` once and `OnActivate` at each showing of the tab.
/// Layout: guild/PanelGuildMember.
class PanelGuildMember final : public UIPanel {
 public:
  NAMED_MEMBER_ENUM(SortType, Login, Level, Fame, Stage, Contribution);

  explicit PanelGuildMember(ui::Node root);
  ~PanelGuildMember() override;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Ref<Guild> curGuild;

 private:
  void OnChangeMemberToggle(bool on);
  void afterMemberInfochange();
  void BuildManage();
  void BuildMember();
  void BuildMemberList();
  void BuildRequestList();
  void BuildMemberCount();

  ui::Toggle _memberToggle = child("memberToggle");
  ui::Toggle _requestToggle = child("requestToggle");
  ui::Node _lineObj = child("lineObj");
  ui::Node _newRequestObj = child("newRequestObj");
  ui::Text _curMemberText = child("curMemberText");
  ui::Button _breakBtn = child("breakBtn");
  ui::Button _sortBtn = child("sortBtn");
  ui::Button _applicationBtn = child("applicationBtn");
  ui::Toggle _sortToggle = child("sortToggle");
  ui::Text _sortText = child("sortText");
  ui::Nested<RecyclingScrollList> _memberScroll = child("memberScroll");
  ui::Nested<RecyclingScrollList> _requestScroll = child("requestScroll");
  ui::Node _noneTextObj = child("noneTextObj");
  std::unique_ptr<IScrollSlotSource> _slotMemberPool;
  std::unique_ptr<IScrollSlotSource> _slotRequestPool;
  SortType _sortType = SortType::Login;
};
