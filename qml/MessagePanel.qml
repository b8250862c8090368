import QtQuick 2.15
import QtQuick.Controls 2.15

// The message log: newest last, failures in red, warnings in orange.
Pane {
    id: message_panel
    padding: 2

    function colorOf(theGravity) {
        // Gravities: trace 0, info 1, warning 2, alarm 3, fail 4.
        if (theGravity >= 3) {
            return "#c62828";
        }
        return theGravity === 2 ? "#ef6c00" : palette.text;
    }

    ListView {
        id: message_list
        objectName: "messageList"
        anchors.fill: parent
        clip: true
        model: messageModel
        ScrollBar.vertical: ScrollBar {}
        onCountChanged: positionViewAtEnd()
        delegate: Label {
            width: message_list.width
            text: msgText
            color: message_panel.colorOf(msgGravity)
            wrapMode: Text.Wrap
            font.family: "monospace"
        }
    }
}
