SlotResultReward { tappable: true }
