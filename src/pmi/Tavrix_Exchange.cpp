#include <Tavrix_Exchange.h>

#include <XCAFDoc_DocumentTool.hxx>

Tavrix_Exchange::Tavrix_Exchange()
{
  myBox.SetVoid();
}

void Tavrix_Exchange::Init(const quorvane::handle<TDocStd_Document>& theDocument)
{
  myDocument = theDocument;
  myDimTolTool.Nullify();
  myViewTool.Nullify();
  myClipPlaneTool.Nullify();
  if (!theDocument.IsNull())
  {
    const TDF_Label aMain = theDocument->Main();
    myDimTolTool = XCAFDoc_DocumentTool::DimTolTool(aMain);
    myViewTool = XCAFDoc_DocumentTool::ViewTool(aMain);
    myClipPlaneTool = XCAFDoc_DocumentTool::ClippingPlaneTool(aMain);
  }
  myDimensions.Clear();
  myTolerances.Clear();
  myDatums.Clear();
  myNotes.Clear();
  myBox.SetVoid();
  myBox.SetGap(0.0);
}
