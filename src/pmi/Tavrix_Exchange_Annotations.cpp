// Datums, datum targets and geometric tolerances of the document.
#include <Tavrix_Exchange.h>

#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_ExchangeMode.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_RoundLabel.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_Tolerance.h>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_ShapeTool.hxx>


namespace
{
  const char* const THE_DATUM_CONTEXT = "PMI datum import";
  const char* const THE_TOLERANCE_CONTEXT = "PMI tolerance import";

  TCollection_AsciiString nameOf(const quorvane::handle<TCollection_HAsciiString>& theName)
  {
    return theName.IsNull() ? TCollection_AsciiString() : theName->String();
  }

  Tavrix_TypeOfTolerance toleranceKind(int theKernelType)
  {
    // Kernel types 1 to 15 in order.
    static const Tavrix_TypeOfTolerance THE_KINDS[15] = {
      Tavrix_TypeOfTolerance(8), Tavrix_TypeOfTolerance(13), Tavrix_TypeOfTolerance(2),  Tavrix_TypeOfTolerance(11),
      Tavrix_TypeOfTolerance(10), Tavrix_TypeOfTolerance(3), Tavrix_TypeOfTolerance(1),  Tavrix_TypeOfTolerance(6),
      Tavrix_TypeOfTolerance(7), Tavrix_TypeOfTolerance(9),  Tavrix_TypeOfTolerance(4),  Tavrix_TypeOfTolerance(5),
      Tavrix_TypeOfTolerance(0), Tavrix_TypeOfTolerance(12), Tavrix_TypeOfTolerance(14)};
    return theKernelType >= 1 && theKernelType <= 15 ? THE_KINDS[theKernelType - 1] : Tavrix_TOT_None;
  }

  Tavrix_LabelItem defaultCell()
  {
    Tavrix_LabelItem aCell(Tavrix_TOT_None, Tavrix_TOD_None, 0.0, quorvane::handle<Tavrix_StringArray>(),
                           Tavrix_LabelItem::Frames(), '.');
    aCell.myHasValue = false;
    return aCell;
  }
}

bool Tavrix_Exchange::ParseDatum(const TDF_Label& theLabel, quorvane::handle<Tavrix_Annotation>& theDatum)
{
  return internalParseDatum(theLabel, theDatum);
}

bool Tavrix_Exchange::internalParseDatum(const TDF_Label& theLabel, quorvane::handle<Tavrix_Annotation>& theDatum)
{
  return parseDatumLabel<Tavrix_ExchangeViewer>(theLabel, theDatum);
}

bool Tavrix_Exchange::ParseDatum(const TDF_Label& theLabel, quorvane::handle<Tavrix_AnnotationGen>& theDatum)
{
  return parseDatumLabel<Tavrix_ExchangeGen>(theLabel, theDatum);
}

bool Tavrix_Exchange::ParseDatum(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject,
                                 const NCollection_Sequence<TDF_Label>& theShapes,
                                 quorvane::handle<Tavrix_AnnotationGen>& theDatum, TCollection_AsciiString theName)
{
  return parseDatumItem<Tavrix_ExchangeGen>(theObject, theShapes, theName, theDatum);
}

template <class Mode>
bool Tavrix_Exchange::parseDatumLabel(const TDF_Label& theLabel, quorvane::handle<typename Mode::Annotation>& theDatum)
{
  theDatum.Nullify();
  if (myDocument.IsNull() || myDimTolTool.IsNull())
  {
    Tavrix_MessageTool::Send(THE_DATUM_CONTEXT, "failed to import from invalid document", "", Message_Fail);
    return false;
  }
  TDF_LabelSequence aShapes, aSecond;
  quorvane::handle<XCAFDoc_Datum> anAttribute;
  if (!XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aShapes, aSecond) || aShapes.IsEmpty()
      || !theLabel.FindAttribute(XCAFDoc_Datum::GetID(), anAttribute))
    return false;
  return parseDatumItem<Mode>(anAttribute->GetObject(), aShapes, TDF_Tool::Entry(theLabel), theDatum);
}

