#include <XCAFDoc_DimTolTool.hxx>

#include <NCollection_Map.hxx>
#include <TDataStd_Name.hxx>
#include <TDF_ChildIterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTol.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_GraphLinks.pxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace
{
  // Attaches theTarget to each of theShapes by theID, replacing what it had.
  void attach(const TDF_LabelSequence& theShapes, const TDF_Label& theTarget, const Standard_GUID& theID)
  {
    XCAFDoc_GraphLinks::UnlinkFathers(theTarget, theID);
    for (TDF_LabelSequence::Iterator anIt(theShapes); anIt.More(); anIt.Next())
      XCAFDoc_GraphLinks::Link(anIt.Value(), theTarget, theID);
  }

  TDF_LabelSequence oneLabel(const TDF_Label& theLabel)
  {
    TDF_LabelSequence aSeq;
    if (!theLabel.IsNull())
      aSeq.Append(theLabel);
    return aSeq;
  }

  // The presentation name of a GD&T label: its name, when it has one.
  quorvane::handle<TCollection_HAsciiString> presentationName(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (!theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return quorvane::handle<TCollection_HAsciiString>();
    return new TCollection_HAsciiString(TCollection_AsciiString(aName->Get()));
  }

  // Gives theShape as presentation to the object of the attribute TheAttr on theLabel.
  template <class TheAttr, class TheObject>
  Standard_Boolean setPresentation(const TDF_Label& theLabel, const TopoDS_Shape& theShape)
  {
    quorvane::handle<TheAttr> anAttr;
    if (!theLabel.FindAttribute(TheAttr::GetID(), anAttr))
      return Standard_False;
    quorvane::handle<TheObject> anObject = anAttr->GetObject();
    if (anObject.IsNull())
      anObject = new TheObject();
    anObject->SetPresentation(theShape, presentationName(theLabel));
    anAttr->SetObject(anObject);
    return Standard_True;
  }

  template <class TheAttr>
  void addPresentation(const TDF_Label& theLabel,
                       NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher>& theMap)
  {
    quorvane::handle<TheAttr> anAttr;
    if (!theLabel.FindAttribute(TheAttr::GetID(), anAttr))
      return;
    const auto anObject = anAttr->GetObject();
    if (!anObject.IsNull() && !anObject->GetPresentation().IsNull())
      theMap.Add(theLabel, anObject->GetPresentation());
  }
}

const Standard_GUID& XCAFDoc_DimTolTool::GetID()
{
  static const Standard_GUID THE_ID("D5DBFC09-C2D5-4DD8-B314-7893CD911639");
  return THE_ID;
}

quorvane::handle<XCAFDoc_DimTolTool> XCAFDoc_DimTolTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_DimTolTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_DimTolTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

const quorvane::handle<XCAFDoc_ShapeTool>& XCAFDoc_DimTolTool::ShapeTool()
{
  if (myShapeTool.IsNull() || myShapeTool->Label().IsNull())
    myShapeTool = XCAFDoc_DocumentTool::ShapeTool(Label());
  return myShapeTool;
}

void XCAFDoc_DimTolTool::childrenWith(const Standard_GUID& theID, TDF_LabelSequence& theLabels) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    if (anIt.Value().IsAttribute(theID))
      theLabels.Append(anIt.Value());
  }
}

TDF_Label XCAFDoc_DimTolTool::newChildWith(const quorvane::handle<TDF_Attribute>& theAttribute) const
{
  const TDF_Label aLabel = Label().NewChild();
  aLabel.AddAttribute(theAttribute);
  return aLabel;
}

Standard_Boolean XCAFDoc_DimTolTool::IsDimension(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.IsAttribute(XCAFDoc_Dimension::GetID());
}

void XCAFDoc_DimTolTool::GetDimensionLabels(TDF_LabelSequence& theLabels) const
{
  childrenWith(XCAFDoc_Dimension::GetID(), theLabels);
}

TDF_Label XCAFDoc_DimTolTool::AddDimension() const
{
  return newChildWith(new XCAFDoc_Dimension());
}

void XCAFDoc_DimTolTool::SetDimension(const TDF_LabelSequence& theFirstLabels,
                                      const TDF_LabelSequence& theSecondLabels,
                                      const TDF_Label& theDimensionLabel) const
{
  if (theDimensionLabel.IsNull())
    return;
  attach(theFirstLabels, theDimensionLabel, XCAFDoc::DimensionRefFirstGUID());
  attach(theSecondLabels, theDimensionLabel, XCAFDoc::DimensionRefSecondGUID());
}

void XCAFDoc_DimTolTool::SetDimension(const TDF_Label& theFirstLabel,
                                      const TDF_Label& theSecondLabel,
                                      const TDF_Label& theDimensionLabel) const
{
  SetDimension(oneLabel(theFirstLabel), oneLabel(theSecondLabel), theDimensionLabel);
}

