#include "JtData_ObjectIterator.h"

#include "JtNode_Base.h"

void JtData_ObjectIterator::Init(const quorvane::handle<JtData_Object>& theObject)
{
  myObjects.Clear();
  if (!theObject.IsNull())
  {
    myObjects.Append(theObject);
    if (const JtNode_Base* aNode = dynamic_cast<const JtNode_Base*>(theObject.get()))
    {
      for (const quorvane::handle<JtData_Object>& anAttr : aNode->Attributes())
        myObjects.Append(anAttr);
    }
    if (const JtNode_Group* aGroup = dynamic_cast<const JtNode_Group*>(theObject.get()))
    {
      for (const quorvane::handle<JtData_Object>& aChild : aGroup->Children())
        myObjects.Append(aChild);
    }
    if (const std::vector<quorvane::handle<JtProperty_LateLoaded>>* aLateLoads = theObject->LateLoads())
    {
      for (const quorvane::handle<JtProperty_LateLoaded>& aLateLoad : *aLateLoads)
        myObjects.Append(aLateLoad);
    }
    const JtNode_Instance* anInstance = dynamic_cast<const JtNode_Instance*>(theObject.get());
    if (anInstance != nullptr && !anInstance->Object().IsNull())
      myObjects.Append(anInstance->Object());
  }
  myPosition.Init(myObjects);
}
