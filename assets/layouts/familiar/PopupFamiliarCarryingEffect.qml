import kit

// The carrying effect of a familiar, or of all of them together.
Dialog {
    Heading { objectName: "titleText" }
    Body { objectName: "statText1" }
    Body { objectName: "statText2" }
    Body { objectName: "statText3" }
    Body { objectName: "statText4" }
}
