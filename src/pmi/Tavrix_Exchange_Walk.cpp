// The walk over the document's shapes that brings in their datums and
// tolerances, and the tolerances made one label or one object at a time.
#include <Tavrix_Exchange.h>

#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_ExchangeMode.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_ToleranceLabel.h>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_ShapeTool.hxx>


namespace
{
  const char* const THE_DATUM_CONTEXT = "PMI datum import";
  const char* const THE_TOLERANCE_CONTEXT = "PMI tolerance import";


  TCollection_AsciiString datumKey(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject)
  {
    TCollection_AsciiString aKey = theObject->GetName().IsNull() ? TCollection_AsciiString()
                                                                 : theObject->GetName()->String();
    if (theObject->IsDatumTarget())
      aKey += TCollection_AsciiString(theObject->GetDatumTargetNumber());
    return aKey;
  }

  //! Whether a frame with these rows above and below and this marker is theObject's frame.
  template <class TheTolerance>
  bool isSameFrame(const quorvane::handle<TheTolerance>& theObject, const TCollection_AsciiString& theTop,
                   const TCollection_AsciiString& theBottom, Tavrix_TypeOfMarker theMarker)
  {
    const quorvane::handle<Tavrix_ToleranceLabel> aLabel =
      quorvane::handle<Tavrix_ToleranceLabel>::DownCast(theObject->Label());
    if (aLabel.IsNull() || theObject->TypeOfMarker() != theMarker)
      return false;
    const auto isSameRows = [](const NCollection_Vector<TCollection_AsciiString>& theRows,
                               const TCollection_AsciiString& theText) {
      return theText.IsEmpty() ? theRows.IsEmpty() : (theRows.Length() == 1 && theRows.First().IsEqual(theText));
    };
    return isSameRows(aLabel->TopLabels(), theTop) && isSameRows(aLabel->BottomLabels(), theBottom);
  }

  void skipped(const char* theContext, const TCollection_AsciiString& theEntry, const char* theWhy)
  {
    Tavrix_MessageTool::Send(theContext, TCollection_AsciiString(theWhy) + " Skipping object for display.", theEntry,
                             Message_Warning);
  }
}

bool Tavrix_Exchange::internalImportAnnotations(bool theIsGen, const LabelSet* theLabels)
{
  return theIsGen ? walkAnnotations<Tavrix_ExchangeGen>(theLabels) : walkAnnotations<Tavrix_ExchangeViewer>(theLabels);
}

