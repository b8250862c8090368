#include <XSControl_CafReader.hxx>

#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

XSControl_CafReader::XSControl_CafReader(const Standard_CString theNorm)
{
  SetNorm(theNorm);
}

Standard_Boolean XSControl_CafReader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull() || Model().IsNull())
    return Standard_False;
  ClearShapes();
  if (TransferRoots(theProgress) <= 0 || NbShapes() == 0)
    return Standard_False;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  Standard_Boolean isAdded = Standard_False;
  for (Standard_Integer aShapeIter = 1; aShapeIter <= NbShapes(); ++aShapeIter)
  {
    const TopoDS_Shape aShape = Shape(aShapeIter);
    if (!aShape.IsNull() && !aShapeTool->AddShape(aShape, Standard_True, Standard_True).IsNull())
      isAdded = Standard_True;
  }
  return isAdded;
}
