#include "XtCAFControl_Reader.h"

#include "XtAttributes_AttribDef.h"
#include "XtAttributes_Attribute.h"
#include "XtAttributes_CharValues.h"
#include "XtAttributes_RealValues.h"
#include "XtData_HArray1OfObject.h"
#include "XtGeom_Geometry.h"
#include "XtTopoDS_Assembly.h"
#include "XtTopoDS_Edge.h"
#include "XtTopoDS_Face.h"
#include "XtTopoDS_Instance.h"
#include "XtTopoDS_Topology.h"

#include <Interface_InterfaceModel.hxx>
#include <Quantity_Color.hxx>
#include <TDataStd_Name.hxx>
#include <TColStd_HArray1OfCharacter.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <functional>
#include <unordered_set>

namespace
{
  constexpr int THE_COLOUR_ATTRIBUTE = 8001;
  constexpr int THE_NAME_ATTRIBUTE = 8017;

  //! Calls theVisit for each attribute of type theTypeId along the chain
  //! from theFirst; a chain that comes back on itself ends there.
  void forEachAttribute(const quorvane::handle<XtData_Object>& theFirst, const int theTypeId,
                        const std::function<void(const XtAttributes_Attribute&)>& theVisit)
  {
    std::unordered_set<const Standard_Transient*> aMet;
    for (quorvane::handle<XtAttributes_AttribGroup> aNode = quorvane::handle<XtAttributes_AttribGroup>::DownCast(theFirst);
         !aNode.IsNull() && aMet.insert(aNode.get()).second;
         aNode = quorvane::handle<XtAttributes_AttribGroup>::DownCast(aNode->next))
    {
      const quorvane::handle<XtAttributes_Attribute> anAttribute = quorvane::handle<XtAttributes_Attribute>::DownCast(aNode);
      const quorvane::handle<XtAttributes_AttribDef> aDefinition =
        anAttribute.IsNull() ? nullptr : quorvane::handle<XtAttributes_AttribDef>::DownCast(anAttribute->definition);
      if (!aDefinition.IsNull() && aDefinition->type_id == theTypeId && !anAttribute->fields.IsNull())
        theVisit(*anAttribute);
    }
  }

  quorvane::handle<Transfer_TransientProcess> processOf(const quorvane::handle<XSControl_WorkSession>& theSession)
  {
    if (theSession.IsNull() || theSession->TransferReader().IsNull())
      return nullptr;
    return theSession->TransferReader()->TransientProcess();
  }

  //! Adds theShape unlocated, and the members of compounds below it.
  void collectReachable(const TopoDS_Shape& theShape, TopTools_MapOfShape& theReachable)
  {
    TopoDS_Shape anUnlocated = theShape;
    anUnlocated.Location(TopLoc_Location());
    theReachable.Add(anUnlocated);
    if (theShape.ShapeType() != TopAbs_COMPOUND)
      return;
    for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
    {
      TopoDS_Shape aMember = anIt.Value();
      if (aMember.ShapeType() == TopAbs_COMPOUND)
        collectReachable(aMember, theReachable);
      else
      {
        aMember.Location(TopLoc_Location());
        theReachable.Add(aMember);
      }
    }
  }
}

XtCAFControl_Reader::XtCAFControl_Reader()
{
}

XtCAFControl_Reader::XtCAFControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession,
                                         const Standard_Boolean theScratch)
{
  SetWS(theSession, theScratch);
}

Standard_Boolean XtCAFControl_Reader::Perform(const Standard_CString theFileName,
                                              const quorvane::handle<TDocStd_Document>& theDocument)
{
  return ReadFile(theFileName) == IFSelect_RetDone && Transfer(theDocument);
}

