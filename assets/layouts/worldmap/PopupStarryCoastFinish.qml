import kit

PopupStarryCoastNotice { titleKey: "COAST.FINISH"; descKey: "COAST.FINISH_DESC"; icon: "icon/shell" }