template <class Mode>
bool Tavrix_Exchange::walkAnnotations(const LabelSet* theLabels)
{
  typedef typename Mode::Tolerance Tolerance;
  if (myDocument.IsNull() || myDimTolTool.IsNull())
    return false;
  auto& anAnnotations = Mode::Annotations(*this);
  anAnnotations.Clear();
  const quorvane::handle<XCAFDoc_ShapeTool>& aShapeTool = myDimTolTool->ShapeTool();
  TDF_LabelSequence aShapes;
  if (!aShapeTool.IsNull())
    aShapeTool->GetShapes(aShapes);
  for (int anIndex = 1; anIndex <= aShapes.Length(); ++anIndex)
  {
    TDF_LabelSequence aSubShapes;
    if (XCAFDoc_ShapeTool::GetSubShapes(aShapes.Value(anIndex), aSubShapes))
      aShapes.Append(aSubShapes);
  }

  NCollection_Map<TDF_Label, TDF_LabelMapHasher> aHandledDatums, aHandledTolerances;
  NCollection_DataMap<TCollection_AsciiString, TDF_Label> aDatumNames;
  for (TDF_LabelSequence::Iterator aShapeIter(aShapes); aShapeIter.More(); aShapeIter.Next())
  {
    const TDF_Label& aShape = aShapeIter.Value();
    // Every datum of the shape, one per name.
    TDF_LabelSequence aDatums;
    myDimTolTool->GetRefDatumLabel(aShape, aDatums);
    for (TDF_LabelSequence::Iterator aDatumIter(aDatums); aDatumIter.More(); aDatumIter.Next())
    {
      const TDF_Label& aDatumLabel = aDatumIter.Value();
      if (theLabels != nullptr && !theLabels->Contains(aDatumLabel))
        continue;
      const TCollection_AsciiString anEntry = TDF_Tool::Entry(aDatumLabel);
      const bool isFirstVisit = aHandledDatums.Add(aDatumLabel);
      quorvane::handle<XCAFDoc_Datum> anAttribute;
      if (!aDatumLabel.FindAttribute(XCAFDoc_Datum::GetID(), anAttribute) || anAttribute->GetObject().IsNull())
      {
        if (isFirstVisit)
          skipped(THE_DATUM_CONTEXT, anEntry, "no datum object in document label.");
        continue;
      }
      const TCollection_AsciiString aKey = datumKey(anAttribute->GetObject());
      TDF_Label aShown;
      if (aDatumNames.Find(aKey, aShown))
      {
        // A datum on several shapes is shown once; another label of the
        // same name is named, not lost silently.
        if (isFirstVisit && aShown != aDatumLabel)
          skipped(THE_DATUM_CONTEXT, anEntry,
                  (TCollection_AsciiString("datum '") + aKey + "' is already shown by " + TDF_Tool::Entry(aShown) + ".")
                    .ToCString());
        continue;
      }
      // A datum that cannot be made says why itself.
      quorvane::handle<typename Mode::Annotation> aDatum;
      if (!isFirstVisit || !parseDatumLabel<Mode>(aDatumLabel, aDatum) || aDatum.IsNull())
        continue;
      // A datum that cannot be placed would draw nothing: it is named, and
      // another label of its name may still show it.
      if (!aDatum->IsValid())
      {
        skipped(THE_DATUM_CONTEXT, anEntry, "inconsistent or incomplete information in document object.");
        continue;
      }
      aDatumNames.Bind(aKey, aDatumLabel);
      anAnnotations.Add(Mode::Key(aDatumLabel, anEntry), aDatum);
    }

    // The tolerances of the shape, whatever became of its datums.
    TDF_LabelSequence aTolerances;
    myDimTolTool->GetRefGeomToleranceLabels(aShape, aTolerances);
    if (aTolerances.IsEmpty() || XCAFDoc_ShapeTool::GetShape(aShape).IsNull())
      continue;
    NCollection_DataMap<int, NCollection_Sequence<quorvane::handle<Tolerance>>> aGroups;
    for (TDF_LabelSequence::Iterator aTolIter(aTolerances); aTolIter.More(); aTolIter.Next())
    {
      const TDF_Label& aTolLabel = aTolIter.Value();
      if (theLabels != nullptr && !theLabels->Contains(aTolLabel))
        continue;
      if (!aHandledTolerances.Add(aTolLabel))
        continue;
      const TCollection_AsciiString anEntry = TDF_Tool::Entry(aTolLabel);
      try
      {
        const quorvane::handle<Tolerance> anObject = importTolerance<Mode>(aTolLabel, anEntry, aGroups);
        if (!anObject.IsNull() && anObject->IsValid())
          anAnnotations.Add(Mode::Key(aTolLabel, anEntry), anObject);
        else
          skipped(THE_TOLERANCE_CONTEXT, anEntry, "inconsistent or incomplete information in document object.");
      }
      catch (const Standard_Failure& theFailure)
      {
        skipped(THE_TOLERANCE_CONTEXT, anEntry,
                (TCollection_AsciiString("kernel failure (") + theFailure.GetMessageString() + ").").ToCString());
      }
    }
  }
  reportUnreached(theLabels, aHandledDatums, aHandledTolerances);
  return !anAnnotations.IsEmpty();
}