bool Tavrix_Exchange::ParseDatum(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject,
                                 const NCollection_Sequence<TDF_Label>& theShapes,
                                 quorvane::handle<Tavrix_Annotation>& theDatum, TCollection_AsciiString theName)
{
  return internalParseDatumItem(theObject, theShapes, theName, theDatum);
}

bool Tavrix_Exchange::internalParseDatumItem(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject,
                                             const NCollection_Sequence<TDF_Label>& theShapes,
                                             TCollection_AsciiString theName,
                                             quorvane::handle<Tavrix_Annotation>& theDatum)
{
  return parseDatumItem<Tavrix_ExchangeViewer>(theObject, theShapes, theName, theDatum);
}

template <class Mode>
bool Tavrix_Exchange::parseDatumItem(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject,
                                     const NCollection_Sequence<TDF_Label>& theShapes,
                                     const TCollection_AsciiString& theName,
                                     quorvane::handle<typename Mode::Annotation>& theDatum)
{
  typedef typename Mode::Target Target;
  typedef typename Mode::Datum Datum;
  theDatum.Nullify();
  if (theObject.IsNull())
  {
    Tavrix_MessageTool::Send(THE_DATUM_CONTEXT, "failed to import from invalid object", theName, Message_Fail);
    return false;
  }
  if (!IsSoundPlacement(*theObject) || !IsSoundPoint(theObject->GetDatumTargetAxis().Location())
      || !IsSoundValue(theObject->GetDatumTargetLength()) || !IsSoundValue(theObject->GetDatumTargetWidth()))
  {
    Tavrix_MessageTool::Send(THE_DATUM_CONTEXT,
                             "non-finite or out-of-range coordinates or values in document object. Skipping object "
                             "for display.",
                             theName, Message_Warning);
    return false;
  }
  const TCollection_AsciiString aName = nameOf(theObject->GetName());
  try
  {
    if (theObject->IsDatumTarget())
    {
      TCollection_AsciiString aText = aName;
      if (theObject->GetDatumTargetNumber() != 0)
        aText += TCollection_AsciiString(theObject->GetDatumTargetNumber());
      const bool hasParams = theObject->HasDatumTargetParams();
      const gp_Ax2& anAxis = theObject->GetDatumTargetAxis();
      // Only a circle target writes its value with glyphs of the builder.
      const int aType = int(theObject->GetDatumTargetType());
      const quorvane::handle<Tavrix_BRepTextManagerGen> aBuilder =
        aType == 3 ? textBuilderGen() : quorvane::handle<Tavrix_BRepTextManagerGen>();
      quorvane::handle<Target> aTarget;
      switch (aType)
      {
        case 0:
          aTarget = Mode::template Make<Target>(aBuilder, theName, anAxis.Location(), aText);
          break;
        case 1:
          aTarget = Mode::template Make<Target>(
            aBuilder, theName,
            anAxis.Location().Translated(gp_Vec(anAxis.XDirection()) * (theObject->GetDatumTargetLength() / 2.0)),
            aText);
          break;
        case 2:
        case 3:
          aTarget = theObject->HasPoint()
                      ? Mode::template Make<Target>(aBuilder, theName, theObject->GetPoint(), aText)
                      : Mode::template Make<Target>(aBuilder, theName, attachmentShape(theShapes), aText, gp::XOY());
          break;
        case 4:
          aTarget = Mode::template Make<Target>(aBuilder, theName, theObject->GetDatumTarget(), aText, gp::XOY());
          break;
        default:
          Tavrix_MessageTool::Send(THE_DATUM_CONTEXT, "unsupported type of datum target. Skipping object for display.",
                                   theName, Message_Warning);
          return false;
      }
      const quorvane::handle<Tavrix_RoundLabel> aRound = quorvane::handle<Tavrix_RoundLabel>::DownCast(aTarget->Label());
      if (hasParams && !aRound.IsNull())
      {
        if (aType == 1)
          aRound->SetValue(theObject->GetDatumTargetLength());
        else if (aType == 2)
          aRound->SetValues(theObject->GetDatumTargetLength(), theObject->GetDatumTargetWidth());
        else if (aType == 3)
        {
          aRound->SetTypeOfValue(Tavrix_StringTool::DefaultDimensionSymbol(Tavrix_TOD_Diameter));
          aRound->SetValue(theObject->GetDatumTargetLength());
        }
      }
      theDatum = aTarget;
    }
    else
    {
      const TCollection_AsciiString aText = aName.IsEmpty() ? aName : aName.SubString(1, 1);
      theDatum = theObject->HasPoint()
                   ? Mode::template Make<Datum>(textBuilderGen(), theName, theObject->GetPoint(), aText)
                   : Mode::template Make<Datum>(textBuilderGen(), theName, attachmentShape(theShapes), aText,
                                                gp::XOY());
    }
    if (theObject->HasPlane())
      theDatum->SetPlane(theObject->GetPlane());
    if (theObject->HasPointText())
      theDatum->SetTextPosition(theObject->GetPointTextAttach(), false);
  }
  catch (const Standard_Failure& theFailure)
  {
    theDatum.Nullify();
    Tavrix_MessageTool::Send(THE_DATUM_CONTEXT,
                             TCollection_AsciiString("kernel failure (") + theFailure.GetMessageString()
                               + "). Skipping object for display.",
                             theName, Message_Warning);
    return false;
  }
  if constexpr (Mode::IsSelectable)
  {
    for (TDF_LabelSequence::Iterator anIter(theShapes); anIter.More(); anIter.Next())
      AddForSelection(theDatum, Tavrix_TypeOfShapes(0), XCAFDoc_ShapeTool::GetShape(anIter.Value()));
  }
  return !theDatum.IsNull();
}

