// Dimensions of the document: the import loop, a label, a kernel object.
#include <Tavrix_Exchange.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_Failure.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_ExchangeMode.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <TopoDS.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_ShapeTool.hxx>


namespace
{
  const char* const THE_CONTEXT = "PMI dimension import";
  const char* const THE_SKIPPED = "inconsistent or incomplete information in document object. Skipping object for display.";

  TopoDS_Shape vertexOf(const gp_Pnt& thePoint)
  {
    return BRepBuilderAPI_MakeVertex(thePoint).Vertex();
  }

  //! Whether every coordinate and value the import reads is a usable number.
  bool isSoundObject(const XCAFDimTolObjects_DimensionObject& theObject)
  {
    return Tavrix_Exchange::IsSoundPlacement(theObject)
           && (!theObject.HasPoint2() || Tavrix_Exchange::IsSoundPoint(theObject.GetPoint2()))
           && Tavrix_Exchange::IsSoundValue(theObject.GetValue())
           && Tavrix_Exchange::IsSoundValue(theObject.GetLowerBound())
           && Tavrix_Exchange::IsSoundValue(theObject.GetUpperBound())
           && Tavrix_Exchange::IsSoundValue(theObject.GetLowerTolValue())
           && Tavrix_Exchange::IsSoundValue(theObject.GetUpperTolValue());
  }

  quorvane::handle<Tavrix_DimensionLabel> dimensionLabel(const Tavrix_PrsBase& theDimension)
  {
    return quorvane::handle<Tavrix_DimensionLabel>::DownCast(theDimension.Label());
  }

  //! The value, limits, tolerances or qualified value of theObject into theLabel.
  void setValues(Tavrix_DimensionLabel& theLabel, const XCAFDimTolObjects_DimensionObject& theObject)
  {
    // Documents keep angles in radians, as the STEP reader gives them; the
    // label writes degrees.
    const double aScale = theLabel.myTypeOfDimension == Tavrix_TOD_Angle ? 180.0 / 3.141592653589793 : 1.0;
    if (theObject.IsDimWithRange())
    {
      theLabel.myValue = aScale * theObject.GetLowerBound();
      theLabel.myUpperValue = aScale * theObject.GetUpperBound();
      theLabel.myValueKind = 2;
    }
    else if (theObject.IsDimWithPlusMinusTolerance())
    {
      theLabel.myValue = aScale * theObject.GetValue();
      theLabel.myLowerTolerance = aScale * theObject.GetLowerTolValue();
      theLabel.myUpperTolerance = aScale * theObject.GetUpperTolValue();
      theLabel.myValueKind = 1;
    }
    else if (theObject.HasQualifier())
    {
      switch (theObject.GetQualifier())
      {
        case XCAFDimTolObjects_DimensionQualifier_Min:
          theLabel.myValue = aScale * theObject.GetValue();
          theLabel.myValueKind = 5;
          break;
        case XCAFDimTolObjects_DimensionQualifier_Max:
          theLabel.myUpperValue = aScale * theObject.GetValue();
          theLabel.myValueKind = 4;
          break;
        default:
          theLabel.myValue = aScale * theObject.GetValue();
          theLabel.myValueKind = 3;
          break;
      }
    }
    else
    {
      theLabel.myValue = aScale * theObject.GetValue();
    }
    theLabel.SetToUpdate();
  }
}

void Tavrix_Exchange::SetTextManagerGen(const quorvane::handle<Tavrix_BRepTextManagerGen>& theBuilder)
{
  myTextManagerGen = theBuilder;
  myHasTextManagerGen = true;
}

quorvane::handle<Tavrix_BRepTextManagerGen> Tavrix_Exchange::textBuilderGen() const
{
  return myHasTextManagerGen ? myTextManagerGen : quorvane::handle<Tavrix_BRepTextManagerGen>();
}

