#ifndef DimensionTestTools_HeaderFile
#define DimensionTestTools_HeaderFile

// What the tests of dimensions made by the tools and commands read back.

#include <TDocStd_Document.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>

namespace DimensionTestTools
{
  //! The only dimension of theDoc with its label; null when there is not exactly one.
  inline quorvane::handle<XCAFDimTolObjects_DimensionObject> OnlyDimension(const quorvane::handle<TDocStd_Document>& theDoc,
                                                                         TDF_Label& theLabel)
  {
    TDF_LabelSequence aDims;
    XCAFDoc_DocumentTool::DimTolTool(theDoc->Main())->GetDimensionLabels(aDims);
    if (aDims.Length() != 1)
      return nullptr;
    theLabel = aDims.First();
    quorvane::handle<XCAFDoc_Dimension> anAttr;
    if (!theLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttr))
      return nullptr;
    return anAttr->GetObject();
  }
} // namespace DimensionTestTools

#endif