namespace
{
  //! The tolerance object of a label; null without one, and with a warning naming theEntry when its numbers are not sound.
  quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> soundTolerance(const TDF_Label& theLabel,
                                                                          const TCollection_AsciiString& theEntry)
  {
    quorvane::handle<XCAFDoc_GeomTolerance> anAttribute;
    if (!theLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), anAttribute) || anAttribute->GetObject().IsNull())
      return quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>();
    const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> anObject = anAttribute->GetObject();
    if (Tavrix_Exchange::IsSoundPlacement(*anObject) && Tavrix_Exchange::IsSoundValue(anObject->GetValue()))
      return anObject;
    skipped(THE_TOLERANCE_CONTEXT, theEntry, "non-finite or out-of-range coordinates or values in document object.");
    return quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>();
  }
}

void Tavrix_Exchange::reportUnreached(const LabelSet* theLabels, const LabelSet& theDatums,
                                      const LabelSet& theTolerances) const
{
  TDF_LabelSequence aDatums, aTolerances;
  myDimTolTool->GetDatumLabels(aDatums);
  myDimTolTool->GetGeomToleranceLabels(aTolerances);
  for (int aKind = 0; aKind < 2; ++aKind)
  {
    const TDF_LabelSequence& aLabels = aKind == 0 ? aDatums : aTolerances;
    const NCollection_Map<TDF_Label, TDF_LabelMapHasher>& aHandled = aKind == 0 ? theDatums : theTolerances;
    for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
    {
      if (aHandled.Contains(anIter.Value()) || (theLabels != nullptr && !theLabels->Contains(anIter.Value())))
        continue;
      skipped(aKind == 0 ? THE_DATUM_CONTEXT : THE_TOLERANCE_CONTEXT, TDF_Tool::Entry(anIter.Value()),
              "not attached to a shape of the document.");
    }
  }
}

template <class Mode>
quorvane::handle<typename Mode::Tolerance> Tavrix_Exchange::importTolerance(
  const TDF_Label& theLabel, const TCollection_AsciiString& theEntry,
  NCollection_DataMap<int, NCollection_Sequence<quorvane::handle<typename Mode::Tolerance>>>& theGroups)
{
  typedef typename Mode::Tolerance Tolerance;
  const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> aKernel = soundTolerance(theLabel, theEntry);
  if (aKernel.IsNull())
    return quorvane::handle<Tolerance>();
  TCollection_AsciiString aTop, aBottom;
  Tavrix_TypeOfMarker aMarker = Tavrix_TOM_None;
  const Tavrix_LabelItem aCell = ParseTolerance(theLabel, aTop, aBottom, aMarker);
  int aPlaces = NumberOfPlaces(myDimTolTool, theLabel);
  TDF_LabelSequence anAttachments, aSecond;
  XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, anAttachments, aSecond);
  const bool isBetween = aCell.myToleranceType == Tavrix_TOT_Position && int(aKernel->GetTypeOfValue()) == 0
                         && anAttachments.Length() >= 2;
  if (isBetween && aPlaces >= 2)
    aPlaces /= 2;
  // The rows above the frame as they will read, count included: a frame
  // takes further rows only when these rows and its marker are the same.
  TCollection_AsciiString aTopRow = aTop;
  if (aPlaces > 1)
    aTopRow = TCollection_AsciiString(aPlaces) + "X" + aTop;

  NCollection_Sequence<quorvane::handle<Tolerance>>* aGroup = theGroups.ChangeSeek(aPlaces);
  if (aGroup != nullptr)
  {
    for (typename NCollection_Sequence<quorvane::handle<Tolerance>>::Iterator anIter(*aGroup); anIter.More();
         anIter.Next())
    {
      if (isSameFrame(anIter.Value(), aTopRow, aBottom, aMarker))
      {
        anIter.Value()->AddTolerance(aCell);
        return anIter.Value();
      }
    }
  }

  NCollection_Sequence<TCollection_AsciiString> aTopRows;
  if (!aTopRow.IsEmpty())
    aTopRows.Append(aTopRow);
  const quorvane::handle<Tolerance> anObject =
    newTolerance<Mode>(theLabel, theEntry, aKernel, anAttachments, aCell, aMarker, isBetween, aTopRows, aBottom);
  if (aGroup == nullptr)
    aGroup = theGroups.Bound(aPlaces, NCollection_Sequence<quorvane::handle<Tolerance>>());
  aGroup->Append(anObject);
  return anObject;
}