bool Tavrix_Exchange::ImportDimensionsGen()
{
  if (myDocument.IsNull() || myDimTolTool.IsNull())
    return false;
  myDimensionsGen.Clear();
  TDF_LabelSequence aLabels;
  myDimTolTool->GetDimensionLabels(aLabels);
  importDimensionLabels<Tavrix_ExchangeGen>(aLabels);
  return !myDimensionsGen.IsEmpty();
}

void Tavrix_Exchange::internalImportDimensions(bool theIsGen, NCollection_Sequence<TDF_Label> theLabels)
{
  if (theIsGen)
    importDimensionLabels<Tavrix_ExchangeGen>(theLabels);
  else
    importDimensionLabels<Tavrix_ExchangeViewer>(theLabels);
}

bool Tavrix_Exchange::ParseDimension(const TDF_Label& theLabel, quorvane::handle<Tavrix_DimensionGen>& theDimension)
{
  return parseDimensionLabel<Tavrix_ExchangeGen>(theLabel, theDimension);
}

bool Tavrix_Exchange::ParseDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                     const NCollection_Sequence<TDF_Label>& theFirst,
                                     const NCollection_Sequence<TDF_Label>& theSecond,
                                     quorvane::handle<Tavrix_DimensionGen>& theDimension,
                                     TCollection_AsciiString theName)
{
  return parseDimensionObject<Tavrix_ExchangeGen>(theObject, theFirst, theSecond, theName, theDimension);
}

bool Tavrix_Exchange::internalImportDimensions()
{
  if (myDocument.IsNull() || myDimTolTool.IsNull())
    return false;
  if (!myDimensions.IsEmpty())
    myDimensions.Clear();
  TDF_LabelSequence aLabels;
  myDimTolTool->GetDimensionLabels(aLabels);
  if (aLabels.IsEmpty())
    return false;
  internalImportDimensions(aLabels);
  return !myDimensions.IsEmpty();
}

void Tavrix_Exchange::internalImportDimensions(NCollection_Sequence<TDF_Label> theLabels)
{
  importDimensionLabels<Tavrix_ExchangeViewer>(theLabels);
}

template <class Mode>
void Tavrix_Exchange::importDimensionLabels(const TDF_LabelSequence& theLabels)
{
  for (TDF_LabelSequence::Iterator anIter(theLabels); anIter.More(); anIter.Next())
  {
    const TDF_Label& aLabel = anIter.Value();
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(aLabel);
    TDF_LabelSequence aFirst, aSecond;
    if (!XCAFDoc_DimTolTool::GetRefShapeLabel(aLabel, aFirst, aSecond) || aFirst.IsEmpty())
    {
      // Nothing of the document is left out without a word.
      Tavrix_MessageTool::Send(THE_CONTEXT, "no attachment shapes in document object. Skipping object for display.",
                               anEntry, Message_Warning);
      continue;
    }
    quorvane::handle<typename Mode::Dimension> aDimension;
    parseDimensionLabel<Mode>(aLabel, aDimension);
    if (aDimension.IsNull())
      continue;
    if (aDimension->IsValid())
    {
      auto& aMap = Mode::Dimensions(*this);
      if (!aMap.Contains(Mode::Key(aLabel, anEntry)))
        aMap.Add(Mode::Key(aLabel, anEntry), aDimension);
      continue;
    }
    int aType = -1;
    quorvane::handle<XCAFDoc_Dimension> anAttribute;
    if (aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute) && !anAttribute->GetObject().IsNull())
      aType = int(anAttribute->GetObject()->GetType());
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString("Tavrix_Exchange::ImportDimensions(), cannot create valid Tavrix dimension presentation "
                              "of type ")
        + aType + " for dimension entry " + anEntry,
      Message_Warning);
  }
}

bool Tavrix_Exchange::ParseDimension(const TDF_Label& theLabel, quorvane::handle<Tavrix_Dimension>& theDimension)
{
  return InternalParseDimensionLabel(theLabel, theDimension);
}

bool Tavrix_Exchange::InternalParseDimensionLabel(const TDF_Label& theLabel,
                                                  quorvane::handle<Tavrix_Dimension>& theDimension)
{
  return parseDimensionLabel<Tavrix_ExchangeViewer>(theLabel, theDimension);
}

