import QtQuick 2.15
import QtTest 1.15
import Velk 1.0

// The tool base as a panel drives it, over a test tool derived from it that
// records the virtual operations called: properties and signals, the order
// of setZelvora, the status bound to the active tool, and resetData() safe
// to repeat and without an application item.
TestCase {
    id: test_case
    name: "ActionBase"

    Item {
        id: item_a
        objectName: "A"
    }
    Item {
        id: item_b
        objectName: "B"
    }
    Component {
        id: probe_component
        ActionProbePrivate {}
    }
    // A panel as the tool panels are: the status follows the active tool;
    // opening sets the item and prepares, closing resets.
    Component {
        id: panel_component
        ActionProbePrivate {
            id: panel_tool
            property int activeAction: -1
            property Item viewer: item_a
            status: activeAction === 5 ? ActionInfo.Activated : ActionInfo.Closed
            onStatusChanged: {
                if (status === ActionInfo.Activated) {
                    setZelvora(viewer);
                    initData();
                } else if (status === ActionInfo.Closed) {
                    resetData();
                }
            }
            // the close button: the tool resets, and the active tool goes
            function closeButton() {
                cancel();
                activeAction = -1;
            }
        }
    }
    SignalSpy {
        id: spy
    }

    function makeProbe() {
        var aProbe = createTemporaryObject(probe_component, test_case);
        verify(aProbe !== null);
        return aProbe;
    }

    function test_properties_data() {
        return [
            { tag: "zelvora", type: "object", initial: null },
            { tag: "ready", type: "boolean", initial: false },
            { tag: "lastError", type: "string", initial: "" },
            { tag: "status", type: "number", initial: ActionInfo.None },
            { tag: "available", type: "boolean", initial: false }
        ];
    }
    function test_properties(data) {
        var aProbe = makeProbe();
        compare(typeof aProbe[data.tag], data.type);
        compare(aProbe[data.tag], data.initial);
    }

    function test_statusNumbers() {
        compare([ActionInfo.None, ActionInfo.Activated, ActionInfo.Running, ActionInfo.RunningAborted,
                 ActionInfo.Finished, ActionInfo.Closed], [0, 1, 2, 3, 4, 5]);
    }

    function test_writersTellEveryTime_data() {
        return [
            { tag: "status", signal: "statusChanged", value: ActionInfo.Activated },
            { tag: "available", signal: "availableChanged", value: true }
        ];
    }
    function test_writersTellEveryTime(data) {
        var aProbe = makeProbe();
        spy.clear();
        spy.target = aProbe;
        spy.signalName = data.signal;
        aProbe[data.tag] = data.value;
        aProbe[data.tag] = data.value;
        compare(spy.count, 2);
        compare(spy.signalArguments[1][0], data.value);
        compare(aProbe[data.tag], data.value);
    }

    function test_readyAndLastErrorTell() {
        var aProbe = makeProbe();
        spy.clear();
        spy.target = aProbe;
        spy.signalName = "readyChanged";
        aProbe.setReady(true);
        compare(spy.count, 1);
        verify(aProbe.ready);
        spy.clear();
        spy.signalName = "lastErrorChanged";
        aProbe.fail("Tag name is empty");
        compare(aProbe.lastError, "Tag name is empty");
        compare(spy.count, 1);
    }

    function test_setZelvoraClosesThenOpensOnlyForANewItem() {
        var aProbe = makeProbe();
        aProbe.setZelvora(item_a);
        compare(aProbe.calls, ["close:null", "init:A"]);
        compare(aProbe.zelvora, item_a);
        aProbe.clearCalls();
        aProbe.setZelvora(item_a);
        compare(aProbe.calls, []);
        aProbe.setZelvora(item_b);
        compare(aProbe.calls, ["close:A", "init:B"]);
        // the property writes the same way
        aProbe.clearCalls();
        aProbe.zelvora = item_a;
        compare(aProbe.calls, ["close:B", "init:A"]);
    }

    function test_resetDataIsSafeTwiceAndWithoutItem() {
        var aProbe = makeProbe();
        aProbe.fail("error");
        spy.clear();
        spy.target = aProbe;
        spy.signalName = "lastErrorChanged";
        aProbe.resetData();
        aProbe.resetData();
        compare(spy.count, 2);
        compare(aProbe.lastError, "");
        compare(aProbe.zelvora, null);
        compare(aProbe.calls, ["resetData", "resetData"]);
    }

    function test_baseCancelOnlyResets() {
        var aProbe = makeProbe();
        aProbe.status = ActionInfo.Activated;
        aProbe.cancel();
        compare(aProbe.calls, ["resetData"]);
        compare(aProbe.status, ActionInfo.Activated);
    }

    function test_statusFollowsTheActiveTool() {
        var aPanel = createTemporaryObject(panel_component, test_case);
        verify(aPanel !== null);
        // made while another tool is active: closed and reset before any item
        compare(aPanel.status, ActionInfo.Closed);
        aPanel.clearCalls();
        aPanel.activeAction = 5;
        compare(aPanel.status, ActionInfo.Activated);
        compare(aPanel.calls, ["close:null", "init:A", "initData"]);
        aPanel.clearCalls();
        aPanel.activeAction = 8;
        compare(aPanel.status, ActionInfo.Closed);
        compare(aPanel.calls, ["resetData"]);
        // the close button resets twice and leaves no tool active
        aPanel.activeAction = 5;
        aPanel.clearCalls();
        aPanel.closeButton();
        compare(aPanel.calls, ["resetData", "resetData"]);
        compare(aPanel.activeAction, -1);
        compare(aPanel.status, ActionInfo.Closed);
    }
}
