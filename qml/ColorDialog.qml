import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The colour dialog: a palette, red, green and blue sliders and the colour's
// hex text. It starts at the colour it is opened with; a palette cell, Enter
// in the text or "Apply" tells the colour picked and closes it. A press
// outside closes it without a choice.
Popup {
    id: color_dialog
    objectName: "colorDialog"

    // the colour being chosen
    property color color: "#FFFFFF"
    signal colorPicked(color theColor)

    readonly property var swatches: ["#000000", "#404040", "#808080", "#BCBCBC", "#FFFFFF", "#800000",
                                    "#FF0000", "#FF8000", "#FFFF00", "#808000", "#00FF00", "#008000",
                                    "#00FFFF", "#008080", "#0000FF", "#000080", "#FF00FF", "#800080"]

    padding: 6
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function byteOf(theChannel) {
        return Math.round(theChannel * 255);
    }
    function hexText(theColor) {
        var aText = "#";
        [theColor.r, theColor.g, theColor.b].forEach(function(theChannel) {
            aText += ("0" + byteOf(theChannel).toString(16).toUpperCase()).slice(-2);
        });
        return aText;
    }
    // theColor a colour or its text
    function pick(theColor) {
        color = theColor;
        colorPicked(Qt.rgba(color.r, color.g, color.b, 1.0));
        close();
    }
    function setChannel(theIndex, theByte) {
        var aChannels = [color.r, color.g, color.b];
        aChannels[theIndex] = theByte / 255;
        color = Qt.rgba(aChannels[0], aChannels[1], aChannels[2], 1.0);
    }

    contentItem: ColumnLayout {
        spacing: 4
        Grid {
            columns: 6
            spacing: 2
            Repeater {
                model: color_dialog.swatches
                delegate: Rectangle {
                    objectName: "colorCell" + index
                    width: 22
                    height: 22
                    color: modelData
                    border.color: "#404040"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: color_dialog.pick(parent.color)
                    }
                }
            }
        }
        Repeater {
            model: ["R", "G", "B"]
            delegate: RowLayout {
                Layout.fillWidth: true
                Label {
                    text: modelData
                    Layout.preferredWidth: 12
                }
                Slider {
                    objectName: "colorChannel" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 130
                    from: 0
                    to: 255
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: color_dialog.byteOf([color_dialog.color.r, color_dialog.color.g, color_dialog.color.b][index])
                    onMoved: color_dialog.setChannel(index, value)
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Rectangle {
                objectName: "colorPreview"
                width: 40
                height: 22
                color: color_dialog.color
                border.color: "#404040"
            }
            TextField {
                id: hex_field
                objectName: "colorHex"
                Layout.fillWidth: true
                Layout.preferredWidth: 80
                text: color_dialog.hexText(color_dialog.color)
                validator: RegularExpressionValidator {
                    regularExpression: /#[0-9A-Fa-f]{6}/
                }
                onAccepted: color_dialog.pick(text)
            }
            Button {
                objectName: "colorApply"
                text: qsTr("Apply")
                onClicked: color_dialog.pick(color_dialog.color)
            }
        }
    }
}