template <class Mode>
bool Tavrix_Exchange::parseDimensionLabel(const TDF_Label& theLabel,
                                          quorvane::handle<typename Mode::Dimension>& theDimension)
{
  theDimension.Nullify();
  if (myDocument.IsNull() || myDimTolTool.IsNull())
  {
    Tavrix_MessageTool::Send(THE_CONTEXT, "failed to import from invalid document", "", Message_Fail);
    return false;
  }
  TDF_LabelSequence aFirst, aSecond;
  if (!XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aFirst, aSecond) || aFirst.IsEmpty())
    return false;
  quorvane::handle<XCAFDoc_Dimension> anAttribute;
  if (!theLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute))
    return false;
  const TCollection_AsciiString anEntry = TDF_Tool::Entry(theLabel);
  const int aPlaces = NumberOfPlaces(myDimTolTool, theLabel);
  if (!parseDimensionObject<Mode>(anAttribute->GetObject(), aFirst, aSecond, anEntry, theDimension)
      || theDimension.IsNull())
    return false;
  if (aPlaces >= 2)
  {
    const quorvane::handle<Tavrix_DimensionLabel> aLabel = dimensionLabel(*theDimension);
    if (!aLabel.IsNull())
    {
      aLabel->myPlaces = TCollection_ExtendedString(TCollection_AsciiString(aPlaces) + "X");
      aLabel->SetToUpdate();
    }
  }
  return true;
}

bool Tavrix_Exchange::ParseDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                     const NCollection_Sequence<TDF_Label>& theFirst,
                                     const NCollection_Sequence<TDF_Label>& theSecond,
                                     quorvane::handle<Tavrix_Dimension>& theDimension, TCollection_AsciiString theName)
{
  return InternalParseDimension(theObject, theFirst, theSecond, theName, theDimension);
}

bool Tavrix_Exchange::ParseDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                     TCollection_AsciiString theEntry, quorvane::handle<Tavrix_Dimension>& theDimension)
{
  theDimension.Nullify();
  if (myDocument.IsNull())
  {
    Tavrix_MessageTool::Send(THE_CONTEXT, "failed to import from invalid document", "", Message_Fail);
    return false;
  }
  TDF_Label aLabel;
  TDF_Tool::Label(myDocument->GetData(), theEntry, aLabel, Standard_False);
  TDF_LabelSequence aFirst, aSecond;
  if (aLabel.IsNull() || !XCAFDoc_DimTolTool::GetRefShapeLabel(aLabel, aFirst, aSecond) || aFirst.IsEmpty())
  {
    Tavrix_MessageTool::Send(THE_CONTEXT, "failed to import attachment shapes", theEntry, Message_Fail);
    return false;
  }
  return InternalParseDimension(theObject, aFirst, aSecond, theEntry, theDimension);
}

