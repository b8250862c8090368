#include "JtData_ElementExplorer.h"

#include "JtData_DeferredObject.h"
#include "JtData_ObjectIterator.h"
#include "JtElement_Base.h"
#include "JtNode_Base.h"

#include <vector>

void JtData_ElementExplorer::Accept(IVisitor& theVisitor) const
{
  std::vector<quorvane::handle<JtData_Object>> aStack(1, myRoot);
  while (!aStack.empty())
  {
    const quorvane::handle<JtData_Object> anObject = aStack.back();
    aStack.pop_back();
    if (anObject.IsNull() || !theVisitor.VisitObject(anObject))
      continue;
    for (JtData_ObjectIterator anIt(anObject); anIt.More(); anIt.Next())
    {
      const quorvane::handle<JtData_Object>& anItem = anIt.Value();
      if (anItem.IsNull())
        continue;
      const quorvane::handle<JtProperty_LateLoaded> aLate = quorvane::handle<JtProperty_LateLoaded>::DownCast(anItem);
      const quorvane::handle<JtNode_Instance> anInstance = quorvane::handle<JtNode_Instance>::DownCast(anItem);
      if (theVisitor.VisitLateLoaded(aLate))
      {
        if (!aLate->Payload().IsNull())
          aStack.push_back(aLate->Payload());
      }
      else if (theVisitor.VisitPartition(quorvane::handle<JtNode_Partition>::DownCast(anItem))) {}
      else if (theVisitor.VisitInstance(anInstance))
      {
        if (!anInstance->Object().IsNull())
          aStack.push_back(anInstance->Object());
      }
      else if (theVisitor.VisitShape(quorvane::handle<JtNode_Shape_Base>::DownCast(anItem))) {}
      else if (theVisitor.VisitPMIManager(quorvane::handle<JtElement_MetaData_PMIManager>::DownCast(anItem))) {}
      else if (theVisitor.VisitXTBRep(quorvane::handle<JtElement_XTBRep>::DownCast(anItem))) {}
      else if (theVisitor.VisitDeferredObject(quorvane::handle<JtData_DeferredObject>::DownCast(anItem))) {}
      else
        theVisitor.VisitVertexShapeLOD(quorvane::handle<JtElement_ShapeLOD_Vertex>::DownCast(anItem));
      if (anItem != anObject)
        aStack.push_back(anItem);
    }
  }
}