template <class Mode>
quorvane::handle<typename Mode::Tolerance> Tavrix_Exchange::newTolerance(
  const TDF_Label& theLabel, const TCollection_AsciiString& theEntry,
  const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>& theKernel, const TDF_LabelSequence& theAttachments,
  const Tavrix_LabelItem& theCell, Tavrix_TypeOfMarker theMarker, bool theIsBetween,
  const NCollection_Sequence<TCollection_AsciiString>& theTopRows, const TCollection_AsciiString& theBottom)
{
  typedef typename Mode::Tolerance Tolerance;
  quorvane::handle<Tolerance> anObject =
    theKernel->HasPoint()
      ? Mode::template Make<Tolerance>(textBuilderGen(), theEntry, theKernel->GetPoint())
      : Mode::template Make<Tolerance>(textBuilderGen(), theEntry, attachmentShape(theAttachments), gp::XOY());
  if (theIsBetween)
    anObject->SetPosition(XCAFDoc_ShapeTool::GetShape(theAttachments.Value(1)),
                          XCAFDoc_ShapeTool::GetShape(theAttachments.Value(2)));
  anObject->AddTolerance(theCell);
  anObject->SetTypeOfMarker(theMarker);
  if constexpr (Mode::IsSelectable)
  {
    for (TDF_LabelSequence::Iterator anIter(theAttachments); anIter.More(); anIter.Next())
      AddForSelection(anObject, Tavrix_TypeOfShapes(0), XCAFDoc_ShapeTool::GetShape(anIter.Value()));
    parseDatums(theLabel, anObject);
  }
  const quorvane::handle<Tavrix_ToleranceLabel> aLabel =
    quorvane::handle<Tavrix_ToleranceLabel>::DownCast(anObject->Label());
  if (!aLabel.IsNull())
  {
    for (NCollection_Sequence<TCollection_AsciiString>::Iterator anIter(theTopRows); anIter.More(); anIter.Next())
      aLabel->AddNewTopLabel(anIter.Value());
    if (!theBottom.IsEmpty())
      aLabel->AddNewBottomLabel(theBottom);
  }
  if (theKernel->HasPlane())
    anObject->SetPlane(theKernel->GetPlane());
  if (theKernel->HasPointText())
    anObject->SetTextPosition(theKernel->GetPointTextAttach(), false);
  return anObject;
}

quorvane::handle<Tavrix_Tolerance> Tavrix_Exchange::ParseTolerance(const TDF_Label& theLabel)
{
  if (myDocument.IsNull() || myDimTolTool.IsNull())
  {
    Tavrix_MessageTool::Send(THE_TOLERANCE_CONTEXT, "failed to import from invalid document.", "", Message_Fail);
    return quorvane::handle<Tavrix_Tolerance>();
  }
  TDF_LabelSequence anAttachments, aSecond;
  if (!XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, anAttachments, aSecond) || anAttachments.IsEmpty())
    return quorvane::handle<Tavrix_Tolerance>();
  const TCollection_AsciiString anEntry = TDF_Tool::Entry(theLabel);
  const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> aKernel = soundTolerance(theLabel, anEntry);
  if (aKernel.IsNull())
    return quorvane::handle<Tavrix_Tolerance>();
  TCollection_AsciiString aTop, aBottom;
  Tavrix_TypeOfMarker aMarker = Tavrix_TOM_None;
  const Tavrix_LabelItem aCell = ParseTolerance(theLabel, aTop, aBottom, aMarker);
  int aPlaces = NumberOfPlaces(myDimTolTool, theLabel);
  const bool isBetween = aCell.myToleranceType == Tavrix_TOT_Position && int(aKernel->GetTypeOfValue()) == 0
                         && anAttachments.Length() == 2;
  if (isBetween && aPlaces >= 2)
    aPlaces /= 2;
  NCollection_Sequence<TCollection_AsciiString> aTopRows;
  if (!aTop.IsEmpty())
    aTopRows.Append(aTop);
  if (aPlaces > 1)
    aTopRows.Append(TCollection_AsciiString(aPlaces) + "x");
  return newTolerance<Tavrix_ExchangeViewer>(theLabel, anEntry, aKernel, anAttachments, aCell, aMarker, isBetween,
                                             aTopRows, aBottom);
}