void XCAFDoc_DimTolTool::SetDimension(const TDF_Label& theLabel, const TDF_Label& theDimensionLabel) const
{
  SetDimension(oneLabel(theLabel), TDF_LabelSequence(), theDimensionLabel);
}

Standard_Boolean XCAFDoc_DimTolTool::GetRefDimensionLabels(const TDF_Label& theShapeLabel, TDF_LabelSequence& theDimensions) const
{
  Standard_Integer aNb = XCAFDoc_GraphLinks::Children(theShapeLabel, XCAFDoc::DimensionRefFirstGUID(), theDimensions);
  aNb += XCAFDoc_GraphLinks::Children(theShapeLabel, XCAFDoc::DimensionRefSecondGUID(), theDimensions);
  return aNb > 0;
}

Standard_Boolean XCAFDoc_DimTolTool::IsGeomTolerance(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.IsAttribute(XCAFDoc_GeomTolerance::GetID());
}

void XCAFDoc_DimTolTool::GetGeomToleranceLabels(TDF_LabelSequence& theLabels) const
{
  childrenWith(XCAFDoc_GeomTolerance::GetID(), theLabels);
}

TDF_Label XCAFDoc_DimTolTool::AddGeomTolerance() const
{
  return newChildWith(new XCAFDoc_GeomTolerance());
}

void XCAFDoc_DimTolTool::SetGeomTolerance(const TDF_Label& theLabel, const TDF_Label& theToleranceLabel) const
{
  SetGeomTolerance(oneLabel(theLabel), theToleranceLabel);
}

void XCAFDoc_DimTolTool::SetGeomTolerance(const TDF_LabelSequence& theLabels, const TDF_Label& theToleranceLabel) const
{
  if (!theToleranceLabel.IsNull())
    attach(theLabels, theToleranceLabel, XCAFDoc::GeomToleranceRefGUID());
}

Standard_Boolean XCAFDoc_DimTolTool::GetRefGeomToleranceLabels(const TDF_Label& theShapeLabel,
                                                               TDF_LabelSequence& theTolerances) const
{
  return XCAFDoc_GraphLinks::Children(theShapeLabel, XCAFDoc::GeomToleranceRefGUID(), theTolerances) > 0;
}

Standard_Boolean XCAFDoc_DimTolTool::IsDatum(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.IsAttribute(XCAFDoc_Datum::GetID());
}

void XCAFDoc_DimTolTool::GetDatumLabels(TDF_LabelSequence& theLabels) const
{
  childrenWith(XCAFDoc_Datum::GetID(), theLabels);
}

TDF_Label XCAFDoc_DimTolTool::AddDatum() const
{
  return newChildWith(new XCAFDoc_Datum());
}

void XCAFDoc_DimTolTool::SetDatum(const TDF_LabelSequence& theLabels, const TDF_Label& theDatumLabel) const
{
  if (!theDatumLabel.IsNull())
    attach(theLabels, theDatumLabel, XCAFDoc::DatumRefGUID());
}

void XCAFDoc_DimTolTool::SetDatumToGeomTol(const TDF_Label& theDatumLabel, const TDF_Label& theToleranceLabel) const
{
  XCAFDoc_GraphLinks::Link(theDatumLabel, theToleranceLabel, XCAFDoc::DatumTolRefGUID());
}

Standard_Boolean XCAFDoc_DimTolTool::GetRefDatumLabel(const TDF_Label& theShapeLabel, TDF_LabelSequence& theDatums) const
{
  return XCAFDoc_GraphLinks::Children(theShapeLabel, XCAFDoc::DatumRefGUID(), theDatums) > 0;
}

Standard_Boolean XCAFDoc_DimTolTool::GetDatumOfTolerLabels(const TDF_Label& theToleranceLabel,
                                                           TDF_LabelSequence& theDatums) const
{
  return XCAFDoc_GraphLinks::Fathers(theToleranceLabel, XCAFDoc::DatumTolRefGUID(), theDatums) > 0;
}

Standard_Boolean XCAFDoc_DimTolTool::GetDatumWithObjectOfTolerLabels(const TDF_Label& theToleranceLabel,
                                                                     TDF_LabelSequence& theDatums) const
{
  TDF_LabelSequence aDatums;
  if (!GetDatumOfTolerLabels(theToleranceLabel, aDatums))
    return Standard_False;
  NCollection_Map<TCollection_AsciiString> aNames;
  for (TDF_LabelSequence::Iterator anIt(aDatums); anIt.More(); anIt.Next())
  {
    quorvane::handle<XCAFDoc_Datum> aDatum;
    if (!anIt.Value().FindAttribute(XCAFDoc_Datum::GetID(), aDatum))
      continue;
    const quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = aDatum->GetObject();
    if (anObject.IsNull())
      continue;
    const TCollection_AsciiString aName = anObject->GetName().IsNull() ? TCollection_AsciiString()
                                                                       : anObject->GetName()->String();
    // A datum and its targets share a name: the datum system lists it once.
    if (aNames.Add(aName))
      theDatums.Append(anIt.Value());
  }
  return Standard_True;
}