bool Tavrix_Exchange::AttachmentShapes(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                       const NCollection_Sequence<TDF_Label>& theFirst,
                                       const NCollection_Sequence<TDF_Label>& theSecond,
                                       NCollection_Sequence<TopoDS_Shape>& theShapes)
{
  if (theFirst.IsEmpty())
    return false;
  theShapes.Append(XCAFDoc_ShapeTool::GetShape(theFirst.Value(1)));
  const int aType = int(theObject->GetType());
  const bool isAngular = aType == XCAFDimTolObjects_DimensionType_Location_Angular
                         || aType == XCAFDimTolObjects_DimensionType_Size_Angular;
  const bool isLocation = aType >= XCAFDimTolObjects_DimensionType_Location_None
                          && aType <= XCAFDimTolObjects_DimensionType_Location_WithPath;
  if (isLocation || isAngular)
  {
    if (!theSecond.IsEmpty())
      theShapes.Append(XCAFDoc_ShapeTool::GetShape(theSecond.Value(1)));
    else if (theFirst.Length() >= 2)
      theShapes.Append(XCAFDoc_ShapeTool::GetShape(theFirst.Value(2)));
    else
      theShapes.Append(TopoDS_Shape());
    if (!isAngular)
      return true;
    const TopoDS_Shape& aShape1 = theShapes.First();
    if (!aShape1.IsNull() && aShape1.ShapeType() == TopAbs_VERTEX)
    {
      TopoDS_Shape aThird;
      if (theSecond.Length() >= 2)
        aThird = XCAFDoc_ShapeTool::GetShape(theSecond.Value(2));
      else if (theFirst.Length() >= 3)
        aThird = XCAFDoc_ShapeTool::GetShape(theFirst.Value(3));
      theShapes.Append(aThird);
      if (aThird.IsNull())
      {
        Tavrix_MessageTool::Send(THE_CONTEXT, "cannot to import angular dimension on two vertices.", "", Message_Fail);
        return false;
      }
    }
    return true;
  }
  if (theFirst.Length() >= 2)
    theShapes.Append(XCAFDoc_ShapeTool::GetShape(theFirst.Value(2)));
  else if (!theSecond.IsEmpty())
    theShapes.Append(XCAFDoc_ShapeTool::GetShape(theSecond.Value(1)));
  else
    theShapes.Append(TopoDS_Shape());
  return true;
}

bool Tavrix_Exchange::ParseDimensionValues(const quorvane::handle<Tavrix_Dimension>& theDimension,
                                           const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject)
{
  if (theDimension.IsNull() || theObject.IsNull())
    return false;
  const quorvane::handle<Tavrix_DimensionLabel> aLabel = dimensionLabel(*theDimension);
  if (aLabel.IsNull())
    return false;
  setValues(*aLabel, *theObject);
  return true;
}

bool Tavrix_Exchange::InternalParseDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                             const NCollection_Sequence<TDF_Label>& theFirst,
                                             const NCollection_Sequence<TDF_Label>& theSecond,
                                             const TCollection_AsciiString& theName,
                                             quorvane::handle<Tavrix_Dimension>& theDimension)
{
  return parseDimensionObject<Tavrix_ExchangeViewer>(theObject, theFirst, theSecond, theName, theDimension);
}

