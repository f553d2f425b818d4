import kit

// The familiar button of a content page. The page shows it once the raid is open.
IconButton { objectName: "familiarBtn"; icon: "base_point/icon_familiar_1"; key: "FAMILIAR.LIST_TITLE"; visible: false }
