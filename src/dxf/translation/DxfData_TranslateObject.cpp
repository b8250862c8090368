#include "DxfData_TranslateObject.h"

#include "DxfSection_Object.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepSweep_Prism.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopTools_SequenceOfShape.hxx>

#include <cmath>

void DxfData_RegisterBuiltInTools(); // DxfData_Registrations.cpp

namespace
{
  //! The map alone, without the built-in translators.
  DxfData_TranslateObject::Registry& storage()
  {
    static DxfData_TranslateObject::Registry THE_REGISTRY;
    return THE_REGISTRY;
  }
}

bool DxfData_TranslateObject::RegisterTool(const quorvane::handle<Standard_Type>& theType,
                                           const quorvane::handle<DxfData_TranslateObject>& theTool)
{
  Registry& aRegistry = storage();
  const TCollection_AsciiString aName(theType->Name());
  const bool isNew = !aRegistry.IsBound(aName);
  aRegistry.Bind(aName, theTool);
  return isNew;
}

bool DxfData_TranslateObject::UnRegisterTool(const quorvane::handle<Standard_Type>& theType)
{
  return GetRegistry().UnBind(TCollection_AsciiString(theType->Name())) == Standard_True;
}

quorvane::handle<DxfData_TranslateObject> DxfData_TranslateObject::FindTool(const quorvane::handle<Standard_Type>& theType,
                                                                           const bool theWithParents)
{
  const Registry& aRegistry = GetRegistry();
  for (quorvane::handle<Standard_Type> aType = theType; !aType.IsNull(); aType = aType->Parent())
  {
    if (const quorvane::handle<Standard_Transient>* aTool = aRegistry.Seek(TCollection_AsciiString(aType->Name())))
      return quorvane::handle<DxfData_TranslateObject>::DownCast(*aTool);
    if (!theWithParents || aType == QRV_TYPE(Standard_Transient))
      break;
  }
  return nullptr;
}

DxfData_TranslateObject::Registry& DxfData_TranslateObject::GetRegistry()
{
  // The translators of this component are bound when the registry is first
  // asked for: registration code in a static library runs only when
  // something links it.
  static const bool THE_FILLED = []() {
    DxfData_RegisterBuiltInTools();
    return true;
  }();
  (void)THE_FILLED;
  return storage();
}

TopoDS_Shape DxfData_TranslateObject::GeomToShape(const quorvane::handle<TColStd_HSequenceOfTransient>& theGeometry,
                                                  const double theThickness, const gp_Dir& theExtrusion)
{
  TopTools_SequenceOfShape aShapes;
  const quorvane::handle<ShapeExtend_WireData> aWireData = new ShapeExtend_WireData();
  const gp_Vec aVector = gp_Vec(theExtrusion) * theThickness;
  const bool isThick = std::abs(theThickness) > 1e-6;
  for (int anIndex = 1; !theGeometry.IsNull() && anIndex <= theGeometry->Length(); ++anIndex)
  {
    const quorvane::handle<Standard_Transient>& anItem = theGeometry->Value(anIndex);
    if (const quorvane::handle<Geom_CartesianPoint> aPoint = quorvane::handle<Geom_CartesianPoint>::DownCast(anItem))
    {
      const gp_Pnt aP = aPoint->Pnt();
      if (isThick)
        aShapes.Append(BRepBuilderAPI_MakeEdge(aP, aP.Translated(aVector)).Shape());
      else
        aShapes.Append(BRepBuilderAPI_MakeVertex(aP).Shape());
    }
    else if (const quorvane::handle<Geom_Curve> aCurve = quorvane::handle<Geom_Curve>::DownCast(anItem))
    {
      const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve);
      const TopoDS_Edge anEdge = aTrimmed.IsNull()
                                   ? BRepBuilderAPI_MakeEdge(aCurve).Edge()
                                   : BRepBuilderAPI_MakeEdge(aCurve, aTrimmed->FirstParameter(), aTrimmed->LastParameter()).Edge();
      aWireData->Add(anEdge);
    }
  }
  if (aWireData->NbEdges() == 1)
  {
    const TopoDS_Edge anEdge = aWireData->Edge(1);
    aShapes.Append(isThick ? BRepSweep_Prism(anEdge, aVector, Standard_False, Standard_True).Shape() : TopoDS_Shape(anEdge));
  }
  else if (aWireData->NbEdges() > 1)
  {
    ShapeFix_Wire aFix;
    aFix.Load(aWireData);
    aFix.FixReorder();
    aFix.FixConnected(-1.0);
    const TopoDS_Wire aWire = aFix.Wire();
    aShapes.Append(isThick ? BRepSweep_Prism(aWire, aVector, Standard_False, Standard_True).Shape() : TopoDS_Shape(aWire));
  }
  if (aShapes.IsEmpty())
    return TopoDS_Shape();
  if (aShapes.Length() == 1)
    return aShapes.First();
  TopoDS_Compound aCompound;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (const TopoDS_Shape& aShape : aShapes)
    aBuilder.Add(aCompound, aShape);
  return aCompound;
}