Tavrix_LabelItem Tavrix_Exchange::ParseTolerance(const TDF_Label& theLabel, TCollection_AsciiString& theTop,
                                                 TCollection_AsciiString& theBottom, Tavrix_TypeOfMarker& theMarker)
{
  if (myDocument.IsNull() || myDimTolTool.IsNull())
  {
    Tavrix_MessageTool::Send(THE_TOLERANCE_CONTEXT, "failed to import from invalid document.", "", Message_Fail);
    return defaultCell();
  }
  TDF_LabelSequence aShapes, aSecond;
  quorvane::handle<XCAFDoc_GeomTolerance> anAttribute;
  if (!XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aShapes, aSecond) || aShapes.IsEmpty()
      || !theLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), anAttribute))
    return defaultCell();
  quorvane::handle<Tavrix_StringArray> aDatums;
  TDF_LabelSequence aDatumLabels;
  if (myDimTolTool->GetDatumWithObjectOfTolerLabels(theLabel, aDatumLabels) && !aDatumLabels.IsEmpty())
  {
    aDatums = new Tavrix_StringArray(0, aDatumLabels.Length() - 1);
    int anIndex = 0;
    for (TDF_LabelSequence::Iterator anIter(aDatumLabels); anIter.More(); anIter.Next())
    {
      quorvane::handle<XCAFDoc_Datum> aDatum;
      if (!anIter.Value().FindAttribute(XCAFDoc_Datum::GetID(), aDatum) || aDatum->GetObject().IsNull())
        continue;
      const quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = aDatum->GetObject();
      TCollection_AsciiString aText = nameOf(anObject->GetName());
      Tavrix_StringTool::GetModifierString(anObject->GetModifiers(), aText);
      aDatums->SetValue(anIndex++, aText);
    }
  }
  return parseToleranceItem(anAttribute->GetObject(), aDatums, theTop, theBottom, theMarker);
}

