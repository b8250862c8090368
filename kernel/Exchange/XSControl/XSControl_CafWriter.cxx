#include <XSControl_CafWriter.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

XSControl_CafWriter::XSControl_CafWriter(const Standard_CString theNorm)
{
  SetNorm(theNorm);
}

Standard_Boolean XSControl_CafWriter::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                               const Standard_Integer theMode,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull())
    return Standard_False;
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
  if (aRoots.Length() == 1)
    return Transfer(aRoots.First(), theMode, theProgress);

  TopoDS_Compound aCompound;
  const BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  Standard_Boolean isEmpty = Standard_True;
  for (const TDF_Label& aRoot : aRoots)
  {
    const TopoDS_Shape aRootShape = XCAFDoc_ShapeTool::GetShape(aRoot);
    if (!aRootShape.IsNull())
    {
      aBuilder.Add(aCompound, aRootShape);
      isEmpty = Standard_False;
    }
  }
  return !isEmpty && TransferShape(aCompound, theMode, theProgress) == IFSelect_RetDone;
}

Standard_Boolean XSControl_CafWriter::Transfer(const TDF_Label& theLabel,
                                               const Standard_Integer theMode,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const TopoDS_Shape aShape = theLabel.IsNull() ? TopoDS_Shape() : XCAFDoc_ShapeTool::GetShape(theLabel);
  return !aShape.IsNull() && TransferShape(aShape, theMode, theProgress) == IFSelect_RetDone;
}