quorvane::handle<Tavrix_Tolerance> Tavrix_Exchange::ParseTolerance(
  const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>& theObject,
  const NCollection_Sequence<quorvane::handle<XCAFDimTolObjects_DatumObject>>& theDatums,
  const NCollection_Sequence<TDF_Label>& theShapes, const TCollection_AsciiString& theName)
{
  if (theObject.IsNull())
  {
    Tavrix_MessageTool::Send(THE_TOLERANCE_CONTEXT, "failed to import from invalid object", theName, Message_Fail);
    return quorvane::handle<Tavrix_Tolerance>();
  }
  quorvane::handle<Tavrix_StringArray> aDatums;
  if (!theDatums.IsEmpty())
  {
    aDatums = new Tavrix_StringArray(0, theDatums.Length() - 1);
    int anIndex = 0;
    for (NCollection_Sequence<quorvane::handle<XCAFDimTolObjects_DatumObject>>::Iterator anIter(theDatums);
         anIter.More(); anIter.Next())
    {
      if (anIter.Value().IsNull())
        continue;
      TCollection_AsciiString aText =
        anIter.Value()->GetName().IsNull() ? TCollection_AsciiString() : anIter.Value()->GetName()->String();
      Tavrix_StringTool::GetModifierString(anIter.Value()->GetModifiers(), aText);
      aDatums->SetValue(anIndex++, aText);
    }
  }
  TCollection_AsciiString aTop, aBottom;
  Tavrix_TypeOfMarker aMarker = Tavrix_TOM_None;
  const Tavrix_LabelItem aCell = parseToleranceItem(theObject, aDatums, aTop, aBottom, aMarker);
  quorvane::handle<Tavrix_Tolerance> anObject;
  if (!theShapes.IsEmpty())
  {
    anObject = new Tavrix_Tolerance(theName, attachmentShape(theShapes), gp::XOY());
    for (TDF_LabelSequence::Iterator anIter(theShapes); anIter.More(); anIter.Next())
      AddForSelection(anObject, Tavrix_TypeOfShapes(0), XCAFDoc_ShapeTool::GetShape(anIter.Value()));
    TDF_Label aLabel;
    if (!myDocument.IsNull())
      TDF_Tool::Label(myDocument->GetData(), theName, aLabel, Standard_False);
    if (!aLabel.IsNull())
      parseDatums(aLabel, anObject);
  }
  else
    anObject = new Tavrix_Tolerance(theName, gp::Origin());
  anObject->AddTolerance(aCell);
  anObject->SetTypeOfMarker(aMarker);
  if (theObject->HasPoint())
    anObject->SetPosition(theObject->GetPoint());
  if (theObject->HasPlane())
    anObject->SetPlane(theObject->GetPlane());
  const quorvane::handle<Tavrix_ToleranceLabel> aLabel =
    quorvane::handle<Tavrix_ToleranceLabel>::DownCast(anObject->Label());
  if (!aLabel.IsNull())
  {
    if (!aTop.IsEmpty())
      aLabel->AddNewTopLabel(aTop);
    if (!aBottom.IsEmpty())
      aLabel->AddNewBottomLabel(aBottom);
  }
  return anObject;
}