TopoDS_Shape DxfData_TranslateObject::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  theContext->StatusWord = 0;
  if (theContext->HasTranslated(theRecord, aResult))
    return aResult;
  double aThickness = 0.0;
  gp_Dir anExtrusion(1.0, 0.0, 0.0);
  try
  {
    QRV_CATCH_SIGNALS
    const quorvane::handle<TColStd_HSequenceOfTransient> aGeometry = MakeGeometry(theContext, theRecord, aThickness, anExtrusion);
    if (theContext->Status(ShapeExtend_FAIL) || aGeometry.IsNull() || aGeometry->IsEmpty())
    {
      theContext->SetTransferResult(theRecord, aResult);
      return aResult;
    }
    aResult = GeomToShape(aGeometry, aThickness, anExtrusion);
  }
  catch (const Standard_Failure&)
  {
    theContext->AddFail(theRecord, "Exception is raised in the createtion of topology");
    aResult.Nullify();
  }
  if (!aResult.IsNull())
    theContext->AddStatus(ShapeExtend_DONE1);
  else
  {
    theContext->AddStatus(ShapeExtend_FAIL1);
    theContext->AddFail(theRecord, "Shape is not created");
  }
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}

TopoDS_Shape DxfData_TranslateObject::TranslateRecord(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                      const quorvane::handle<DxfSection_Object>& theRecord)
{
  if (theRecord.IsNull())
    return TopoDS_Shape();
  const quorvane::handle<DxfData_TranslateObject> aTool = FindTool(theRecord->DynamicType(), true);
  if (aTool.IsNull())
    return TopoDS_Shape();
  try
  {
    QRV_CATCH_SIGNALS
    return aTool->MakeShape(theContext, theRecord);
  }
  catch (const Standard_Failure& theFailure)
  {
    TCollection_AsciiString aMessage("Exception is raised in the translation of the record: ");
    aMessage += theFailure.GetMessageString();
    theContext->AddFail(theRecord, aMessage.ToCString());
    theContext->AddStatus(ShapeExtend_FAIL1);
    theContext->SetTransferResult(theRecord, TopoDS_Shape());
  }
  return TopoDS_Shape();
}

gp_Dir DxfData_TranslateObject::SafeDirection(const gp_XYZ& theVector)
{
  const double aModulus = theVector.Modulus();
  return std::isfinite(aModulus) && aModulus > 1e-12 ? gp_Dir(theVector) : gp_Dir(0.0, 0.0, 1.0);
}

gp_Dir DxfData_TranslateObject::ExtrusionOf(const quorvane::handle<DxfData_TransferContext>& theContext,
                                            const quorvane::handle<DxfSection_Object>& theRecord, const gp_XYZ& theVector)
{
  const double aModulus = theVector.Modulus();
  if (std::isfinite(aModulus) && aModulus > 1e-12)
    return SafeDirection(theVector);
  theContext->AddWarning(theRecord, "Extrusion direction is zero or not finite: (0, 0, 1) taken");
  return gp_Dir(0.0, 0.0, 1.0);
}