Standard_Boolean XCAFDoc_DimTolTool::GetTolerOfDatumLabels(const TDF_Label& theDatumLabel,
                                                           TDF_LabelSequence& theTolerances) const
{
  return XCAFDoc_GraphLinks::Children(theDatumLabel, XCAFDoc::DatumTolRefGUID(), theTolerances) > 0;
}

Standard_Boolean XCAFDoc_DimTolTool::IsDimTol(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.IsAttribute(XCAFDoc_DimTol::GetID());
}

void XCAFDoc_DimTolTool::GetDimTolLabels(TDF_LabelSequence& theLabels) const
{
  childrenWith(XCAFDoc_DimTol::GetID(), theLabels);
}

TDF_Label XCAFDoc_DimTolTool::AddDimTol(const Standard_Integer theKind,
                                        const quorvane::handle<TColStd_HArray1OfReal>& theValues,
                                        const quorvane::handle<TCollection_HAsciiString>& theName,
                                        const quorvane::handle<TCollection_HAsciiString>& theDescription) const
{
  const TDF_Label aLabel = Label().NewChild();
  XCAFDoc_DimTol::Set(aLabel, theKind, theValues, theName, theDescription);
  return aLabel;
}

void XCAFDoc_DimTolTool::SetDimTol(const TDF_Label& theLabel, const TDF_Label& theDimTolLabel) const
{
  XCAFDoc_GraphLinks::Link(theLabel, theDimTolLabel, XCAFDoc::DimTolRefGUID());
}

Standard_Boolean XCAFDoc_DimTolTool::GetDimTol(const TDF_Label& theDimTolLabel,
                                               Standard_Integer& theKind,
                                               quorvane::handle<TColStd_HArray1OfReal>& theValues,
                                               quorvane::handle<TCollection_HAsciiString>& theName,
                                               quorvane::handle<TCollection_HAsciiString>& theDescription) const
{
  quorvane::handle<XCAFDoc_DimTol> aDimTol;
  if (theDimTolLabel.IsNull() || !theDimTolLabel.FindAttribute(XCAFDoc_DimTol::GetID(), aDimTol))
    return Standard_False;
  theKind = aDimTol->GetKind();
  theValues = aDimTol->GetVal();
  theName = aDimTol->GetName();
  theDescription = aDimTol->GetDescription();
  return Standard_True;
}

Standard_Boolean XCAFDoc_DimTolTool::GetRefShapeLabel(const TDF_Label& theLabel,
                                                      TDF_LabelSequence& theShapeLFirst,
                                                      TDF_LabelSequence& theShapeLSecond)
{
  theShapeLFirst.Clear();
  theShapeLSecond.Clear();
  const Standard_GUID* const THE_FIRST_IDS[] = {&XCAFDoc::DimensionRefFirstGUID(), &XCAFDoc::GeomToleranceRefGUID(),
                                                &XCAFDoc::DatumRefGUID(), &XCAFDoc::DimTolRefGUID(),
                                                &XCAFDoc::DimensionRefSecondGUID()};
  for (const Standard_GUID* anID : THE_FIRST_IDS)
  {
    if (!XCAFDoc_GraphLinks::Node(theLabel, *anID).IsNull())
    {
      XCAFDoc_GraphLinks::Fathers(theLabel, *anID, theShapeLFirst);
      XCAFDoc_GraphLinks::Fathers(theLabel, XCAFDoc::DimensionRefSecondGUID(), theShapeLSecond);
      return Standard_True;
    }
  }
  return Standard_False;
}

void XCAFDoc_DimTolTool::SetGDTPresentations(
  NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher>& theGDTLabelToShape)
{
  for (Standard_Integer i = 1; i <= theGDTLabelToShape.Extent(); ++i)
  {
    const TDF_Label& aLabel = theGDTLabelToShape.FindKey(i);
    const TopoDS_Shape& aShape = theGDTLabelToShape.FindFromIndex(i);
    if (!setPresentation<XCAFDoc_Dimension, XCAFDimTolObjects_DimensionObject>(aLabel, aShape)
        && !setPresentation<XCAFDoc_GeomTolerance, XCAFDimTolObjects_GeomToleranceObject>(aLabel, aShape))
      setPresentation<XCAFDoc_Datum, XCAFDimTolObjects_DatumObject>(aLabel, aShape);
  }
}

void XCAFDoc_DimTolTool::GetGDTPresentations(
  NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher>& theGDTLabelToShape) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    addPresentation<XCAFDoc_Dimension>(anIt.Value(), theGDTLabelToShape);
    addPresentation<XCAFDoc_GeomTolerance>(anIt.Value(), theGDTLabelToShape);
    addPresentation<XCAFDoc_Datum>(anIt.Value(), theGDTLabelToShape);
  }
}
