#include "JtTestTools.h"

#include <JtAttribute_Base.h>
#include <JtElement_Base.h>
#include <JtNode_Base.h>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace
{
  void walk(const quorvane::handle<JtData_Object>& theObject, int theDepth, std::map<std::string, int>& theKinds)
  {
    if (theObject.IsNull() || theDepth > 40)
      return;
    theKinds[theObject->DynamicType()->Name()]++;
    const JtNode_Base* aNode = dynamic_cast<const JtNode_Base*>(theObject.get());
    std::cout << std::string(size_t(theDepth) * 2, ' ') << theObject->DynamicType()->Name();
    if (aNode != nullptr)
    {
      std::cout << " '" << aNode->Name() << "' attrs " << aNode->Attributes().Count() << " late "
                << aNode->LateLoads()->size() << " props " << aNode->NamedProperties().size();
      for (const quorvane::handle<JtData_Object>& anAttr : aNode->Attributes())
      {
        if (const JtAttribute_GeometricTransform* aT = dynamic_cast<const JtAttribute_GeometricTransform*>(anAttr.get()))
          std::cout << " T(" << aT->Matrix()[12] << "," << aT->Matrix()[13] << "," << aT->Matrix()[14] << ")";
      }
      for (const quorvane::handle<JtProperty_LateLoaded>& aLate : *aNode->LateLoads())
      {
        std::cout << " [type " << aLate->SegmentTypeRead() << (aLate->Model().IsNull() ? " nomodel" : "");
        if (aLate->Load(nullptr, nullptr, nullptr) && !aLate->Payload().IsNull())
        {
          std::cout << " " << aLate->Payload()->DynamicType()->Name();
          if (const JtElement_ShapeLOD_Vertex* aV = dynamic_cast<const JtElement_ShapeLOD_Vertex*>(aLate->Payload().get()))
            std::cout << " tris " << aV->Indices().Count() / 3 << " coords " << aV->Coords().Count() << " normals "
                      << aV->Normals().Count();
        }
        else
          std::cout << " load failed";
        std::cout << "]";
      }
      if (const JtNode_Shape_Base* aShape = dynamic_cast<const JtNode_Shape_Base*>(aNode))
        std::cout << " poly " << aShape->ElementData().PolygonCount[0] << "-" << aShape->ElementData().PolygonCount[1]
                  << " vtx " << aShape->ElementData().VertexCount[0] << "-" << aShape->ElementData().VertexCount[1]
                  << " area " << aShape->ElementData().Area;
    }
    std::cout << "\n";
    if (const JtNode_Group* aGroup = dynamic_cast<const JtNode_Group*>(theObject.get()))
      for (const quorvane::handle<JtData_Object>& aChild : aGroup->Children())
        walk(aChild, theDepth + 1, theKinds);
    if (const JtNode_Instance* anInstance = dynamic_cast<const JtNode_Instance*>(theObject.get()))
      walk(anInstance->Object(), theDepth + 1, theKinds);
  }
}

TEST(JtFileExplore, Conrod)
{
  quorvane::handle<JtData_Model> aModel = new JtData_Model(ZELVORA_SAMPLES "/jt/conrod.jt", nullptr);
  aModel->SetSystemLengthUnit(JtData_LengthUnit_Meters);
  quorvane::handle<JtNode_Partition> aRoot = aModel->Init(nullptr, nullptr, true);
  aModel->SendMessages(Message_Info);
  ASSERT_FALSE(aRoot.IsNull());
  std::map<std::string, int> aKinds;
  walk(aRoot, 0, aKinds);
  for (auto& k : aKinds)
    std::cout << k.first << " " << k.second << "\n";
}