template <class Mode>
bool Tavrix_Exchange::parseDimensionObject(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                           const NCollection_Sequence<TDF_Label>& theFirst,
                                           const NCollection_Sequence<TDF_Label>& theSecond,
                                           const TCollection_AsciiString& theName,
                                           quorvane::handle<typename Mode::Dimension>& theDimension)
{
  theDimension.Nullify();
  if (theObject.IsNull())
  {
    Tavrix_MessageTool::Send(THE_CONTEXT, "failed to import from invalid object", theName, Message_Fail);
    return false;
  }
  NCollection_Sequence<TopoDS_Shape> aShapes;
  if (!AttachmentShapes(theObject, theFirst, theSecond, aShapes))
    return false;
  if (!isSoundObject(*theObject))
  {
    Tavrix_MessageTool::Send(THE_CONTEXT,
                             "non-finite or out-of-range coordinates or values in document object. Skipping object "
                             "for display.",
                             theName, Message_Warning);
    return false;
  }
  try
  {
    const int aType = int(theObject->GetType());
    switch (aType)
    {
      case XCAFDimTolObjects_DimensionType_Location_None:
      case XCAFDimTolObjects_DimensionType_CommonLabel:
      case XCAFDimTolObjects_DimensionType_DimensionPresentation:
        Tavrix_MessageTool::Send(
          THE_CONTEXT, "document object does not contain semantic information. Skipping object for display.", theName,
          Message_Warning);
        return true;
      case XCAFDimTolObjects_DimensionType_Location_CurvedDistance:
      case XCAFDimTolObjects_DimensionType_Size_CurveLength:
        if (!createDimensionalSize<typename Mode::Dimension, typename Mode::Linear>(theObject, aShapes, theName,
                                                                                        theDimension))
        {
          theDimension.Nullify();
          Tavrix_MessageTool::Send(THE_CONTEXT,
                                   "inconsistent or incomplete information in document object. Skipping object.",
                                   theName, Message_Warning);
          return false;
        }
        break;
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance:
        createDimensionalSize<typename Mode::Dimension, typename Mode::Linear>(theObject, aShapes, theName,
                                                                                theDimension);
        break;
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromCenterToOuter:
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromCenterToInner:
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromOuterToCenter:
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromOuterToOuter:
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromOuterToInner:
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromInnerToCenter:
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromInnerToOuter:
      case XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromInnerToInner:
      {
        // The location kinds of shape 1 and shape 2, types 3 to 10 in order.
        static const Tavrix_TypeOfLocation THE_KINDS[8][2] = {
          {Tavrix_TOL_Center, Tavrix_TOL_Outer}, {Tavrix_TOL_Center, Tavrix_TOL_Inner},
          {Tavrix_TOL_Outer, Tavrix_TOL_Center}, {Tavrix_TOL_Outer, Tavrix_TOL_Outer},
          {Tavrix_TOL_Outer, Tavrix_TOL_Inner},  {Tavrix_TOL_Inner, Tavrix_TOL_Center},
          {Tavrix_TOL_Inner, Tavrix_TOL_Outer},  {Tavrix_TOL_Inner, Tavrix_TOL_Inner}};
        const int anIndex = aType - XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromCenterToOuter;
        createDimensionalLocation<Mode>(theObject, aShapes, theName, THE_KINDS[anIndex][0], THE_KINDS[anIndex][1],
                                  theDimension);
        break;
      }
      case XCAFDimTolObjects_DimensionType_Location_Angular:
      case XCAFDimTolObjects_DimensionType_Size_Angular:
        createAngularDimension<Mode>(theObject, aShapes, theName, theDimension);
        break;
      case XCAFDimTolObjects_DimensionType_Size_Diameter:
        createRadialDimension<Mode>(theObject, aShapes, theName, Tavrix_TOD_Diameter, theDimension);
        break;
      case XCAFDimTolObjects_DimensionType_Size_SphericalDiameter:
        createRadialDimension<Mode>(theObject, aShapes, theName, Tavrix_TOD_SphereDiameter, theDimension);
        break;
      case XCAFDimTolObjects_DimensionType_Size_Radius:
        createRadialDimension<Mode>(theObject, aShapes, theName, Tavrix_TOD_Radius, theDimension);
        break;
      case XCAFDimTolObjects_DimensionType_Size_SphericalRadius:
        createRadialDimension<Mode>(theObject, aShapes, theName, Tavrix_TOD_SphereRadius, theDimension);
        break;
      case XCAFDimTolObjects_DimensionType_Size_Thickness:
        createThickness<Mode>(theObject, aShapes, theName, theDimension);
        break;
      default:
        Tavrix_MessageTool::Send(THE_CONTEXT, "unsupported type of document object. Skipping object for display.",
                                 theName, Message_Warning);
        return false;
    }
    if (!theDimension.IsNull())
      Mode::UseTextBuilder(*this, *theDimension);
    if (theDimension.IsNull() || !theDimension->IsValid())
    {
      Tavrix_MessageTool::Send(THE_CONTEXT, THE_SKIPPED, theName, Message_Warning);
      theDimension.Nullify();
      return false;
    }
    if (theObject->HasPointText())
      theDimension->SetTextPosition(theObject->GetPointTextAttach(), false);
    const quorvane::handle<Tavrix_DimensionLabel> aLabel = dimensionLabel(*theDimension);
    if (!aLabel.IsNull())
      setValues(*aLabel, *theObject);
  }
  catch (const Standard_Failure& theFailure)
  {
    // A kernel failure on one item (a vertex expected where the file has
    // another shape, an attachment out of range) skips that item only.
    theDimension.Nullify();
    Tavrix_MessageTool::Send(THE_CONTEXT,
                             TCollection_AsciiString("kernel failure (") + theFailure.GetMessageString()
                               + "). Skipping object for display.",
                             theName, Message_Warning);
    return false;
  }
  if constexpr (Mode::IsSelectable)
  {
    for (int aList = 0; aList < 2; ++aList)
    {
      for (TDF_LabelSequence::Iterator anIter(aList == 0 ? theFirst : theSecond); anIter.More(); anIter.Next())
        AddForSelection(theDimension, Tavrix_TypeOfShapes(0), XCAFDoc_ShapeTool::GetShape(anIter.Value()));
    }
  }
  return true;
}

