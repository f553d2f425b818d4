import kit

// A fitted component.
Dialog {
    titleKey: "VELKOR_COMPONENT.FITTED_NOW"

    SlotComponentInfo { objectName: "componentInfo" }
}
