import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQml.StateMachine 1.15 as DSM
import Velk 1.0

// The distance panel: two points picked in the view, the distance between
// them, and a dimension of it made on request. A state machine takes each
// pick into the tool when it leaves the state that waited for it and
// measures on entering the measured state; a dimension that cannot be made
// leaves the measurement in place with the error shown. The panel host
// drives the tool; the close button asks to end it.
ActionDimensionDistancePrivate {
    id: distance_tool
    objectName: "distanceTool"

    signal closeRequested()

    implicitWidth: 300
    implicitHeight: distance_column.implicitHeight
    // the output as the application writes lengths (its item has no change signal: taken on each new output)
    property string outputText: ""
    onOutputChanged: outputText = zelvora !== null ? zelvora.FormatLength(output) : ""

    ColumnLayout {
        id: distance_column
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            BarTitle {
                text: qsTr("Measure Distance")
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "distanceClose"
                text: "\u2715"
                onClicked: distance_tool.closeRequested()
            }
        }
        Loader {
            id: picking_loader
            objectName: "distancePicking"
            Layout.fillWidth: true
            active: distance_tool.status === ActionInfo.Activated && distance_tool.currentMode === 0
            sourceComponent: picking_component
        }
        Label {
            objectName: "distanceOutput"
            Layout.fillWidth: true
            visible: distance_tool.ready
            text: qsTr("Distance:") + " " + distance_tool.outputText
        }
        Label {
            objectName: "distanceError"
            Layout.fillWidth: true
            visible: distance_tool.lastError.length !== 0
            text: distance_tool.lastError
            color: "red"
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "distanceCreate"
                text: qsTr("Create")
                visible: distance_tool.ready && distance_tool.output > 0
                onClicked: {
                    if (picking_loader.item !== null)
                        picking_loader.item.createRequested();
                }
            }
            Button {
                objectName: "distanceUndo"
                text: qsTr("Undo")
                visible: distance_tool.currentMode >= 0 && distance_tool.selections > 0
                enabled: distance_tool.selections > 0
                onClicked: {
                    if (picking_loader.item !== null)
                        picking_loader.item.undoRequested();
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }

    Component {
        id: picking_component
        ColumnLayout {
            id: picking
            objectName: "distancePickingPart"
            spacing: 4

            signal createRequested()
            signal undoRequested()
            // the dimension could not be made: back to the measurement as it was
            signal createFailed()
            property bool isUnloading: false
            property bool isMeasureKept: false
            // the machine's state, for the window's tests
            property string stateName: ""

            ComboBox {
                objectName: "distanceModes"
                Layout.fillWidth: true
                model: distance_tool.itemNames
                enabled: count > 1
                currentIndex: distance_tool.currentMode
                onActivated: {
                    distance_tool.currentMode = index;
                    distance_tool.resetData();
                }
            }
            RowLayout {
                Label {
                    objectName: "distanceFirstMark"
                    text: distance_tool.selections > 0 ? "\u2713" : "1:"
                }
                Label {
                    text: qsTr("Pick the first point")
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                Label {
                    objectName: "distanceSecondMark"
                    text: distance_tool.selections > 1 ? "\u2713" : "2:"
                }
                Label {
                    text: qsTr("Pick the second point")
                    Layout.fillWidth: true
                }
            }

            Connections {
                target: distance_tool
                function onAvailableChanged() {
                    machine.stop();
                }
            }

            DSM.StateMachine {
                id: machine
                initialState: first_state
                running: false
                onRunningChanged: {
                    if (running || picking.isUnloading)
                        return;
                    distance_tool.clearSelection();
                    machine.start();
                }

                DSM.State {
                    id: first_state
                    onEntered: {
                        picking.stateName = "first";
                        distance_tool.selectItem(distance_tool.indexFrom);
                    }
                    onExited: distance_tool.pickFrom()
                    DSM.SignalTransition {
                        targetState: second_state
                        signal: distance_tool.picked
                        guard: distance_tool.selections === 0
                    }
                }
                DSM.State {
                    id: second_state
                    onEntered: {
                        picking.stateName = "second";
                        distance_tool.selectItem(distance_tool.indexTo);
                    }
                    onExited: distance_tool.pickTo()
                    DSM.SignalTransition {
                        targetState: measured_state
                        signal: distance_tool.picked
                        guard: distance_tool.selections === 1
                    }
                    DSM.SignalTransition {
                        targetState: undo_first_state
                        signal: picking.undoRequested
                        guard: distance_tool.selections === 1
                    }
                }
                DSM.State {
                    id: measured_state
                    onEntered: {
                        picking.stateName = "measured";
                        if (picking.isMeasureKept)
                            picking.isMeasureKept = false;
                        else
                            distance_tool.computeMeasure();
                    }
                    DSM.SignalTransition {
                        targetState: accept_state
                        signal: picking.createRequested
                        guard: distance_tool.selections === 2
                    }
                    DSM.SignalTransition {
                        targetState: undo_first_state
                        signal: picking.undoRequested
                        guard: distance_tool.selections === 1
                    }
                    DSM.SignalTransition {
                        targetState: undo_second_state
                        signal: picking.undoRequested
                        guard: distance_tool.selections === 2
                    }
                }
                DSM.State {
                    id: accept_state
                    onEntered: {
                        picking.stateName = "accept";
                        distance_tool.createPMI();
                        if (distance_tool.lastError.length !== 0) {
                            picking.isMeasureKept = true;
                            picking.createFailed();
                            return;
                        }
                        distance_tool.clearSelection();
                        distance_tool.selectItem(distance_tool.indexFrom);
                    }
                    DSM.SignalTransition {
                        targetState: first_state
                        signal: distance_tool.finalized
                    }
                    DSM.SignalTransition {
                        targetState: measured_state
                        signal: picking.createFailed
                    }
                }
                DSM.State {
                    id: undo_first_state
                    onEntered: {
                        picking.stateName = "undo first";
                        distance_tool.clearSelectionFrom();
                    }
                    DSM.TimeoutTransition {
                        targetState: first_state
                        timeout: 1
                    }
                }
                DSM.State {
                    id: undo_second_state
                    onEntered: {
                        picking.stateName = "undo second";
                        distance_tool.clearSelectionTo();
                    }
                    DSM.TimeoutTransition {
                        targetState: second_state
                        timeout: 1
                    }
                }
            }

            Component.onCompleted: machine.start()
            Component.onDestruction: {
                picking.isUnloading = true;
                distance_tool.clearSelection();
                machine.stop();
            }
        }
    }
}