template <class TheBase, class TheLinear>
bool Tavrix_Exchange::createDimensionalSize(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                            const NCollection_Sequence<TopoDS_Shape>& theShapes,
                                            const TCollection_AsciiString& theName,
                                            quorvane::handle<TheBase>& theDimension) const
{
  theDimension.Nullify();
  const TopoDS_Shape& aShape1 = theShapes.Value(1);
  const TopoDS_Shape& aShape2 = theShapes.Length() >= 2 ? theShapes.Value(2) : TopoDS_Shape();
  bool isDone = false;
  quorvane::handle<TheLinear> aLinear;
  if (theObject->HasPoint() && theObject->HasPoint2())
  {
    aLinear = new TheLinear(theName, theObject->GetPoint(), theObject->GetPoint2(), Tavrix_TOD_Linear);
    isDone = Tavrix_PositionTool::IsValidPoints(theObject->GetPoint(), theObject->GetPoint2());
  }
  else if (theObject->HasPoint())
  {
    if (aShape2.IsNull())
      return false;
    aLinear = new TheLinear(theName, Tavrix_TOD_Linear);
    isDone = aLinear->SetPosition(vertexOf(theObject->GetPoint()), aShape2);
  }
  else if (theObject->HasPoint2())
  {
    if (aShape1.IsNull())
      return false;
    aLinear = new TheLinear(theName, Tavrix_TOD_Linear);
    isDone = aLinear->SetPosition(aShape1, vertexOf(theObject->GetPoint2()));
  }
  else
  {
    aLinear = new TheLinear(theName, Tavrix_TOD_Linear);
    if (!aShape2.IsNull())
      isDone = theObject->HasPlane() ? aLinear->SetPosition(aShape1, aShape2, theObject->GetPlane())
                                     : aLinear->SetPosition(aShape1, aShape2);
    else
      isDone = aLinear->SetPosition(aShape1);
  }
  if (theObject->HasPlane())
    aLinear->SetPlane(theObject->GetPlane());
  theDimension = aLinear;
  return isDone;
}

template <class Mode>
void Tavrix_Exchange::createDimensionalLocation(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                                const NCollection_Sequence<TopoDS_Shape>& theShapes,
                                                const TCollection_AsciiString& theName,
                                                Tavrix_TypeOfLocation theFirstKind, Tavrix_TypeOfLocation theSecondKind,
                                                quorvane::handle<typename Mode::Dimension>& theDimension) const
{
  theDimension.Nullify();
  const TopoDS_Shape& aShape1 = theShapes.Value(1);
  const TopoDS_Shape aShape2 = theShapes.Length() >= 2 ? theShapes.Value(2) : TopoDS_Shape();
  if (theObject->HasPoint() && theObject->HasPoint2())
    theDimension = new typename Mode::Linear(theName, theObject->GetPoint(), theObject->GetPoint2(), Tavrix_TOD_Linear);
  else if (theObject->HasPoint())
    theDimension = new typename Mode::Linear(theName, aShape2, theSecondKind, theObject->GetPoint());
  else if (theObject->HasPoint2())
    theDimension = new typename Mode::Linear(theName, aShape1, theFirstKind, theObject->GetPoint2());
  else
    theDimension = new typename Mode::Linear(theName, aShape1, theFirstKind, aShape2, theSecondKind);
  if (theObject->HasPlane())
    theDimension->SetPlane(theObject->GetPlane());
}

