import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import Velk 1.0

// The assembly tree, flattened for a list: indentation by depth, a toggle
// for rows with children, selection through the tree selection model.
Pane {
    id: tree_panel
    property Zelvora viewer
    property alias proxy: flat_proxy
    property alias list: tree_list
    padding: 0

    TreeFlatProxy {
        id: flat_proxy
        sourceModel: TreeModel
        selectionModel: TreeSelectionModel
    }

    // A new tree with few top rows shows their children too (once the list
    // has its rows: the tree model tells this list after the handler).
    Connections {
        target: TreeModel
        function onModelReset() {
            Qt.callLater(tree_panel.openSmallTree);
        }
    }
    function openSmallTree() {
        var aNbRows = flat_proxy.rowCount();
        if (aNbRows > 8) {
            return;
        }
        for (var aRow = aNbRows - 1; aRow >= 0; --aRow) {
            flat_proxy.setExpanded(aRow, true);
        }
    }

    // Rows selected in the view: selected in the tree too, first one shown.
    function showSelection(theList) {
        viewer.enableReactionOn(Zelvora.UIActions_TreeSelectionChanged, false);
        TreeSelectionModel.setSelectedObjects(theList);
        viewer.enableAllReactions();
        if (theList.length > 0) {
            var aRow = flat_proxy.reveal(theList[0]);
            if (aRow >= 0) {
                tree_list.positionViewAtIndex(aRow, ListView.Contain);
            }
        }
    }

    // A click selects the row alone, Ctrl+click adds or removes it.
    function selectRow(theRow, theModifiers) {
        var anIndex = flat_proxy.mapToSource(theRow);
        if (theModifiers & Qt.ControlModifier) {
            TreeSelectionModel.select(anIndex, ItemSelectionModel.Toggle);
        } else {
            TreeSelectionModel.select(anIndex, ItemSelectionModel.ClearAndSelect);
        }
    }

    Label {
        anchors.centerIn: parent
        visible: tree_list.count === 0
        text: qsTr("No model")
        opacity: 0.6
    }

    ListView {
        id: tree_list
        objectName: "treeList"
        anchors.fill: parent
        clip: true
        model: flat_proxy
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: tree_row
            width: tree_list.width
            height: 24
            highlighted: isSelected
            leftPadding: 4 + depth * 14
            property int rowIndex: index

            contentItem: Row {
                spacing: 4
                Label {
                    width: 14
                    text: hasChildren ? (isExpanded ? "▾" : "▸") : ""
                    anchors.verticalCenter: parent.verticalCenter
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -4
                        enabled: hasChildren
                        onClicked: flat_proxy.toggleExpanded(tree_row.rowIndex)
                    }
                }
                Label {
                    text: name
                    elide: Text.ElideRight
                    width: tree_row.width - tree_row.leftPadding - 24
                    opacity: TreeModel.isItemHidden(sourceIndex) ? 0.45 : 1.0
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            onClicked: tree_panel.selectRow(rowIndex, 0)
            onDoubleClicked: flat_proxy.toggleExpanded(rowIndex)
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                propagateComposedEvents: true
                onPressed: {
                    if (mouse.modifiers & Qt.ControlModifier) {
                        tree_panel.selectRow(tree_row.rowIndex, mouse.modifiers);
                        mouse.accepted = true;
                    } else {
                        mouse.accepted = false;
                    }
                }
            }
        }
    }
}
