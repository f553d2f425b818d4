import kit

Dialog {
    titleKey: "REVIEW.TITLE"

    Showcase {
        Icon { name: "icon/ship"; size: 170; anchors.centerIn: parent }
    }
    Stars { count: 5; size: 56 }
    Body { key: "REVIEW.INVITATION" }
    Button { objectName: "reviewBtn"; key: "REVIEW.WRITE"; primary: true }
}
