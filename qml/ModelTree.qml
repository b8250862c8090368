import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import Velk 1.0

// The assembly tree, flattened for a list: indentation by depth, a toggle
// for rows with children, selection through the tree selection model, a
// context menu asked of the window by right click, names edited in place.
Pane {
    id: tree_panel
    property Zelvora viewer
    property alias proxy: flat_proxy
    property alias list: tree_list
    padding: 0

    // A right click on theItem at (theX, theY) of it, the row selected.
    signal contextMenuRequested(Item theItem, real theX, real theY)
    // The names a row's edit gives (an empty one stays as it is).
    signal renameRequested(string theProductName, string theInstanceName, string theEntry)
    // A row's edit ended, applied or not: the keys may go back to the view.
    signal renameFinished()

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

    // Edits the name of the one selected row in place; false when not exactly
    // one row is selected.
    function renameSelected() {
        var aList = TreeSelectionModel.selectedIndexes;
        if (aList.length !== 1) {
            return false;
        }
        var aRow = flat_proxy.reveal(aList[0]);
        if (aRow < 0) {
            return false;
        }
        tree_list.positionViewAtIndex(aRow, ListView.Contain);
        var anItem = tree_list.itemAtIndex(aRow);
        if (anItem === null) {
            return false;
        }
        anItem.startRename();
        return true;
    }

    // The names to send for theName typed over the row of theIndex: the name
    // the tree shows is the instance's under the instance format, else the
    // product's; a node whose two names are one (a free shape) gets both, so
    // that its own label takes the new name.
    function renameRow(theIndex, theName) {
        var aProduct = TreeModel.getProductName(theIndex);
        var anInstance = TreeModel.getInstanceName(theIndex);
        var isInstance = TreeModel.getNameFormat() === TreeModelType.NameFormat_Instance;
        if (theName.length === 0 || theName === (isInstance ? anInstance : aProduct)) {
            return;
        }
        var anEntry = TreeModel.getItemLentryId(theIndex);
        if (aProduct === anInstance) {
            renameRequested(theName, theName, anEntry);
        } else if (isInstance) {
            renameRequested("", theName, anEntry);
        } else {
            renameRequested(theName, "", anEntry);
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
            objectName: "treeRow"
            width: tree_list.width
            height: 24
            highlighted: isSelected
            leftPadding: 4 + depth * 14
            property int rowIndex: index
            property bool isEditing: false

            // The shown name's editable part in an editor over the row.
            function startRename() {
                var isInstance = TreeModel.getNameFormat() === TreeModelType.NameFormat_Instance;
                name_editor.text = isInstance ? TreeModel.getInstanceName(sourceIndex)
                                              : TreeModel.getProductName(sourceIndex);
                isEditing = true;
                name_editor.selectAll();
                name_editor.forceActiveFocus();
            }
            function finishRename(theToApply) {
                if (!isEditing) {
                    return;
                }
                isEditing = false;
                if (theToApply) {
                    tree_panel.renameRow(sourceIndex, name_editor.text.trim());
                }
                tree_panel.renameFinished();
            }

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
                    objectName: "rowName"
                    visible: !tree_row.isEditing
                    text: name
                    elide: Text.ElideRight
                    width: tree_row.width - tree_row.leftPadding - 24
                    opacity: isHidden ? 0.45 : 1.0
                    anchors.verticalCenter: parent.verticalCenter
                    // a name cut short shows whole in the tip
                    ToolTip.visible: truncated && tree_row.hovered
                    ToolTip.delay: 600
                    ToolTip.text: name
                }
                TextField {
                    id: name_editor
                    objectName: "rowNameEditor"
                    visible: tree_row.isEditing
                    width: tree_row.width - tree_row.leftPadding - 24
                    height: tree_row.height
                    topPadding: 0
                    bottomPadding: 0
                    selectByMouse: true
                    anchors.verticalCenter: parent.verticalCenter
                    onAccepted: tree_row.finishRename(true)
                    onActiveFocusChanged: {
                        if (!activeFocus) {
                            tree_row.finishRename(true);
                        }
                    }
                    // after the editor's own handling: Escape cancels, and no
                    // other key reaches the view's hot keys while editing
                    Keys.priority: Keys.AfterItem
                    Keys.onPressed: {
                        if (event.key === Qt.Key_Escape) {
                            tree_row.finishRename(false);
                        }
                        event.accepted = true;
                    }
                }
            }
            onClicked: tree_panel.selectRow(rowIndex, 0)
            onDoubleClicked: flat_proxy.toggleExpanded(rowIndex)
            MouseArea {
                anchors.fill: parent
                enabled: !tree_row.isEditing
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                propagateComposedEvents: true
                onPressed: {
                    if (mouse.button === Qt.RightButton) {
                        // the menu acts on the selection: a row outside it becomes the selection
                        if (!isSelected) {
                            tree_panel.selectRow(tree_row.rowIndex, 0);
                        }
                        mouse.accepted = true;
                    } else if (mouse.modifiers & Qt.ControlModifier) {
                        tree_panel.selectRow(tree_row.rowIndex, mouse.modifiers);
                        mouse.accepted = true;
                    } else {
                        mouse.accepted = false;
                    }
                }
                onClicked: {
                    if (mouse.button === Qt.RightButton) {
                        tree_panel.contextMenuRequested(tree_row, mouse.x, mouse.y);
                    }
                }
            }
        }
    }
}