template <class Mode>
void Tavrix_Exchange::createThickness(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                      const NCollection_Sequence<TopoDS_Shape>& theShapes,
                                      const TCollection_AsciiString& theName,
                                      quorvane::handle<typename Mode::Dimension>& theDimension) const
{
  theDimension.Nullify();
  const TopoDS_Shape& aShape1 = theShapes.Value(1);
  const TopoDS_Shape aShape2 = theShapes.Length() >= 2 ? theShapes.Value(2) : TopoDS_Shape();
  if (theObject->HasPoint() && theObject->HasPoint2())
    theDimension = new typename Mode::Thickness(theName, theObject->GetPoint(), theObject->GetPoint2());
  else if (theObject->HasPoint())
  {
    if (!aShape2.IsNull())
      theDimension = new typename Mode::Thickness(theName, vertexOf(theObject->GetPoint()), aShape2);
  }
  else if (theObject->HasPoint2())
    theDimension = new typename Mode::Thickness(theName, aShape1, vertexOf(theObject->GetPoint2()));
  else if (!aShape2.IsNull())
    theDimension = new typename Mode::Thickness(theName, aShape1, aShape2);
  else
    Tavrix_MessageTool::Send("PMI thickness import", "failed to import attachment shapes", theName, Message_Fail);
  if (!theDimension.IsNull() && theObject->HasPlane())
    theDimension->SetPlane(theObject->GetPlane());
}

template <class Mode>
void Tavrix_Exchange::createRadialDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                            const NCollection_Sequence<TopoDS_Shape>& theShapes,
                                            const TCollection_AsciiString& theName, int theType,
                                            quorvane::handle<typename Mode::Dimension>& theDimension) const
{
  const gp_Ax2 aPlane = theObject->HasPlane() ? theObject->GetPlane() : gp::XOY();
  typedef typename Mode::Radial Radial;
  if (theObject->HasPoint())
    theDimension = Mode::template Make<Radial>(textBuilderGen(), theName, theObject->GetPoint(), aPlane,
                                               Tavrix_TypeOfDimension(theType));
  else
    theDimension = Mode::template Make<Radial>(textBuilderGen(), theName, theShapes.Value(1), aPlane,
                                               Tavrix_TypeOfDimension(theType));
}

template <class Mode>
void Tavrix_Exchange::createAngularDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                             const NCollection_Sequence<TopoDS_Shape>& theShapes,
                                             const TCollection_AsciiString& theName,
                                             quorvane::handle<typename Mode::Dimension>& theDimension) const
{
  const TopoDS_Shape& aShape1 = theShapes.Value(1);
  const TopoDS_Shape aShape2 = theShapes.Length() >= 2 ? theShapes.Value(2) : TopoDS_Shape();
  if (aShape1.IsEqual(aShape2))
    theDimension = new typename Mode::Angular(theName, aShape1);
  else if (theShapes.Length() >= 3)
    theDimension = new typename Mode::Angular(theName, BRep_Tool::Pnt(TopoDS::Vertex(aShape1)),
                                               BRep_Tool::Pnt(TopoDS::Vertex(aShape2)),
                                               BRep_Tool::Pnt(TopoDS::Vertex(theShapes.Value(3))));
  else
    theDimension = new typename Mode::Angular(theName, aShape1, aShape2);
  if (theObject->HasPlane())
    theDimension->SetPlane(theObject->GetPlane());
}

template bool Tavrix_Exchange::createDimensionalSize<Tavrix_Dimension, Tavrix_LinearDimension>(
  const quorvane::handle<XCAFDimTolObjects_DimensionObject>&, const NCollection_Sequence<TopoDS_Shape>&,
  const TCollection_AsciiString&, quorvane::handle<Tavrix_Dimension>&) const;
template bool Tavrix_Exchange::createDimensionalSize<Tavrix_DimensionGen, Tavrix_LinearDimensionGen>(
  const quorvane::handle<XCAFDimTolObjects_DimensionObject>&, const NCollection_Sequence<TopoDS_Shape>&,
  const TCollection_AsciiString&, quorvane::handle<Tavrix_DimensionGen>&) const;
