import kit

Label { wrap: true }
