import kit

// An option that is on or off.
HBox {
    property alias key: name.key
    property alias option: toggle.objectName

    OptionName { id: name }
    Switch { id: toggle }
}
