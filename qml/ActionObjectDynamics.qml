import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0

// The object dynamics panel: the selected parts made rigid bodies falling
// under gravity or static again, their mass, collision shape and rotation
// limits, and the camera settings for driving a moved part. Choices kept as
// options go to the window through optionRequested. The panel host drives
// the tool; the close button asks to end it. A second page sets the
// first-person body of the walk straight in the visualization options.
ActionObjectDynamicsPrivate {
    id: dynamics_tool
    objectName: "objectDynamicsTool"

    signal closeRequested()
    signal optionRequested(string theOptionId, var theValue)

    implicitWidth: 240
    implicitHeight: dynamics_column.implicitHeight

    // the option pages the panel host hands over: the collision points are a
    // general option, the first-person body visualization options
    property var generalOptions: null
    property var visOptions: null
    // bumped on every change of a row, so that bindings read the rows again
    property int optionRevision: 0
    function optionValue(thePage, theOptionId, theDefault) {
        return optionRevision >= 0 && thePage !== null ? thePage.getOptionValue(theOptionId) : theDefault;
    }
    function setOption(thePage, theOptionId, theValue) {
        if (thePage !== null && thePage.getOptionValue(theOptionId) !== theValue)
            thePage.setOptionValue(theOptionId, theValue);
    }
    Connections {
        target: dynamics_tool.generalOptions
        ignoreUnknownSignals: true
        function onOptionChanged(theOptionId, theValue) { ++dynamics_tool.optionRevision; }
    }
    Connections {
        target: dynamics_tool.visOptions
        ignoreUnknownSignals: true
        function onOptionChanged(theOptionId, theValue) { ++dynamics_tool.optionRevision; }
    }

    // the first-person body options in centimetres, with their defaults
    readonly property var bodyOptions: [
        { "id": "firstPersonHeight", "text": qsTr("First person height, cm"), "from": 5, "to": 300, "value": 175 },
        { "id": "firstPersonWidth", "text": qsTr("First person width, cm"), "from": 5, "to": 300, "value": 46 },
        { "id": "firstPersonStepHeight", "text": qsTr("First person step height, cm"), "from": 1, "to": 100, "value": 35 }
    ]

    // the viewer's manipulator, read again after each change made here
    property bool isManipulatorShown: false
    function readManipulator() {
        isManipulatorShown = zelvora !== null && zelvora.isManipulatorVisible();
    }
    function hideManipulator() {
        if (zelvora !== null && zelvora.isManipulatorVisible())
            zelvora.setManipulatorVisible(false, false);
        readManipulator();
    }
    function toggleManipulator() {
        isEnabledObjectGravity = false;
        if (zelvora !== null)
            zelvora.onShowHideManipulator();
        readManipulator();
    }

    // the tool's values once the host has given it its item
    function readTool() {
        shape_box.currentIndex = dynamics_tool.getRigidBodyShape();
        yaw_box.currentIndex = dynamics_tool.getRigidBodyYawConstraint();
        pitch_box.currentIndex = dynamics_tool.getRigidBodyPitchConstraint();
        roll_box.currentIndex = dynamics_tool.getRigidBodyRollConstraint();
        direction_box.currentIndex = dynamics_tool.getRigidBodyForwardDirection();
        mass_slider.value = dynamics_tool.objectMass;
        dynamics_tool.readManipulator();
    }
    onStatusChanged: {
        if (theStatus === ActionInfo.Activated)
            Qt.callLater(dynamics_tool.readTool);
    }
    // a refused mass is told too: the slider snaps back
    onObjectMassChanged: mass_slider.value = dynamics_tool.objectMass

    ColumnLayout {
        id: dynamics_column
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            BarTitle {
                text: page_bar.currentItem !== null ? page_bar.currentItem.text : ""
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "dynamicsClose"
                text: "\u2715"
                onClicked: dynamics_tool.closeRequested()
            }
        }
        TabBar {
            id: page_bar
            objectName: "dynamicsPages"
            Layout.fillWidth: true
            TabButton {
                objectName: "dynamicsObjectPage"
                text: qsTr("Object dynamics")
            }
            TabButton {
                objectName: "dynamicsScenePage"
                text: qsTr("Scene dynamics")
            }
        }
        StackLayout {
            Layout.fillWidth: true
            currentIndex: page_bar.currentIndex
            ColumnLayout {
                spacing: 4
                Label {
                    text: qsTr("Shape")
                }
                ComboBox {
                    id: shape_box
                    objectName: "dynamicsShape"
                    Layout.fillWidth: true
                    model: dynamics_tool.rigidBodyShapes()
                    onActivated: dynamics_tool.setRigidBodyShape(index)
                }
                Label {
                    text: qsTr("Yaw rotation constraint")
                }
                ComboBox {
                    id: yaw_box
                    objectName: "dynamicsYaw"
                    Layout.fillWidth: true
                    model: dynamics_tool.rigidBodyAngleConstraints()
                    onActivated: {
                        dynamics_tool.setRigidBodyYawConstraint(index);
                        dynamics_tool.optionRequested("dynObjectYawConstraint", dynamics_tool.indexToAngle(index));
                    }
                }
                Label {
                    text: qsTr("Pitch rotation constraint")
                }
                ComboBox {
                    id: pitch_box
                    objectName: "dynamicsPitch"
                    Layout.fillWidth: true
                    model: dynamics_tool.rigidBodyAngleConstraints()
                    onActivated: {
                        dynamics_tool.setRigidBodyPitchConstraint(index);
                        dynamics_tool.optionRequested("dynObjectPitchConstraint", dynamics_tool.indexToAngle(index));
                    }
                }
                Label {
                    text: qsTr("Roll rotation constraint")
                }
                ComboBox {
                    id: roll_box
                    objectName: "dynamicsRoll"
                    Layout.fillWidth: true
                    model: dynamics_tool.rigidBodyAngleConstraints()
                    onActivated: {
                        dynamics_tool.setRigidBodyRollConstraint(index);
                        dynamics_tool.optionRequested("dynObjectRollConstraint", dynamics_tool.indexToAngle(index));
                    }
                }
                Label {
                    objectName: "dynamicsMassLabel"
                    text: qsTr("Mass, kg") + " " + Math.round(mass_slider.value)
                }
                Slider {
                    id: mass_slider
                    objectName: "dynamicsMass"
                    Layout.fillWidth: true
                    from: 1
                    to: 300
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: 10
                    onMoved: dynamics_tool.objectMass = value
                }
                Switch {
                    objectName: "dynamicsFollow"
                    text: qsTr("Follow object")
                    enabled: dynamics_tool.isEnabledObjectGravity
                    checked: dynamics_tool.toFollowObject
                    onToggled: {
                        dynamics_tool.toFollowObject = checked;
                        dynamics_tool.optionRequested("toFollowMovedObject", checked);
                    }
                }
                Switch {
                    objectName: "dynamicsFreeYaw"
                    text: qsTr("Free yaw")
                    enabled: dynamics_tool.isEnabledObjectGravity
                    checked: !dynamics_tool.toLockCameraYaw
                    onToggled: {
                        dynamics_tool.toLockCameraYaw = !checked;
                        dynamics_tool.optionRequested("toLockCameraYaw", !checked);
                    }
                }
                Label {
                    text: qsTr("Forward direction")
                }
                ComboBox {
                    id: direction_box
                    objectName: "dynamicsDirection"
                    Layout.fillWidth: true
                    model: dynamics_tool.rigidBodyDirections()
                    onActivated: dynamics_tool.setRigidBodyForwardDirection(index)
                }
                Switch {
                    objectName: "dynamicsCollisionPoints"
                    text: qsTr("Collision points")
                    enabled: dynamics_tool.generalOptions !== null
                    checked: dynamics_tool.optionValue(dynamics_tool.generalOptions, "toEnableDebugDrawerDynamics", false) === true
                    onToggled: dynamics_tool.setOption(dynamics_tool.generalOptions, "toEnableDebugDrawerDynamics", checked)
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        text: qsTr("Manipulator tool")
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "dynamicsManipulator"
                        text: dynamics_tool.isManipulatorShown ? qsTr("Hide") : qsTr("Show")
                        onClicked: dynamics_tool.toggleManipulator()
                    }
                }
                Switch {
                    objectName: "dynamicsResetOnDeactivation"
                    text: qsTr("Reset on deactivation")
                    enabled: dynamics_tool.isEnabledObjectGravity
                    checked: dynamics_tool.toResetOnDeactivation
                    onToggled: dynamics_tool.toResetOnDeactivation = checked
                }
                RowLayout {
                    Layout.fillWidth: true
                    Button {
                        objectName: "dynamicsReset"
                        Layout.fillWidth: true
                        text: qsTr("Reset")
                        enabled: dynamics_tool.isEnabledObjectGravity
                        onClicked: dynamics_tool.resetObjectGravity()
                    }
                    Button {
                        objectName: "dynamicsActivate"
                        Layout.fillWidth: true
                        text: dynamics_tool.isEnabledObjectGravity ? qsTr("Deactivate") : qsTr("Activate")
                        onClicked: {
                            dynamics_tool.hideManipulator();
                            dynamics_tool.isEnabledObjectGravity = !dynamics_tool.isEnabledObjectGravity;
                        }
                    }
                }
            }
            ColumnLayout {
                objectName: "dynamicsScene"
                spacing: 4
                enabled: dynamics_tool.visOptions !== null
                Repeater {
                    model: dynamics_tool.bodyOptions
                    delegate: ColumnLayout {
                        Layout.fillWidth: true
                        Label {
                            text: modelData.text
                        }
                        SpinBox {
                            objectName: modelData.id
                            Layout.fillWidth: true
                            from: modelData.from
                            to: modelData.to
                            editable: true
                            value: dynamics_tool.optionValue(dynamics_tool.visOptions, modelData.id, modelData.value)
                            onValueModified: dynamics_tool.setOption(dynamics_tool.visOptions, modelData.id, value)
                        }
                    }
                }
                Button {
                    objectName: "dynamicsSceneDefaults"
                    text: qsTr("Defaults")
                    onClicked: {
                        dynamics_tool.bodyOptions.forEach(function(theOption) {
                            dynamics_tool.setOption(dynamics_tool.visOptions, theOption.id, theOption.value);
                        });
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
