// Class infos of the registered JT classes and the small behaviours of
// their shells.
#include "JtAttribute_Base.h"
#include "JtElement_Base.h"
#include "JtNode_Base.h"

JTDATA_IMPLEMENT_CLASSINFO(JtAttribute_GeometricTransform, "10dd1083-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
                           "Attribute Object")
JTDATA_IMPLEMENT_CLASSINFO(JtAttribute_Material, "10dd1030-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Material Object")
JTDATA_IMPLEMENT_CLASSINFO(JtElement_MetaData_PMIManager, "ce357249-38fb-11d1-a5-06-00-60-97-bd-c6-e1",
                           "PMI Manager Meta Data Object")
JTDATA_IMPLEMENT_CLASSINFO(JtElement_MetaData_PropertyProxy, "ce357247-38fb-11d1-a5-06-00-60-97-bd-c6-e1",
                           "Property Proxy Meta Data Element")
JTDATA_IMPLEMENT_CLASSINFO(JtElement_Shape_PrimitiveSet, "e40373c2-1ad9-11d3-9d-af-00-a0-c9-c7-dd-c2",
                           "Primitive Set Shape Object")
JTDATA_IMPLEMENT_CLASSINFO(JtElement_ShapeLOD_Base, "10dd10a4-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
                           "Base Shape LOD Object")
JTDATA_IMPLEMENT_CLASSINFO(JtElement_ShapeLOD_TriStripSet, "10dd10ab-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
                           "Tri-Strip Set Shape LOD Object")
JTDATA_IMPLEMENT_CLASSINFO(JtElement_ShapeLOD_Vertex, "10dd10b0-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
                           "Vertex Shape LOD Object")
JTDATA_IMPLEMENT_CLASSINFO(JtElement_XTBRep, "873a70e0-2ac9-11d1-9b-6b-00-80-c7-bb-59-97", "XT B-Rep Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Base, "10dd1035-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Base node")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Group, "10dd101b-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Group Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Instance, "10dd102a-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Instance Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_LOD, "10dd102c-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "LOD Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_MetaData, "ce357245-38fb-11d1-a5-06-00-60-97-bd-c6-e1", "MetaData Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Part, "ce357244-38fb-11d1-a5-06-00-60-97-bd-c6-e1", "Part Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Partition, "10dd103e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Partition Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_RangeLOD, "10dd104c-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "RangeLOD Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Shape_Base, "10dd1059-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Base Shape Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Shape_PrimitiveSet, "e40373c1-1ad9-11d3-9d-af-00-a0-c9-c7-dd-c2",
                           "Primitive Set Shape Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Shape_TriStripSet, "10dd1077-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
                           "Tri-Strip Set Shape Object")
JTDATA_IMPLEMENT_CLASSINFO(JtNode_Shape_Vertex, "10dd107f-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Vertex Shape Object")
JTDATA_IMPLEMENT_CLASSINFO(JtProperty_Base, "10dd104b-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "Base property")
JTDATA_IMPLEMENT_CLASSINFO(JtProperty_LateLoaded, "e0b05be5-fbbd-11d1-a3-a7-00-aa-00-d1-09-54", "LateLoaded Object")
JTDATA_IMPLEMENT_CLASSINFO(JtProperty_String, "10dd106e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97", "String Object")

void JtNode_Base::BindName(const TCollection_AsciiString& theName)
{
  const int aCut = theName.Search(";");
  if (aCut == 1)
    myName.Clear();
  else
    myName = aCut > 1 ? theName.SubString(1, aCut - 1) : theName;
}

void JtNode_Base::BindLateLoads(const LateLoadList& theLateLoads)
{
  for (LateLoadList::Iterator anIt(theLateLoads); anIt.More(); anIt.Next())
    myLateLoads.push_back(anIt.Value());
}

void JtNode_Base::AddLateLoaded(const quorvane::handle<JtProperty_LateLoaded>& theLateLoaded)
{
  myLateLoads.push_back(theLateLoaded);
}
