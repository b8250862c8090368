#include <ZelDocument.h>

#include <CustomBinXCAFRetrievalDriver.h>
#include <CustomBinXCAFStorageDriver.h>
#include <Tavrix_Exchange.h>
#include <ZelDocumentApplication.h>

#include <BinDrivers.hxx>
#include <XmlDrivers.hxx>
#include <XmlXCAFDrivers.hxx>

#include <BRepBndLib.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>

namespace
{
  //! The path iterator stops at an inner item too short to hold an entry and
  //! its terminating character; such a path names nothing rather than the
  //! node reached so far.
  bool hasShortInnerItem(const TCollection_AsciiString& thePathId)
  {
    int anItemStart = 1;
    for (int aChar = 1; aChar <= thePathId.Length(); ++aChar)
    {
      if (thePathId.Value(aChar) != '/')
        continue;
      if (aChar - anItemStart < 2)
        return true;
      anItemStart = aChar + 1;
    }
    return false;
  }
}

quorvane::handle<TDocStd_Application> ZelDocument::CreateXCAFApp()
{
  quorvane::handle<TDocStd_Application> anApp = new ZelDocumentApplication();
  BinDrivers::DefineFormat(anApp);
  XmlDrivers::DefineFormat(anApp);
  XmlXCAFDrivers::DefineFormat(anApp);
  // The kernel's own "BinXCAF" drivers are never registered: that format
  // always goes through the program's drivers.
  anApp->DefineFormat("BinXCAF", "Binary XCAF Document", "xbf", new CustomBinXCAFRetrievalDriver(),
                      new CustomBinXCAFStorageDriver());
  return anApp;
}

ZelDocument::ZelDocument(const quorvane::handle<TDocStd_Application>& theApp)
: myApp(theApp),
  myHasMeshData(false),
  myTextureMapProps(256),
  myNodalProps(256),
  myElementalProps(256),
  myHasColorsOrTextures(false),
  myHasTextures(false),
  myHasPbrMaterials(false),
  myHasNodeColors(false),
  myFileProps(new FileProperties()),
  myPmiExchange(new Tavrix_Exchange())
{
  const Quantity_Color aGray(Quantity_NOC_GRAY80);
  myDefaultStyle.SetColorSurf(Quantity_ColorRGBA(aGray, 1.0f));
  myDefaultStyle.SetColorCurv(aGray);
  NewDocument();
}

ZelDocument::~ZelDocument() {}

void ZelDocument::NewDocument()
{
  myFileProps->Clear(true);
  myLights.Clear();
  closeDocument();
  if (!myApp.IsNull())
  {
    myApp->NewDocument("BinXCAF", myDoc);
    if (!myDoc.IsNull())
      myDoc->SetUndoLimit(10);
  }
  // The exchange must never be bound to a missing document.
  if (!myDoc.IsNull())
    myPmiExchange->Init(myDoc);
  SetMeshData();
}

void ZelDocument::closeDocument()
{
  CloseReplaced(myDoc);
}

void ZelDocument::CloseReplaced(quorvane::handle<TDocStd_Document>& theDocument) const
{
  if (theDocument.IsNull())
    return;
  if (theDocument->HasOpenCommand())
    theDocument->AbortCommand();
  theDocument->Main().Root().ForgetAllAttributes(true);
  if (!myApp.IsNull())
    myApp->Close(theDocument);
  theDocument.Nullify();
}

void ZelDocument::AdoptDocument(const quorvane::handle<TDocStd_Document>& theDocument)
{
  if (theDocument.IsNull() || theDocument == myDoc)
    return;
  closeDocument();
  myDoc = theDocument;
  myDoc->SetUndoLimit(10);
  myPmiExchange->Init(myDoc);
}

quorvane::handle<XCAFDoc_ShapeTool> ZelDocument::shapeTool() const
{
  return XCAFDoc_DocumentTool::ShapeTool(myDoc->Main());
}

