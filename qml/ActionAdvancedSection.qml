import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0

// The advanced section panel: the section's position along X in display
// units, hull mode, the planes shown, and the section made or cleared.
// Choices kept as options go to the window through optionRequested. The
// panel host drives the tool; the close button asks to end it.
ActionAdvancedSectionPrivate {
    id: section_tool
    objectName: "advancedSectionTool"

    signal closeRequested()
    signal optionRequested(string theOptionId, var theValue)

    implicitWidth: 240
    implicitHeight: section_column.implicitHeight

    function toGui(theLength) {
        return zelvora !== null ? zelvora.LengthToGUI(theLength) : theLength;
    }
    function fromGui(theLength) {
        return zelvora !== null ? zelvora.LengthFromGUI(theLength) : theLength;
    }
    // the slider from the tool once the host has given it its item
    function readTool() {
        x_slider.from = toGui(section_tool.parameterXLower());
        x_slider.to = toGui(section_tool.parameterXUpper());
        x_slider.value = toGui(section_tool.paramX);
        x_label.unit = zelvora !== null ? zelvora.formatLengthUnit : "";
    }
    onStatusChanged: {
        if (theStatus === ActionInfo.Activated) {
            section_tool.optionRequested("isCappingOn", false);
            Qt.callLater(section_tool.readTool);
        }
    }
    onParamXChangedExternal: x_slider.value = toGui(section_tool.paramX)

    ColumnLayout {
        id: section_column
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            BarTitle {
                text: qsTr("Create advanced section")
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "sectionClose"
                text: "\u2715"
                onClicked: section_tool.closeRequested()
            }
        }
        Label {
            id: x_label
            objectName: "sectionXLabel"
            property string unit: ""
            text: qsTr("X parameter, ") + unit
        }
        Slider {
            id: x_slider
            objectName: "sectionX"
            Layout.fillWidth: true
            from: 0
            to: 1
            onMoved: section_tool.paramX = section_tool.fromGui(value)
        }
        Switch {
            objectName: "sectionHull"
            text: qsTr("Show hull")
            checked: section_tool.toShowHull !== 0
            onToggled: section_tool.toShowHull = checked ? 1 : 0
        }
        Switch {
            objectName: "sectionPlane"
            text: qsTr("Show clipping plane")
            checked: section_tool.isVisiblePlane !== 0
            onToggled: section_tool.isVisiblePlane = checked ? 1 : 0
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "sectionCreate"
                Layout.fillWidth: true
                text: qsTr("Create")
                onClicked: section_tool.onApply()
            }
            Button {
                objectName: "sectionClear"
                Layout.fillWidth: true
                text: qsTr("Clear")
                onClicked: section_tool.onClear()
            }
        }
        Label {
            objectName: "sectionError"
            Layout.fillWidth: true
            visible: section_tool.lastError.length !== 0
            text: section_tool.lastError
            color: "red"
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
