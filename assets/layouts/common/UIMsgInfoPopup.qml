import kit

Dialog {
    titleKey: "DAPP_ACCOUNT_INFO_TITLE"

    Icon { name: "menu/chain"; size: 96 }
    Body { key: "DAPP_ACCOUNT_INFO_DESC_1" }
    Divider {}
    Caption { key: "DAPP_ACCOUNT_INFO_DESC_2" }
}