Tavrix_LabelItem Tavrix_Exchange::parseToleranceItem(
  const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>& theObject,
  const quorvane::handle<Tavrix_StringArray>& theDatums, TCollection_AsciiString& theTop,
  TCollection_AsciiString& theBottom, Tavrix_TypeOfMarker& theMarker)
{
  Tavrix_LabelItem aCell = defaultCell();
  if (theObject.IsNull())
    return aCell;
  const int aType = int(theObject->GetType());
  if (aType < 1 || aType > 15)
    return aCell;
  aCell.myToleranceType = toleranceKind(aType);
  const int aTypeOfValue = int(theObject->GetTypeOfValue());
  if (aTypeOfValue == 1)
    aCell.myDimensionType = Tavrix_TOD_Diameter;
  else if (aTypeOfValue == 2)
    aCell.myDimensionType = Tavrix_TOD_SphereDiameter;
  aCell.SetValue(theObject->GetValue());
  theMarker = Tavrix_TOM_None;
  TCollection_AsciiString anAfter;
  Tavrix_StringTool::GetModifierStrings(theObject->GetModifiers(), theTop, anAfter, theBottom, theMarker);
  anAfter += Tavrix_StringTool::GetMaterialModifier(theObject->GetMaterialRequirementModifier());
  switch (int(theObject->GetZoneModifier()))
  {
    case XCAFDimTolObjects_GeomToleranceZoneModif_Projected:
    case XCAFDimTolObjects_GeomToleranceZoneModif_Runout:
      anAfter += Tavrix_StringTool::GetZoneModifier(theObject->GetZoneModifier());
      break;
    case XCAFDimTolObjects_GeomToleranceZoneModif_NonUniform:
      anAfter = "NON-UNIFORM";
      aCell.myValue = 0.0;
      aCell.myHasValue = false;
      break;
    default:
      break;
  }
  aCell.mySuffix = anAfter;
  aCell.myParts = theDatums;
  return aCell;
}

void Tavrix_Exchange::parseDatums(const TDF_Label& theTolerance, const quorvane::handle<Tavrix_Tolerance>& theObject)
{
  if (myDimTolTool.IsNull() || theObject.IsNull())
    return;
  TDF_LabelSequence aDatumLabels;
  myDimTolTool->GetDatumOfTolerLabels(theTolerance, aDatumLabels);
  NCollection_DataMap<TCollection_AsciiString, int> aRanks;
  for (TDF_LabelSequence::Iterator anIter(aDatumLabels); anIter.More(); anIter.Next())
  {
    quorvane::handle<XCAFDoc_Datum> aDatum;
    if (!anIter.Value().FindAttribute(XCAFDoc_Datum::GetID(), aDatum) || aDatum->GetObject().IsNull())
      continue;
    const TCollection_AsciiString aName = nameOf(aDatum->GetObject()->GetName());
    int aRank = 0;
    if (!aRanks.Find(aName, aRank))
    {
      aRank = aRanks.Extent() + 1;
      aRanks.Bind(aName, aRank);
    }
    TDF_LabelSequence aShapes, aSecond;
    XCAFDoc_DimTolTool::GetRefShapeLabel(anIter.Value(), aShapes, aSecond);
    for (TDF_LabelSequence::Iterator aShapeIter(aShapes); aShapeIter.More(); aShapeIter.Next())
      AddForSelection(theObject, Tavrix_TypeOfShapes(aRank), XCAFDoc_ShapeTool::GetShape(aShapeIter.Value()));
  }
}

template bool Tavrix_Exchange::parseDatumLabel<Tavrix_ExchangeViewer>(const TDF_Label&,
                                                                     quorvane::handle<Tavrix_Annotation>&);
template bool Tavrix_Exchange::parseDatumLabel<Tavrix_ExchangeGen>(const TDF_Label&,
                                                                  quorvane::handle<Tavrix_AnnotationGen>&);