Standard_Boolean XtCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull())
    return Standard_False;
  const int aNbRoots = NbRootsForTransfer();
  if (aNbRoots <= 0)
    return Standard_False;
  for (int i = 1; i <= aNbRoots; ++i)
    TransferOneRoot(i, theProgress);
  const int aNbShapes = NbShapes();
  if (aNbShapes <= 0)
    return Standard_False;
  TopTools_MapOfShape aReachable;
  for (int i = 1; i <= aNbShapes; ++i)
    collectReachable(Shape(i), aReachable);
  // The results of assemblies: those are stored as assemblies.
  TopTools_MapOfShape anAssemblies;
  const quorvane::handle<Interface_InterfaceModel> aModel = Model();
  const quorvane::handle<Transfer_TransientProcess> aProcess = processOf(WS());
  if (!aModel.IsNull() && !aProcess.IsNull())
  {
    for (int i = 1; i <= aModel->NbEntities(); ++i)
    {
      const quorvane::handle<Standard_Transient> anEntity = aModel->Value(i);
      if (!anEntity->IsKind(XtTopoDS_Instance::get_type_descriptor()) && !anEntity->IsKind(XtTopoDS_Assembly::get_type_descriptor()))
        continue;
      const int anIndex = aProcess->MapIndex(anEntity);
      if (anIndex <= 0)
        continue;
      const TopoDS_Shape aShape = TransferBRep::ShapeResult(aProcess->MapItem(anIndex));
      if (!aShape.IsNull() && aReachable.Contains(aShape))
        anAssemblies.Add(aShape);
    }
  }
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  for (int i = 1; i <= aNbShapes; ++i)
    aShapeTool->AddShape(Shape(i), anAssemblies.Contains(Shape(i)), Standard_True);
  if (myColorMode)
    ReadColors(theDocument);
  if (myNameMode)
    ReadNames(theDocument);
  return Standard_True;
}

Standard_Boolean XtCAFControl_Reader::ReadColors(const quorvane::handle<TDocStd_Document>& theDocument) const
{
  const quorvane::handle<Interface_InterfaceModel> aModel = Model();
  const quorvane::handle<Transfer_TransientProcess> aProcess = processOf(WS());
  if (aModel.IsNull() || aProcess.IsNull() || theDocument.IsNull())
    return Standard_True;
  const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    const quorvane::handle<XtTopoDS_Topology> anEntity = quorvane::handle<XtTopoDS_Topology>::DownCast(aModel->Value(i));
    const bool isFace = !anEntity.IsNull() && anEntity->IsKind(XtTopoDS_Face::get_type_descriptor());
    if (anEntity.IsNull() || (!isFace && !anEntity->IsKind(XtTopoDS_Edge::get_type_descriptor())))
      continue;
    const quorvane::handle<Transfer_Binder> aBinder = aProcess->Find(anEntity);
    const TopoDS_Shape aShape = aBinder.IsNull() ? TopoDS_Shape() : TransferBRep::ShapeResult(aBinder);
    if (aShape.IsNull())
      continue;
    bool hasColour = false;
    Quantity_Color aColour;
    forEachAttribute(anEntity->attributes_features, THE_COLOUR_ATTRIBUTE, [&](const XtAttributes_Attribute& theAttribute) {
      for (int j = theAttribute.fields->Lower(); j <= theAttribute.fields->Upper(); ++j)
      {
        const quorvane::handle<XtAttributes_RealValues> aValues =
          quorvane::handle<XtAttributes_RealValues>::DownCast(theAttribute.fields->Value(j));
        if (aValues.IsNull() || aValues->values.IsNull() || aValues->values->Length() != 3)
          continue;
        const int aLower = aValues->values->Lower();
        const double aRed = aValues->values->Value(aLower);
        const double aGreen = aValues->values->Value(aLower + 1);
        const double aBlue = aValues->values->Value(aLower + 2);
        const auto inRange = [](const double theValue) { return theValue >= 0.0 && theValue <= 1.0; };
        if (!inRange(aRed) || !inRange(aGreen) || !inRange(aBlue))
        {
          aProcess->AddWarning(aValues, "One of the RGB colours has Out Of Range value");
          continue;
        }
        aColour.SetValues(aRed, aGreen, aBlue, Quantity_TOC_sRGB);
        hasColour = true;
      }
    });
    if (!hasColour)
      continue;
    const XCAFDoc_ColorType aType = isFace ? XCAFDoc_ColorSurf : XCAFDoc_ColorCurv;
    if (aColorTool->SetColor(aShape, aColour, aType))
      continue;
    for (TopoDS_Iterator anIt(aShape); anIt.More(); anIt.Next())
    {
      if (!aColorTool->SetColor(anIt.Value(), aColour, aType))
        break;
    }
  }
  return Standard_True;
}

