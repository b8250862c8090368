#include <XSControl_CafTransfer.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

Standard_Boolean XSControl_CafTransfer::TransferRoots(XSControl_Reader& theReader,
                                                      const quorvane::handle<TDocStd_Document>& theDocument,
                                                      const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull() || theReader.Model().IsNull())
    return Standard_False;
  theReader.ClearShapes();
  if (theReader.TransferRoots(theProgress) <= 0 || theReader.NbShapes() == 0)
    return Standard_False;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  Standard_Boolean isAdded = Standard_False;
  for (Standard_Integer aShapeIter = 1; aShapeIter <= theReader.NbShapes(); ++aShapeIter)
  {
    const TopoDS_Shape aShape = theReader.Shape(aShapeIter);
    if (!aShape.IsNull() && !aShapeTool->AddShape(aShape, Standard_True, Standard_True).IsNull())
      isAdded = Standard_True;
  }
  return isAdded;
}

Standard_Boolean XSControl_CafTransfer::TransferShapes(XSControl_Writer& theWriter,
                                                       const quorvane::handle<TDocStd_Document>& theDocument,
                                                       const TDF_Label& theLabel,
                                                       const Standard_Integer theMode,
                                                       const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull())
    return Standard_False;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  TopoDS_Shape aShape;
  if (!theLabel.IsNull())
  {
    aShape = XCAFDoc_ShapeTool::GetShape(theLabel);
  }
  else
  {
    TDF_LabelSequence aRoots;
    aShapeTool->GetFreeShapes(aRoots);
    if (aRoots.Length() == 1)
    {
      aShape = XCAFDoc_ShapeTool::GetShape(aRoots.First());
    }
    else if (!aRoots.IsEmpty())
    {
      TopoDS_Compound aCompound;
      BRep_Builder aBuilder;
      aBuilder.MakeCompound(aCompound);
      for (const TDF_Label& aRoot : aRoots)
      {
        const TopoDS_Shape aRootShape = XCAFDoc_ShapeTool::GetShape(aRoot);
        if (!aRootShape.IsNull())
          aBuilder.Add(aCompound, aRootShape);
      }
      aShape = aCompound;
    }
  }
  if (aShape.IsNull())
    return Standard_False;
  return theWriter.TransferShape(aShape, theMode, theProgress) == IFSelect_RetDone;
}
