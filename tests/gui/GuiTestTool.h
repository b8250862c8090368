#ifndef GuiTestTool_HeaderFile
#define GuiTestTool_HeaderFile

#include <ActionBase.h>

#include <QStringList>

//! A tool of the window tests: records what its panel host asks of it.
class GuiTestTool : public ActionBase
{
  Q_OBJECT
public:
  bool isReadyToCreate() const override { return true; }
  void initData() override { Calls.append("initData"); }
  void resetData() override
  {
    Calls.append("resetData");
    ActionBase::resetData();
  }
  void cancel() override
  {
    Calls.append("cancel");
    ActionBase::cancel();
  }
  void initConnections() override { Calls.append("initConnections"); }
  void closeConnections() override { Calls.append("closeConnections"); }

  QStringList Calls;
};

#endif