Standard_Boolean XtCAFControl_Reader::ReadNames(const quorvane::handle<TDocStd_Document>& theDocument) const
{
  if (theDocument.IsNull())
    return Standard_False;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  if (aShapeTool.IsNull())
    return Standard_False;
  const quorvane::handle<Interface_InterfaceModel> aModel = Model();
  const quorvane::handle<Transfer_TransientProcess> aProcess = processOf(WS());
  if (aModel.IsNull() || aProcess.IsNull())
    return Standard_True;
  quorvane::handle<Standard_Transient> aDropped;
  TCollection_AsciiString aDroppedNames;
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    const quorvane::handle<Standard_Transient> anEntity = aModel->Value(i);
    quorvane::handle<XtData_Object> aChain;
    if (const quorvane::handle<XtTopoDS_Topology> aTopology = quorvane::handle<XtTopoDS_Topology>::DownCast(anEntity))
      aChain = aTopology->attributes_features;
    else if (const quorvane::handle<XtGeom_Geometry> aGeometry = quorvane::handle<XtGeom_Geometry>::DownCast(anEntity))
      aChain = aGeometry->AttributesGroups();
    else
      continue;
    bool hasName = false;
    TCollection_AsciiString aName;
    forEachAttribute(aChain, THE_NAME_ATTRIBUTE, [&](const XtAttributes_Attribute& theAttribute) {
      for (int j = theAttribute.fields->Lower(); j <= theAttribute.fields->Upper(); ++j)
      {
        const quorvane::handle<XtAttributes_CharValues> aValues =
          quorvane::handle<XtAttributes_CharValues>::DownCast(theAttribute.fields->Value(j));
        if (aValues.IsNull())
          continue;
        hasName = true;
        aName.Clear();
        if (aValues->values.IsNull())
          continue;
        for (int k = aValues->values->Lower(); k <= aValues->values->Upper() && aValues->values->Value(k) != '\0'; ++k)
          aName += aValues->values->Value(k);
      }
    });
    if (!hasName)
      continue;
    const quorvane::handle<Transfer_Binder> aBinder = aProcess->Find(anEntity);
    const TopoDS_Shape aShape = aBinder.IsNull() ? TopoDS_Shape() : TransferBRep::ShapeResult(aBinder);
    aName.LeftAdjust();
    aName.RightAdjust();
    // A face or an edge gets a sub-shape label of its part.
    TDF_Label aLabel;
    if (aShape.IsNull()
        || (!aShapeTool->Search(aShape, aLabel, true, true, false) && !aShapeTool->Search(aShape, aLabel, true, true, true)))
    {
      // Geometry has no shape of its own to carry a name.
      if (!anEntity->IsKind(XtTopoDS_Topology::get_type_descriptor()))
        continue;
      if (aDropped.IsNull())
        aDropped = anEntity;
      aDroppedNames += TCollection_AsciiString(aDroppedNames.IsEmpty() ? "" : ", ") + "'" + aName + "'";
      continue;
    }
    TDataStd_Name::Set(aLabel, TCollection_ExtendedString(aName));
  }
  if (!aDropped.IsNull())
    aProcess->AddWarning(aDropped,
                         (TCollection_AsciiString("Names of shapes not in the document, dropped: ") + aDroppedNames).ToCString());
  return Standard_True;
}