TCollection_AsciiString ZelDocument::ReadNameAttribute(const TDF_Label& theLabel)
{
  quorvane::handle<TDataStd_Name> aName;
  if (theLabel.IsNull() || !theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
    return TCollection_AsciiString();
  return TCollection_AsciiString(aName->Get());
}

TopoDS_Shape ZelDocument::ShapeListToCompound(const NCollection_Sequence<TDF_Label>& theLabels)
{
  TopoDS_Compound aCompound;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (NCollection_Sequence<TDF_Label>::Iterator anIt(theLabels); anIt.More(); anIt.Next())
  {
    TopoDS_Shape aShape;
    if (XCAFDoc_ShapeTool::GetShape(anIt.Value(), aShape))
      aBuilder.Add(aCompound, aShape);
  }
  return aCompound;
}

double ZelDocument::Relative2AbsoluteDeflection(const TopoDS_Shape& theShape, double theRelative)
{
  Bnd_Box aBox;
  BRepBndLib::AddInParallel(theShape, aBox, false);
  return Relative2AbsoluteDeflection(aBox, theRelative);
}

double ZelDocument::Relative2AbsoluteDeflection(const Bnd_Box& theBox, double theRelative)
{
  if (theBox.IsVoid())
    return theRelative;
  Bnd_Box aBox = theBox;
  if (aBox.IsOpen())
  {
    aBox = theBox.FinitePart();
    if (aBox.IsVoid())
      return theRelative;
  }
  double aXmin = 0.0, aYmin = 0.0, aZmin = 0.0, aXmax = 0.0, aYmax = 0.0, aZmax = 0.0;
  aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  const double aMaxExtent = Max(aXmax - aXmin, Max(aYmax - aYmin, aZmax - aZmin));
  return 4.0 * theRelative * aMaxExtent;
}

TDF_Label ZelDocument::FindLabelFromPathId(const TCollection_AsciiString& thePathId,
                                           TopLoc_Location& theParentLocation, TopLoc_Location& theLocation) const
{
  if (hasShortInnerItem(thePathId))
  {
    theParentLocation = TopLoc_Location();
    theLocation = TopLoc_Location();
    return TDF_Label();
  }
  return XCAFPrs_DocumentExplorer::FindLabelFromPathId(myDoc, thePathId, theParentLocation, theLocation);
}

TopoDS_Shape ZelDocument::FindShapeFromPathId(const TCollection_AsciiString& thePathId) const
{
  TopLoc_Location aParentLoc, aLoc;
  TDF_Label aLabel = FindLabelFromPathId(thePathId, aParentLoc, aLoc);
  if (aLabel.IsNull())
    return TopoDS_Shape();
  TDF_Label aReferred;
  if (XCAFDoc_ShapeTool::GetReferredShape(aLabel, aReferred))
    aLabel = aReferred;
  TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel);
  if (aShape.IsNull())
    return TopoDS_Shape();
  aShape.Location(aLoc);
  return aShape;
}

TDF_Label ZelDocument::FindLabelFromShape(const TopoDS_Shape& theShape, bool theToAdd)
{
  TDF_Label aLabel;
  if (myDoc.IsNull() || theShape.IsNull())
    return aLabel;
  const TopoDS_Shape aCopy = theShape.Located(TopLoc_Location());
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = shapeTool();
  if (aTool->SearchUsingMap(aCopy, aLabel, false, false))
    return aLabel;
  if (findInAssembly(aLabel, aCopy, theToAdd))
    return aLabel;
  if (theToAdd)
    return aTool->AddShape(theShape, true, true);
  return TDF_Label();
}

bool ZelDocument::findInAssembly(TDF_Label& theLabel, const TopoDS_Shape& theShape, bool theToAdd)
{
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = shapeTool();
  if (!theShape.Location().IsIdentity())
  {
    if (aTool->FindShape(theShape, theLabel, true))
      return true;
    TDF_LabelSequence aTops;
    aTool->GetShapes(aTops);
    for (TDF_LabelSequence::Iterator aTopIt(aTops); aTopIt.More(); aTopIt.Next())
    {
      if (!XCAFDoc_ShapeTool::IsAssembly(aTopIt.Value()))
        continue;
      TDF_LabelSequence aComps;
      XCAFDoc_ShapeTool::GetComponents(aTopIt.Value(), aComps, false);
      for (TDF_LabelSequence::Iterator aCompIt(aComps); aCompIt.More(); aCompIt.Next())
      {
        const TopoDS_Shape aCompShape = XCAFDoc_ShapeTool::GetShape(aCompIt.Value());
        if (aCompShape.TShape() == theShape.TShape() && aCompShape.Location().IsEqual(theShape.Location()))
        {
          theLabel = aCompIt.Value();
          return true;
        }
      }
    }
  }
  else if (aTool->FindShape(theShape, theLabel, false))
  {
    return true;
  }

  const TDF_Label aMain = aTool->FindMainShape(theShape);
  if (!aMain.IsNull() && theToAdd)
  {
    theLabel = aTool->AddSubShape(aMain, theShape);
    return !theLabel.IsNull();
  }
  return false;
}

TDF_Label ZelDocument::BaseDimensionLabel() const
{
  if (myDoc.IsNull())
    return TDF_Label();
  return XCAFDoc_DocumentTool::DimTolTool(myDoc->Main())->BaseLabel();
}

TCollection_AsciiString ZelDocument::BaseDimensionEntryId() const
{
  return TDF_Tool::Entry(BaseDimensionLabel());
}

TDF_Label ZelDocument::BaseViewsLabel() const
{
  if (myDoc.IsNull())
    return TDF_Label();
  return XCAFDoc_DocumentTool::ViewTool(myDoc->Main())->BaseLabel();
}

TCollection_AsciiString ZelDocument::BaseViewsEntryId() const
{
  return TDF_Tool::Entry(BaseViewsLabel());
}

TDF_LabelSequence ZelDocument::FreeShapes() const
{
  TDF_LabelSequence aRoots;
  if (!myDoc.IsNull())
    shapeTool()->GetFreeShapes(aRoots);
  return aRoots;
}

bool ZelDocument::HasShapes() const
{
  if (myDoc.IsNull())
    return false;
  for (TDF_ChildIterator anIt(shapeTool()->Label(), false); anIt.More(); anIt.Next())
  {
    TopoDS_Shape aShape;
    if (XCAFDoc_ShapeTool::GetShape(anIt.Value(), aShape) && XCAFDoc_ShapeTool::IsFree(anIt.Value()))
      return true;
  }
  return false;
}
