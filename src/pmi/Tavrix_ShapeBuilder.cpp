#include <Tavrix_ShapeBuilder.h>

#include <Message_Gravity.hxx>
#include <NCollection_Map.hxx>
#include <Standard_Failure.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_AnnotationGen.h>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_DimensionGen.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_FontTool.h>
#include <Tavrix_MessageTool.h>
#include <XCAFDoc_DimTolTool.hxx>

namespace
{
  const char* const THE_CONTEXT = "PMI shape build";
  const unsigned int THE_RESOLUTION = 96;
}

Tavrix_ShapeBuilder::Tavrix_ShapeBuilder(const quorvane::handle<TDocStd_Document>& theDocument)
: myDocument(theDocument)
{
  if (myDocument.IsNull())
    return;
  myExchange = new Tavrix_Exchange(myDocument);
  Tavrix_FontTool::AttachFont(myFontAspect);
  myTextBuilder = new Tavrix_BRepTextManagerGen(myFontName.ToCString(), myFontAspect, myFontHeight, THE_RESOLUTION);
}

Tavrix_ShapeBuilder::~Tavrix_ShapeBuilder() = default;

void Tavrix_ShapeBuilder::SetParams(const quorvane::handle<Tavrix_GenShape>& theTwin) const
{
  Tavrix_GenShape::ApplyLook(*theTwin->Settings(), myFontHeight, myFontAspect, myArrowLength, myArrowAngle,
                             myFontName);
}

TopoDS_Shape Tavrix_ShapeBuilder::buildShape(const quorvane::handle<Tavrix_GenShape>& theTwin) const
{
  try
  {
    SetParams(theTwin);
    const TopoDS_Shape aShape = theTwin->BuildShape();
    if (aShape.IsNull())
      Tavrix_MessageTool::Send(THE_CONTEXT, "nothing to build. Skipping object.", theTwin->Name(), Message_Warning);
    return aShape;
  }
  catch (const Standard_Failure& theFailure)
  {
    // One item the kernel fails on leaves the others to be built.
    Tavrix_MessageTool::Send(THE_CONTEXT,
                             TCollection_AsciiString("kernel failure (") + theFailure.GetMessageString()
                               + "). Skipping object.",
                             theTwin->Name(), Message_Warning);
    return TopoDS_Shape();
  }
}

bool Tavrix_ShapeBuilder::BuildAllPMIAsShapes(ShapeMap& theResult)
{
  if (myDocument.IsNull() || myExchange.IsNull())
    return false;
  myExchange->SetTextManagerGen(myTextBuilder);
  myExchange->ImportDimensionsGen();
  const Tavrix_Exchange::DimensionGenMap aDimensions = myExchange->DimensionsGen();
  myExchange->ImportAnnotationsGen();
  const Tavrix_Exchange::AnnotationGenMap anAnnotations = myExchange->AnnotationsGen();
  const auto addShapes = [&](const auto& theTwins) {
    for (int anIndex = 1; anIndex <= theTwins.Extent(); ++anIndex)
    {
      if (!theTwins.FindFromIndex(anIndex)->IsValid())
        continue;
      const TopoDS_Shape aShape = buildShape(theTwins.FindFromIndex(anIndex));
      if (!aShape.IsNull())
        theResult.Add(theTwins.FindKey(anIndex), aShape);
    }
  };
  addShapes(aDimensions);
  addShapes(anAnnotations);
  return !theResult.IsEmpty();
}

bool Tavrix_ShapeBuilder::BuildSelectedPMIAsShapes(ShapeMap& theLabels)
{
  if (myDocument.IsNull() || myExchange.IsNull())
    return false;
  Tavrix_Exchange::LabelSet aSet;
  TDF_LabelSequence aDimensionLabels;
  for (int anIndex = 1; anIndex <= theLabels.Extent(); ++anIndex)
  {
    const TDF_Label& aLabel = theLabels.FindKey(anIndex);
    aSet.Add(aLabel);
    if (myExchange->DimTolTool()->IsDimension(aLabel))
      aDimensionLabels.Append(aLabel);
  }
  myExchange->SetTextManagerGen(myTextBuilder);
  myExchange->internalImportDimensions(true, aDimensionLabels);
  const Tavrix_Exchange::DimensionGenMap aDimensions = myExchange->DimensionsGen();
  myExchange->internalImportAnnotations(true, &aSet);
  const Tavrix_Exchange::AnnotationGenMap anAnnotations = myExchange->AnnotationsGen();
  for (int anIndex = 1; anIndex <= theLabels.Extent(); ++anIndex)
  {
    const TDF_Label aLabel = theLabels.FindKey(anIndex);
    quorvane::handle<Tavrix_GenShape> aTwin;
    if (const quorvane::handle<Tavrix_DimensionGen>* aDimension = aDimensions.Seek(aLabel))
    {
      if (!(*aDimension)->IsValid())
        continue;
      aTwin = *aDimension;
    }
    else if (const quorvane::handle<Tavrix_AnnotationGen>* anAnnotation = anAnnotations.Seek(aLabel))
    {
      if (!(*anAnnotation)->IsValid())
        continue;
      aTwin = *anAnnotation;
    }
    if (aTwin.IsNull())
      continue;
    const TopoDS_Shape aShape = buildShape(aTwin);
    if (!aShape.IsNull())
      theLabels.ChangeFromIndex(anIndex) = aShape;
  }
  return true;
}

void Tavrix_ShapeBuilder::BuildAndSetAllPMI()
{
  if (myExchange.IsNull())
    return;
  ShapeMap aShapes;
  BuildAllPMIAsShapes(aShapes);
  myExchange->DimTolTool()->SetGDTPresentations(aShapes);
}

void Tavrix_ShapeBuilder::BuildAndSetSelectedPMI(const TDF_LabelSequence& theLabels)
{
  if (myExchange.IsNull())
    return;
  ShapeMap aShapes;
  for (TDF_LabelSequence::Iterator anIter(theLabels); anIter.More(); anIter.Next())
  {
    if (!aShapes.Contains(anIter.Value()))
      aShapes.Add(anIter.Value(), TopoDS_Shape());
  }
  BuildSelectedPMIAsShapes(aShapes);
  myExchange->DimTolTool()->SetGDTPresentations(aShapes);
}
