#pragma once

#include "util/FSMSystem.h"

/// Tries out the state machine: each state only logs its beginning and its end.
class TestFSMState final : public FSMState {
 public:
  NAMED_MEMBER_ENUM(Key, First, Second, Third);

  explicit TestFSMState(Key key) : FSMState(key) {}

  void OnBegin(const Param&) override { log("begin"); }
  void OnEnd() override { log("end"); }

 private:
  void log(std::string_view step) const { Log::i(fmt::format("Test fsm state {} {}", state + 1, step)); }
};
