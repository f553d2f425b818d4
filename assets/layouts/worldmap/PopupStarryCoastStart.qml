import kit

PopupStarryCoastNotice { titleKey: "COAST.START"; descKey: "COAST.START_DESC"; icon: "icon/shovel" }
