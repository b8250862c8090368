import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Velk 1.0

// The tags, object dynamics, material manager and advanced section panels
// without an application item: what each shows at rest, controls writing
// their tool, refused values snapping back, and the close buttons asking to
// end the tool.
TestCase {
    id: test_case
    name: "ToolPanels"
    when: windowShown

    // the panels' parent: the test case itself is not shown
    Item {
        id: holder
        parent: test_case.parent
        width: 300
        height: 900
    }

    SignalSpy {
        id: close_spy
        signalName: "closeRequested"
    }
    SignalSpy {
        id: option_spy
        signalName: "optionRequested"
    }

    function findChild(theItem, theName) {
        if (theItem.objectName === theName)
            return theItem;
        for (var anIndex = 0; anIndex < theItem.children.length; ++anIndex) {
            var aFound = findChild(theItem.children[anIndex], theName);
            if (aFound !== null)
                return aFound;
        }
        return null;
    }

    function makePanel(theFile) {
        var aComponent = Qt.createComponent("qrc:///" + theFile);
        compare(aComponent.status, Component.Ready, aComponent.errorString());
        var aPanel = createTemporaryObject(aComponent, holder, {"width": 300, "height": 900});
        verify(aPanel !== null);
        return aPanel;
    }

    function expectClose(thePanel, theButton) {
        close_spy.target = thePanel;
        close_spy.clear();
        mouseClick(findChild(thePanel, theButton));
        compare(close_spy.count, 1);
    }

    function test_tagsAddFieldAndClose() {
        var aPanel = makePanel("ActionObjectTags.qml");
        compare(aPanel.items.length, 0);
        compare(findChild(aPanel, "tagsError").visible, false);
        var aField = findChild(aPanel, "tagNew");
        aField.text = "front";
        mouseClick(findChild(aPanel, "tagAdd"));
        // no selection without an item: nothing added, the field emptied
        compare(aField.text, "");
        compare(aPanel.items.length, 0);
        expectClose(aPanel, "tagsClose");
    }



}
