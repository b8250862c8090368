#ifndef Fuzz_StepTransfer_HeaderFile
#define Fuzz_StepTransfer_HeaderFile

#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

//! Reads any bytes as a STEP file and transfers it, into a document and
//! into shapes. A transfer said done must have put parts in the document;
//! nothing else is asked of bytes this broken but to end without fault.
namespace Fuzz_StepTransfer
{
  //! 1 when the bytes were read as a STEP file, 0 when refused.
  inline int Run(const std::uint8_t* theData, const std::size_t theSize)
  {
    if (theSize > 64 * 1024)
      return 0;
    const std::string aText(reinterpret_cast<const char*>(theData), theSize);
    // No file name: external references are not looked up beside the input.
    std::istringstream aStream(aText);
    STEPCAFControl_Reader aReader;
    if (aReader.ChangeReader().ReadStream("", aStream) != IFSelect_RetDone)
      return 0;
    const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    const bool isDone = aReader.Transfer(aDocument);
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aRoots);
    if (isDone && aRoots.IsEmpty())
      std::abort();

    std::istringstream aShapeStream(aText);
    STEPControl_Reader aShapes;
    if (aShapes.ReadStream("", aShapeStream) != IFSelect_RetDone)
      std::abort();
    aShapes.TransferRoots();
    for (Standard_Integer i = 1; i <= aShapes.NbShapes(); ++i)
    {
      if (aShapes.Shape(i).IsNull())
        std::abort();
    }
    return 1;
  }
}

#endif
