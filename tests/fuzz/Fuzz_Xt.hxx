// Bodies of the XT fuzz targets, shared with the ordinary suite that
// replays their corpus (tests/xt).
#ifndef Fuzz_Xt_HeaderFile
#define Fuzz_Xt_HeaderFile

#include <XtCAFControl_Reader.h>
#include <XtData_Model.h>
#include <XtData_Object.h>

#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <Interface_EntityIterator.hxx>
#include <Standard_Failure.hxx>

#include <cstdint>
#include <sstream>
#include <string>

namespace Fuzz_Xt
{
  //! Reads the bytes as a transmit file, then walks every entity read
  //! (shared entities, dump), as the translation and the framework do.
  inline int ReadModel(const std::uint8_t* theData, std::size_t theSize)
  {
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData), theSize));
    quorvane::handle<XtData_Model> aModel = new XtData_Model();
    try
    {
      aModel->Read(aStream);
    }
    catch (const Standard_Failure&)
    {
      // The header's out-of-range cases: the importer catches them.
    }
    std::ostringstream aDump;
    for (int i = 1; i <= aModel->NbEntities(); ++i)
    {
      const quorvane::handle<XtData_Object> anObject = quorvane::handle<XtData_Object>::DownCast(aModel->Value(i));
      Interface_EntityIterator anIter;
      anObject->OwnShared(anIter);
      anObject->Dump(aDump);
    }
    return 0;
  }

  //! Reads the bytes as a transmit file and transfers what it holds into a
  //! new document, as the import does.
  inline int Transfer(const std::uint8_t* theData, std::size_t theSize)
  {
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData), theSize));
    XtCAFControl_Reader aReader;
    try
    {
      if (aReader.ReadStream(aStream) != IFSelect_RetDone)
        return 0;
      const quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
      XCAFDoc_DocumentTool::Set(aDocument->Main());
      aReader.Transfer(aDocument);
    }
    catch (const Standard_Failure&)
    {
      // What the import catches.
    }
    return 0;
  }
}

#endif
